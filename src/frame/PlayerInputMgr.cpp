/*
 * Fills the input state machine with its three modes and advances the current one by the frame's
 * delta time, putting an idle state wherever a factory was left empty.
 */
#include "frame/PlayerInputMgr.h"

#include "platform/Time.h"

namespace {
std::unique_ptr<BaseState> MakeOrIdle(const PlayerInputMgr::StateFactory& factory) {
  if (factory) return factory();
  return std::make_unique<PlayerInputMgr::BlockInput>();
}
}  // namespace

void PlayerInputMgr::Init() {
  GetStateMachine.AddState(PlayerInputEnum::BlockInput, std::make_unique<BlockInput>());
  GetStateMachine.AddState(PlayerInputEnum::GameState, MakeOrIdle(gearInputFactory));
  GetStateMachine.AddState(PlayerInputEnum::PropDragPos, MakeOrIdle(propDragFactory));
}

void PlayerInputMgr::Update() { GetStateMachine.Update(gf::time::DeltaTime()); }
