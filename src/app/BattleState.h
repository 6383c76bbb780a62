// The playing state: on entry it sets up every world-bound manager for the current world, runs
// them every frame through its sub-states, and tears them down again on exit.
#pragma once

#include "frame/BaseState.h"
#include "frame/GameState.h"
#include "frame/StateMachine.h"

class BattleState : public BaseState {
 public:
  // The last BattleState constructed.
  static BattleState* Instance;

  BattleState();
  ~BattleState() override;

  void Update(float mul) override;
  void Start() override;
  void Over() override;

  BattleStateType CurState() const { return stateMachine.CurState(); }
  void ChangeToPropState() { stateMachine.ChangeState(BattleStateType::PropChangePos); }
  void ChangeToInBattleState() { stateMachine.ChangeState(BattleStateType::InBattle); }

 private:
  StateMachine<BattleStateType> stateMachine;
};
