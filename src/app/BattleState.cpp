#include "app/BattleState.h"

#include "app/InBattle.h"
#include "frame/DelayCallBackMgr.h"
#include "frame/PlayerInputMgr.h"
#include "platform/Log.h"

BattleState* BattleState::Instance = nullptr;

BattleState::BattleState() {
  if (Instance != nullptr) gf::log::Error("重复的 BattleState单例！！！");
  Instance = this;
  stateMachine.AddState(BattleStateType::InBattle, std::make_unique<InBattle>());
}

BattleState::~BattleState() {
  if (Instance == this) Instance = nullptr;
}

void BattleState::Start() { stateMachine.ChangeState(BattleStateType::InBattle); }

void BattleState::Update(float mul) {
  stateMachine.Update(mul);
  DelayCallBackMgr::Instance().Update();
}

void BattleState::Over() {
  stateMachine.Over();
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
}
