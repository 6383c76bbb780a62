/*
 * Switches worlds from two arrow buttons and hides an arrow that has nowhere to lead. Clicks go
 * through TurnLeft or TurnRight to the world manager, whose current index also decides in Refresh
 * which arrows show.
 */
#include "ui/TurnWorldModule.h"

#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/NewWorldWindow.h"
#include "ui/WindowMgr.h"

namespace {
void Show(gf::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

void Listen(gf::Button* button, TurnWorldModule* self, void (TurnWorldModule::*turn)()) {
  if (button == nullptr) return;
  // Clearing first keeps a repeated InitMsg from turning twice per click; it also drops listeners
  // added elsewhere.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self, turn] { (self->*turn)(); });
}
}  // namespace

void TurnWorldModule::Refresh() {
  const int32_t cur = GearWorldInfoMgr::Instance().CurWorldIndex();
  Show(btnLeft, cur > 0);
  // LastWorld is an index: at 10 the right arrow hides, as the left one does at 0.
  Show(btnRight, cur < LastWorld);
}

void TurnWorldModule::InitMsg() {
  Listen(btnLeft, this, &TurnWorldModule::TurnLeft);
  Listen(btnRight, this, &TurnWorldModule::TurnRight);
}

void TurnWorldModule::ClearMsg() {
  for (gf::Button* b : {btnLeft, btnRight}) {
    if (b != nullptr) b->onClick.RemoveAllListeners();
  }
}

void TurnWorldModule::TurnLeft() { GearWorldInfoMgr::Instance().TurnLeftWorld(); }

void TurnWorldModule::TurnRight() {
  const GearWorldInfoMgr& worlds = GearWorldInfoMgr::Instance();
  // With 2 unlocked, world 1 may turn right (2 < 2 fails), while world 2 opens the offer (2 < 3).
  if (worlds.HasUnlockWorld() < worlds.CurWorldIndex() + 1) {
    WindowMgr::Instance().OpenWindow<NewWorldWindow>();
    return;
  }
  GearWorldInfoMgr::Instance().TurnRightWorld();
}
