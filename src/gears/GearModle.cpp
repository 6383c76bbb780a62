/*
 * Picks the pool template for a gear type and level, takes a model from the object pool and sets
 * it to a plain resting state. Because two rounds of levels share the same models, the fetch also
 * sets what tells them apart: the ball's size or the number on the label.
 */
#include "gears/GearModle.h"

#include "animation/PhysicalMoveProxy.h"
#include "animation/ViewDistribute.h"
#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

#include <fmt/format.h>

#include <string_view>

namespace {

void Hide(gf::GameObject& model, std::string_view path) {
  if (gf::GameObject* child = model.Find(path)) child->SetActive(false);
}

}  // namespace

// The ball size below switches after OneRoundLV, so this keeps the switch at the level where the
// models start to repeat.
static_assert(Constant::OneRoundLV == ViewDistribute::ModelCount,
              "a round of gear levels uses every model once");

std::string GearModelName(GearType gearType, int32_t lv) {
  const int32_t number = ViewDistribute::ModelNumber(lv);
  // Ball numbers are padded to two digits and income numbers are not, as in the registered
  // templates: number 3 gives Gear_03 or Gear_Lv3.
  return gearType == GearType::Ball ? fmt::format("Gear_{0:02}", number)
                                    : fmt::format("Gear_Lv{0}", number);
}

gf::GameObject* GearModle(GearType gearType, int32_t lv) {
  gf::GameObject* model =
      ObjectPool::Instance().Get(GearModelPath, GearModelName(gearType, lv), false);
  if (model == nullptr) return nullptr;
  Hide(*model, "gear-wheel/gearOutline");
  Hide(*model, "gear-wheel/gearMask");
  if (gearType == GearType::Ball) {
    Hide(*model, "RateGear");
    Hide(*model, "Ball/SphereMask");
    if (gf::GameObject* ball = model->Find("Ball")) {
      // Set on every fetch, since a reused model may still have the other round's scale.
      const float scale = lv <= Constant::OneRoundLV ? Constant::FirstRoundBallScale
                                                     : Constant::SecondRoundBallScale;
      ball->transform().SetLocalScale(glm::vec3(scale));
    }
  } else if (gf::GameObject* label = model->Find("txtNum")) {
    // Shows the real level, not the model number: level 16 reads "16" on Gear_Lv1.
    if (auto* text = label->GetComponent<gf::TextMesh>()) text->SetText(std::to_string(lv));
  }
  // The flying copy of the new-gear prop falls under it; a board gear stays put.
  if (auto* flying = model->GetComponent<PhysicalMoveProxy>()) flying->SetEnabled(false);
  return model;
}
