// What the board input needs from the windows and the scene, each filled in by its owner while
// it exists: the store window while it is open (a drag out of a slot buys), the main window
// while it is open (its bin sells a dragged gear), and the scene's decoration of each cell
// (enlarged as a placement hint). An empty link means that part is not there.
#pragma once

#include "frame/Singleton.h"
#include "geometry/CellIndex.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace gf {
class GameObject;
}

// The store window's side of a purchase drag. Screen points are drawable pixels from the
// top-left; slot-local points are in the space of the slot model's parent rectangle.
class GearStoreDragWindow {
 public:
  virtual ~GearStoreDragWindow() = default;
  // The slot whose drag area holds the point, with the slot's gear model; −1 (model nullptr)
  // for none.
  virtual int32_t isStartDrag(glm::vec2 ScenePos, gf::GameObject*& gearModle) = 0;
  // The slot's price flashes when its offer cannot be paid.
  virtual void PriceAnim(int32_t index) = 0;
  virtual glm::vec2 ScreenToSlotLocal(int32_t index, glm::vec2 screen) = 0;
  virtual glm::vec2 SlotLocalToScreen(int32_t index, glm::vec2 local) = 0;
};

// The main window's bin. Asked every frame of a board-gear drag.
class GearSellWindow {
 public:
  virtual ~GearSellWindow() = default;
  // Whether the point is on the bin; the bin then shows "+" and the sale value.
  virtual bool DelectFocustCheck(glm::vec2 Scenepos, double SellPrice) = 0;
};

// The scene's decoration object of each board cell.
class GearCellModels {
 public:
  virtual ~GearCellModels() = default;
  // nullptr for a cell without one.
  virtual gf::GameObject* CellModel(CellIndex cell) = 0;
};

class GearInputLinks : public Singleton<GearInputLinks> {
 public:
  GearStoreDragWindow* storeWindow = nullptr;
  GearSellWindow* sellWindow = nullptr;
  GearCellModels* cellModels = nullptr;
};
