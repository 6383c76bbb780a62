// Dragging a gear of the board. The gear leaves its cell while dragged and floats in front of
// the board under the finger; on release it sells over the main window's bin (for half the
// base price of its level), or moves, swaps or merges onto the cell under the finger, or slides
// back to its own cell.
#pragma once

#include "frame/BaseState.h"
#include "geometry/CellIndex.h"

#include <glm/vec3.hpp>

class BaseGearView;

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

class MoveGearInput : public BaseState {
 public:
  static constexpr float FloatHeight = 4.0f;     // world units towards the camera
  static constexpr float SlideBackTime = 0.2f;   // seconds
  static constexpr double SellShare = 0.5;       // of GetGearPrice(level, 0)

  void Start() override;
  void Update(float mul) override;
  void Over() override;

  void StartDrag(BaseGearView* DragView);
  // What selling a gear of level lv pays now: half its base price, nothing for the board's only
  // gear.
  static double SalePrice(int32_t lv);

  gf::GameObject* DragObj = nullptr;
  gf::Transform* DragObjRectTr = nullptr;
  glm::vec3 OriPos{0.0f};
  glm::vec3 PosOffset{0.0f};
  CellIndex StartDragIndex{};
  BaseGearView* DragingGearView = nullptr;
  gf::GameObject* Mask = nullptr;
  double SellPrice = 0.0;
  gf::GameObject* LVTip = nullptr;

 private:
  void Drop(glm::vec3 boardPoint, CellIndex cell, bool sell);
  // The gear goes back to its cell: slid into place and its teeth realigned.
  void ReturnToStart();
  void Finish();
};
