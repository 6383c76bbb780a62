// Dragging a new gear out of a store slot onto the board. The slot's model follows the finger
// in the store window's space; on release over an open cell the board places or merges the
// offer and the store takes the price. Without enough cash the drag is cut short after
// NoMoneyMaxDragTime and the model slides back.
#pragma once

#include "frame/BaseState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

class GearStoneItem;
class GearStoreDragWindow;

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

class BuyGearInput : public BaseState {
 public:
  static constexpr float NoMoneyMaxDragTime = 0.2f;  // seconds
  static constexpr float SlideBackTime = 0.3f;       // seconds

  void Start() override;
  void Update(float mul) override;
  void Over() override;

  void StartDrag(gf::GameObject* dragObj);

  GearStoreDragWindow* BelongRectTR = nullptr;  // the window that owns the slot's space
  gf::GameObject* DragObj = nullptr;
  gf::Transform* DragObjRectTr = nullptr;
  glm::vec2 OriPos{0.0f};
  glm::vec2 PosOffset{0.0f};
  GearStoneItem* gearStoneItem = nullptr;
  int32_t BuyIndex = -1;
  bool HasEnoughMoney = false;
  float DragTimer = 0.0f;
  gf::GameObject* OutLine = nullptr;
  gf::GameObject* LVTip = nullptr;

 private:
  // The screen point the dragged model shows at, after moving it under the finger.
  glm::vec2 FollowPointer();
  void SlideBack();
  void Finish();
};
