/*
 * Registers the top-level states, switches between them and announces each request on the system
 * bus. A world switch passes through Menu, so the playing state has ended before setWorld runs and
 * Battle starts on the new world.
 */
#include "frame/GameStateMgr.h"

#include "frame/CameraMgr.h"
#include "frame/PlayerInputMgr.h"
#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "frame/ToolMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {

// Without a factory the state stays unregistered, and Init() carries on with the others.
void AddInjected(StateMachine<GameState>& machine, GameState state,
                 const GameStateMgr::StateFactory& factory) {
  if (factory) {
    machine.AddState(state, factory());
  } else {
    gf::log::Error("no {0} state was handed to GameStateMgr before Init", gf::EnumText(state));
  }
}

}  // namespace

void GameStateMgr::Init() {
  GetStateMachine.AddState(GameState::None, std::make_unique<EmptyState>());
  AddInjected(GetStateMachine, GameState::Loading, loadingStateFactory);
  GetStateMachine.AddState(GameState::Menu, std::make_unique<MenuState>());
  AddInjected(GetStateMachine, GameState::Battle, battleStateFactory);
}

void GameStateMgr::SwitchState(GameState state) {
  GetStateMachine.ChangeState(state);
  // The log shows the state the machine is really in, while the message carries the requested one;
  // they differ when the change was not taken.
  gf::log::Info("game state: {0}", gf::EnumText(GetStateMachine.CurState()));
  SystemSend::SendMsg(SystemSendType::GameStateChange, MsgArgs{MsgValue(state)});
}

void GameStateMgr::StartGame() {
  ToolMgr::Instance().DelayCallBack([] { Instance().SwitchState(GameState::Battle); }, 1.0f);
}

void GameStateMgr::Update() {
  // The state runs first, so a camera goal it shifts is already followed in this frame.
  GetStateMachine.Update(gf::time::DeltaTime());
  CameraMgr::Instance().Update();
}

void GameStateMgr::SwitchToWorld(int32_t index) {
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
  // index is captured by value because coverScreen may run the action after this method has
  // returned.
  auto change = [this, index] {
    SwitchState(GameState::Menu);
    if (setWorld) setWorld(index);
    SwitchState(GameState::Battle);
    // Sent last, so listeners are told once Battle has been requested for the new world.
    Send::SendMsg(SendType::WorldChange, MsgArgs::Empty());
  };
  if (coverScreen) {
    coverScreen(change);
  } else {
    change();
  }
}
