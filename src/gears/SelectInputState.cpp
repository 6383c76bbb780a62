#include "gears/SelectInputState.h"

#include "frame/Send.h"
#include "gears/GearInputLinks.h"
#include "gears/GearInputSelect.h"
#include "gears/GearMgr.h"
#include "platform/Input.h"

#include <glm/geometric.hpp>

void SelectInputState::Update(float) {
  const glm::vec2 pointer = GearInputSelect::Pointer();
  // A press and its release may come in one frame: the press does not end the step.
  if (gf::input::PointerPressed() && !OnPress(pointer)) return;
  if (!InDrag) return;
  Scroll(pointer);
  if (!gf::input::PointerReleased()) return;
  InDrag = false;
  if (glm::distance(pointer, ClickDownPos) <= ClickRadius && !gf::input::PointerOverInterface()) {
    Send::SendMsg(SendType::PlayClick, MsgArgs{pointer});
  }
}

bool SelectInputState::OnPress(glm::vec2 pointer) {
  GearInputSelect& owner = *GearInputSelect::Instance;
  if (GearStoreDragWindow* store = GearInputLinks::Instance().storeWindow) {
    gf::GameObject* model = nullptr;
    if (store->isStartDrag(pointer, model) != -1) {
      owner.ChangeState(GearInputState::Buy);
      return false;
    }
  }
  LastDragPoint = pointer;
  const CellIndex cell = GearInputSelect::CellAt(GearInputSelect::BoardPoint(pointer));
  if (GearMgr::Instance().HasView(cell)) {
    owner.ChangeState(GearInputState::Drag);
    return false;
  }
  ClickDownPos = pointer;
  InDrag = true;
  return true;
}

// Screen y grows downwards: moving the finger up lowers the camera, so the board follows it.
void SelectInputState::Scroll(glm::vec2 pointer) {
  if (pointer == LastDragPoint) return;
  Send::SendMsg(SendType::SetCameraY, MsgArgs{(pointer.y - LastDragPoint.y) * ScrollPerPixel});
  LastDragPoint = pointer;
}
