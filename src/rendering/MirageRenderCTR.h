// Draws ghosts: copies of a model at chosen world poses, without showing the model itself and
// without copying it. Each frame every pose of every model given to it is submitted as one-frame
// draws of the model's meshes, tinted half transparent. The board input shows the gear being
// dragged this way on the free cell under the finger.
//
// A model given once stays hidden for good, with or without poses. Only the parts visible
// inside the model when it is first given are drawn (a ball gear's ghost without its "Ball").
//
//   MirageRenderCTR::Instance->ClearAll(ghost);
//   MirageRenderCTR::Instance->AddGoal(ghost, cellPos, ghost->transform().rotation());
#pragma once

#include "platform/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace gf {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class TextMesh;
}  // namespace gf

// One pose at which a model is drawn.
struct TransformMes {
  glm::vec3 Pos{0.0f};
  glm::quat Rotate{1.0f, 0.0f, 0.0f, 0.0f};
};

// The parts of one model, gathered once, and the poses it is drawn at.
class MirageObj {
 public:
  // Gathers the parts and fades the model's texts to half alpha (once, on the model itself).
  explicit MirageObj(gf::GameObject* model);

  gf::GameObject* model() const { return model_; }
  // Hides the model, then draws it at every pose.
  void Render();

  std::vector<::TransformMes> TransformMes;
  std::vector<gf::TextMesh*> texts;
  std::vector<std::pair<gf::MeshRenderer*, std::shared_ptr<gf::Material>>> meshes;

 private:
  void ProcessRenderers(gf::GameObject& part);

  gf::GameObject* model_;
};

class MirageRenderCTR : public gf::Component {
 public:
  static constexpr glm::vec4 GhostTint{1.0f, 1.0f, 1.0f, 0.5f};

  // The first renderer made; later ones do not replace it.
  static inline MirageRenderCTR* Instance = nullptr;

  ~MirageRenderCTR() override;

  // Draws model also at this pose, from this frame on, until ClearAll.
  void AddGoal(gf::GameObject* model, glm::vec3 pos, glm::quat quaternion);
  // Stops drawing every pose of model; a model never given is ignored.
  void ClearAll(gf::GameObject* model);
  // Draws every pose of every model; called once a frame.
  void OnRender();

  void Awake() override;
  void Update(float dt) override;

  gf::Camera* MainCamera = nullptr;
  std::vector<std::unique_ptr<MirageObj>> MirageObjs;

 private:
  MirageObj* Find(const gf::GameObject* model) const;
};
