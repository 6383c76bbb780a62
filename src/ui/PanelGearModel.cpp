/*
 * Lends one pooled model at a time to a panel and undoes the changes afterwards. A null model_
 * means nothing is held, so Return may be called repeatedly.
 */
#include "ui/PanelGearModel.h"

#include "frame/ObjectPool.h"
#include "gears/GearModle.h"
#include "platform/GameObject.h"
#include "platform/render/RenderLayers.h"

void SetLayerRecursively(gf::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (gf::Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

gf::GameObject* PanelGearModel::Take(GearType gearType, int32_t lv, gf::GameObject& placeholder) {
  Return();
  model_ = GearModle(gearType, lv);
  if (model_ == nullptr) return nullptr;
  gf::Transform& tr = model_->transform();
  // Saved before the model is moved, since the placeholder's values overwrite the pose that Return
  // needs.
  restPosition_ = tr.localPosition();
  restRotation_ = tr.localRotation();
  restScale_ = tr.localScale();
  SetLayerRecursively(*model_, gf::UiLayer);
  const gf::Transform& at = placeholder.transform();
  // Sharing the placeholder's parent makes its local values valid for the model, which also stays
  // visible while the placeholder is hidden.
  tr.SetParent(at.parent(), false);
  // The placeholder carries the models' tilt, so the wheel faces the player as on the board.
  tr.SetLocalPosition(at.localPosition());
  tr.SetLocalRotation(at.localRotation());
  tr.SetLocalScale(at.localScale());
  model_->SetActive(true);
  return model_;
}

void PanelGearModel::Return() {
  if (model_ == nullptr) return;
  SetLayerRecursively(*model_, gf::DefaultLayer);
  gf::Transform& tr = model_->transform();
  ObjectPool::Instance().Recycle(model_, true);
  // Written after Recycle, so the saved pose has the last word.
  tr.SetLocalPosition(restPosition_);
  tr.SetLocalRotation(restRotation_);
  tr.SetLocalScale(restScale_);
  model_ = nullptr;
}
