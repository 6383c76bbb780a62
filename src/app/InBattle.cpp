#include "app/InBattle.h"

#include "frame/PlayerInputMgr.h"

void InBattle::Start() { PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameState); }

void InBattle::Update(float) { PlayerInputMgr::Instance().Update(); }

void InBattle::Over() { PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput); }
