/*
 * Runs a world from entry to exit as one game state. Start sets up the managers and then enters
 * the InBattle sub-state, so that sub-state begins with the board in place. Update runs the
 * sub-state machine first and the shared managers after it. Over ends the sub-state before the
 * managers it uses are taken down.
 */
#include "app/BattleState.h"

#include "animation/EaseAnimMgr.h"
#include "app/InBattle.h"
#include "app/PropChangePos.h"
#include "economy/FlyRewardMgr.h"
#include "frame/DelayCallBackMgr.h"
#include "frame/PlayerInputMgr.h"
#include "gears/GearMgr.h"
#include "gears/GearStoneBuyTimeMgr.h"
#include "gears/GearStoneMgr.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "props/PropMgr.h"
#include "props/PropViewMgr.h"
#include "tower/BallViewMgr.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "platform/Log.h"
#include "world/SceneMgr.h"


BattleState* BattleState::Instance = nullptr;

BattleState::BattleState() {
  // A second instance is logged but still takes over Instance.
  if (Instance != nullptr) gf::log::Error("重复的 BattleState单例！！！");
  Instance = this;
  stateMachine.AddState(BattleStateType::InBattle, std::make_unique<InBattle>());
  stateMachine.AddState(BattleStateType::PropChangePos, std::make_unique<PropChangePos>());
}

BattleState::~BattleState() {
  // When a newer state has already replaced this one, its pointer must survive this destructor.
  if (Instance == this) Instance = nullptr;
}

void BattleState::Start() {
  SceneMgr::Instance().SetUp();
  GearStoneMgr::Instance().InitMsg();
  GearStoneBuyTimeMgr::Instance().InitMsg();
  GearMgr::Instance().SetUp();
  CylinderPosMgr::Instance().SetUp();
  CylinderViewMgr::Instance().SetUp();
  PropViewMgr::Instance().SetUp();
  // Restored props send PropAdd before the record listens, so restoring saves nothing.
  PropMgr::Instance().SetUp();
  CylinderWorldInfoMgr::Instance().InitMsg();
  stateMachine.ChangeState(BattleStateType::InBattle);
}

void BattleState::Update(float mul) {
  // The sub-state may change during this call, so the crate check below sees the state that
  // results from it.
  stateMachine.Update(mul);
  // The crates come only while a world is played, and not while props are being moved.
  if (stateMachine.CurState() == BattleStateType::InBattle) FlyRewardMgr::Instance().Update();
  DelayCallBackMgr::Instance().Update();
  EaseAnimMgr::Instance().Update();
  SceneMgr::Instance().Update();
  CylinderWorldInfoMgr::Instance().Update();
}

void BattleState::Over() {
  stateMachine.Over();
  GearStoneMgr::Instance().SetOff();
  GearStoneBuyTimeMgr::Instance().ClearMsg();
  GearMgr::Instance().SetOff();
  // Resets the index to -1, so the value from this world is not carried into the next.
  GearPosMgr::Instance().logUnlockAreaIndex = -1;
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
  SceneMgr::Instance().SetOff();
  // The cooldown snapshot is read from the prop views, so it has to be taken before their SetOff,
  // and recorded before the world record stops listening at the end.
  CylinderWorldInfoMgr::Instance().LogPropTime(PropViewMgr::Instance().CDSnapshot());
  PropViewMgr::Instance().SetOff();
  CylinderViewMgr::Instance().ClearMsg();
  CylinderViewMgr::Instance().ClearView();
  BallViewMgr::Instance().SetOff();
  CylinderWorldInfoMgr::Instance().ClearMsg();
}
