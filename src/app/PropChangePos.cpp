/*
 * Clears the balls and closes the two gear windows on entry, then hands the input to prop
 * dragging. While the state lasts, each update runs only the input manager; leaving closes the tip
 * and blocks input.
 */
#include "app/PropChangePos.h"

#include "app/BattleState.h"
#include "frame/PlayerInputMgr.h"
#include "platform/Log.h"
#include "tower/BallViewMgr.h"
#include "ui/GearStoreWindow.h"
#include "ui/GearUpgradeWindow.h"
#include "ui/MovePropTipWindow.h"
#include "ui/WindowMgr.h"

void PropChangePos::Start() {
  gf::log::Info("prop moving: on");
  BallViewMgr::Instance().ClearAllBall();
  WindowMgr& windows = WindowMgr::Instance();
  windows.CloseWindow<GearStoreWindow>();
  windows.CloseWindow<GearUpgradeWindow>();
  if (MovePropTipWindow* tip = MovePropTipWindow::Instance()) {
    // Captures nothing and looks the battle state up when it runs; if that is null by then,
    // nothing happens.
    tip->closeAction = [] {
      if (BattleState::Instance != nullptr) BattleState::Instance->ChangeToInBattleState();
    };
  }
  windows.OpenWindow<MovePropTipWindow>();
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::PropDragPos);
}

void PropChangePos::Update(float) { PlayerInputMgr::Instance().Update(); }

void PropChangePos::Over() {
  gf::log::Info("prop moving: off");
  WindowMgr::Instance().CloseWindow<MovePropTipWindow>();
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
}
