/*
 * Ties the main window, the board's per-frame updates and player input to the time this sub-state
 * is active.
 */
#include "app/InBattle.h"

#include "app/BattleState.h"

#include "frame/PlayerInputMgr.h"
#include "gears/GearMgr.h"
#include "props/PropViewMgr.h"
#include "tower/BallViewMgr.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

void InBattle::Start() {
  if (auto* main = WindowMgr::Instance().GetWindow<MainWindow>()) {
    main->propMoveAction = [] {
      // The battle state is looked up when the action runs, not captured, so a call after it has
      // gone does nothing.
      if (BattleState::Instance != nullptr) BattleState::Instance->ChangeToPropState();
    };
  }
  WindowMgr::Instance().OpenWindow<MainWindow>();
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameState);
}

void InBattle::Update(float) {
  GearMgr::Instance().Update();
  BallViewMgr::Instance().Update();
  PropViewMgr::Instance().Update();
  PlayerInputMgr::Instance().Update();
}

void InBattle::Over() {
  // Input is blocked before the window closes, undoing Start in reverse order.
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
  WindowMgr::Instance().CloseWindow<MainWindow>();
}
