#include "ui/TurnWorldModule.h"

#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "ui/OpenLaterWindow.h"

namespace {
void Show(gf::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

void Listen(gf::Button* button, TurnWorldModule* self, void (TurnWorldModule::*turn)()) {
  if (button == nullptr) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self, turn] { (self->*turn)(); });
}
}  // namespace

void TurnWorldModule::Refresh() {
  const int32_t cur = GearWorldInfoMgr::Instance().CurWorldIndex();
  Show(btnLeft, cur > 0);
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

// The world switch itself is not in the game yet.
void TurnWorldModule::TurnLeft() { gf::log::Info("Switching to the previous world is not in the game yet"); }

void TurnWorldModule::TurnRight() {
  const GearWorldInfoMgr& worlds = GearWorldInfoMgr::Instance();
  if (worlds.HasUnlockWorld() < worlds.CurWorldIndex() + 1) {
    OpenWindowIfBuilt("NewWorldWindow");
    return;
  }
  gf::log::Info("Switching to the next world is not in the game yet");
}
