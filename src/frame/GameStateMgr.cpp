#include "frame/GameStateMgr.h"

#include "frame/CameraMgr.h"
#include "frame/SystemSend.h"
#include "frame/ToolMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/LoadingWindow.h"
#include "ui/WindowMgr.h"

void GameStateMgr::LoadingState::Start() { WindowMgr::Instance().OpenWindow<LoadingWindow>(); }

void GameStateMgr::LoadingState::Over() { WindowMgr::Instance().CloseWindow<LoadingWindow>(); }

void GameStateMgr::Init() {
  GetStateMachine.AddState(GameState::None, std::make_unique<EmptyState>());
  GetStateMachine.AddState(GameState::Loading, std::make_unique<LoadingState>());
  GetStateMachine.AddState(GameState::Menu, std::make_unique<MenuState>());
  if (battleStateFactory) {
    GetStateMachine.AddState(GameState::Battle, battleStateFactory());
  } else {
    gf::log::Error("no playing state was handed to GameStateMgr before Init");
  }
}

void GameStateMgr::SwitchState(GameState state) {
  GetStateMachine.ChangeState(state);
  gf::log::Info("game state: {0}", gf::EnumText(GetStateMachine.CurState()));
  SystemSend::SendMsg(SystemSendType::GameStateChange, MsgArgs{MsgValue(state)});
}

void GameStateMgr::StartGame() {
  ToolMgr::Instance().DelayCallBack([] { Instance().SwitchState(GameState::Battle); }, 1.0f);
}

void GameStateMgr::Update() {
  GetStateMachine.Update(gf::time::DeltaTime());
  CameraMgr::Instance().Update();
}
