#include "app/InBattle.h"

#include "frame/PlayerInputMgr.h"
#include "gears/GearMgr.h"

void InBattle::Start() { PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameState); }

void InBattle::Update(float) {
  GearMgr::Instance().Update();
  PlayerInputMgr::Instance().Update();
}

void InBattle::Over() { PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput); }
