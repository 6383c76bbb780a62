// One offer of the gear store window: the gear model the player drags out, its level, its price
// (red flash when a drag starts without the cash for it) and a cover while it cannot be paid.
// After a purchase the panel shrinks, swaps to the new offer at its smallest and grows back.
#pragma once

#include "frame/MsgArgs.h"
#include "ui/PanelGearModel.h"

#include <glm/vec2.hpp>

#include <cstdint>

class GearStoneItem;

namespace gf {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace gf

class BuyPanle {
 public:
  static constexpr float RefreshAnimTime = 0.5f;  // seconds for the whole shrink and grow

  BuyPanle(gf::GameObject& root, int32_t shopIndex);

  void OnPreOpen(GearStoneItem* item);
  void Refresh(GearStoneItem* item);
  void GoldChange(const MsgArgs& obj);
  void RefreshAnim(GearStoneItem* item);
  void RefreshANim(float lerp);
  // Whether a drag may start at the screen point; gearModle is the model (nullptr: no offer).
  bool isPoint(glm::vec2 ScenePos, gf::GameObject*& gearModle) const;
  void PriceAnim();
  // The space the model moves in: the element that holds it.
  gf::GameObject* ModelSpace() const;
  gf::GameObject* GearModle() const { return gearModel.model(); }

  gf::GameObject* Root = nullptr;
  gf::GameObject* GearBlueMap = nullptr;
  gf::Text* text = nullptr;
  gf::GameObject* BtnBlock = nullptr;
  gf::Text* txtPrice = nullptr;
  gf::Image* PricePill = nullptr;  // "bgPrice"
  gf::Animator* PriceANim = nullptr;
  gf::GameObject* DrageRange = nullptr;
  int32_t ShopIndex = 0;
  GearStoneItem* shopItem = nullptr;
  bool NeedRefreshOne = false;
  float inAnimLastScale = 1.0f;

 private:
  bool CannotPay() const;
  PanelGearModel gearModel;
};
