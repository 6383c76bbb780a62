/*
 * Draws a ghost by posing the hidden model itself. Callers add poses to a record made on the
 * model's first use; each Update then runs through OnRender to Render, which moves the model to
 * every pose, submits its meshes and puts it back. ClearAll drops the poses but keeps the record,
 * so parts are gathered and texts faded once per model.
 */
#include "rendering/MirageRenderCTR.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediateDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

MirageObj::MirageObj(gf::GameObject* model) : model_(model) {
  model_->GetComponentsInChildren<gf::TextMesh>(texts, true);
  ProcessRenderers(*model_);
  gf::log::Info("收集到的组件数量：\nSpriteRenderer: 0\nTextMesh: {0}\nMeshRenderer: {1}\nSkinnedMeshRenderer: 0",
                texts.size(), meshes.size());
  for (gf::TextMesh* text : texts) {
    glm::vec4 c = text->color();
    // Scales the alpha instead of setting it, so 0.8 becomes 0.4 and fainter texts stay fainter.
    c.a *= 0.5f;
    text->SetColor(c);
  }
}

// The model's own active flag is ignored (ghost models come hidden); hidden parts inside it are
// left out.
void MirageObj::ProcessRenderers(gf::GameObject& part) {
  for (const auto& component : part.components()) {
    auto* renderer = dynamic_cast<gf::MeshRenderer*>(component.get());
    if (renderer != nullptr && renderer->sharedMaterial()) {
      // The material is fixed here, while Render reads the mesh anew at each draw.
      meshes.emplace_back(renderer, renderer->sharedMaterial());
    }
  }
  for (gf::Transform* child : part.transform().children()) {
    if (child->gameObject().activeSelf()) ProcessRenderers(child->gameObject());
  }
}

void MirageObj::Render() {
  model_->SetActive(false);
  gf::Transform& tr = model_->transform();
  // The leading :: is needed because the member list has the same name as the struct.
  for (const ::TransformMes& pose : TransformMes) {
    const glm::vec3 oldPos = tr.position();
    const glm::quat oldRot = tr.rotation();
    // Moving the root carries the parts along, so each renderer's localToWorld below gives its
    // place in this pose.
    tr.SetPosition(pose.Pos);
    tr.SetRotation(pose.Rotate);
    for (const auto& [renderer, material] : meshes) {
      if (!renderer->mesh()) continue;
      gf::DrawMeshNow(renderer->mesh(), material, renderer->transform().localToWorld(),
                      MirageRenderCTR::GhostTint);
    }
    tr.SetPosition(oldPos);
    tr.SetRotation(oldRot);
  }
}

MirageRenderCTR::~MirageRenderCTR() {
  // Destroying a later renderer must not unregister the first.
  if (Instance == this) Instance = nullptr;
}

void MirageRenderCTR::Awake() {
  if (MainCamera == nullptr) MainCamera = gameObject().GetComponent<gf::Camera>();
  if (MainCamera == nullptr) {
    gf::log::Error("没有目标Camera");
    SetEnabled(false);
  }
  // Registered even without a camera: AddGoal still takes poses then, but OnRender draws nothing.
  if (Instance == nullptr) Instance = this;
}

void MirageRenderCTR::Update(float) { OnRender(); }

void MirageRenderCTR::AddGoal(gf::GameObject* model, glm::vec3 pos, glm::quat quaternion) {
  if (model == nullptr) {
    gf::log::Error("MirageRenderCTR: no model to draw");
    return;
  }
  MirageObj* record = Find(model);
  if (record == nullptr) {
    MirageObjs.push_back(std::make_unique<MirageObj>(model));
    record = MirageObjs.back().get();
  }
  // Poses add up, so a ghost that moves needs ClearAll before the next AddGoal.
  record->TransformMes.push_back({pos, quaternion});
}

void MirageRenderCTR::ClearAll(gf::GameObject* model) {
  if (MirageObj* record = Find(model)) record->TransformMes.clear();
}

void MirageRenderCTR::OnRender() {
  if (MainCamera == nullptr) return;
  for (const auto& record : MirageObjs) record->Render();
}

MirageObj* MirageRenderCTR::Find(const gf::GameObject* model) const {
  for (const auto& record : MirageObjs) {
    if (record->model() == model) return record.get();
  }
  return nullptr;
}
