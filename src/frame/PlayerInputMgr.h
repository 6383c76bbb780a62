// The player's input mode. Input is read only while a world is played: the battle sub-states
// call Update. The board and prop-drag modes belong to their subsystems, which the composition
// root knows; it hands them in through the factories before Init.
#pragma once

#include "frame/GameState.h"
#include "frame/Singleton.h"
#include "frame/StateMachine.h"

#include <functional>
#include <memory>

class PlayerInputMgr : public Singleton<PlayerInputMgr> {
 public:
  // No input is taken.
  class BlockInput : public IdleState {};

  using StateFactory = std::function<std::unique_ptr<BaseState>()>;
  StateFactory gearInputFactory;
  StateFactory propDragFactory;

  StateMachine<PlayerInputEnum> GetStateMachine;

  // Registers BlockInput, GameState and PropDragPos, in that order.
  void Init();
  void ChangeState(PlayerInputEnum playerInputEnum) { GetStateMachine.ChangeState(playerInputEnum); }
  void Update();
  PlayerInputEnum CurState() const { return GetStateMachine.CurState(); }
};
