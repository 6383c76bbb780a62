// The top-level game machine: None → Loading before the first frame → Battle a second later.
// The loading state opens a window and the playing state drives every world-bound manager, so
// the game's composition root makes both and hands them in through the factories before Init.
#pragma once

#include "frame/GameState.h"
#include "frame/Singleton.h"
#include "frame/StateMachine.h"

#include <cstdint>
#include <functional>
#include <memory>

class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  // Nothing happens in it: the machine's state before loading.
  class EmptyState : public IdleState {};
  // A pass-through in which the old world is torn down during a world switch.
  class MenuState : public IdleState {};

  using StateFactory = std::function<std::unique_ptr<BaseState>()>;
  StateFactory loadingStateFactory;
  StateFactory battleStateFactory;
  // Covers the screen and runs the given action once it is covered (the iris); without one
  // the action runs at once.
  std::function<void(std::function<void()>)> coverScreen;
  // Makes index the played world (the gear records keep it).
  std::function<void(int32_t)> setWorld;

  StateMachine<GameState> GetStateMachine;

  // Registers None, Loading, Menu and Battle, in that order.
  void Init();
  // Sends GameStateChange whether or not the machine took the change.
  void SwitchState(GameState state);
  // Battle follows 1.0 second later.
  void StartGame();
  void Update();
  // Blocks input, covers the screen, then tears the played world down and sets world index up.
  void SwitchToWorld(int32_t index);
  GameState CurState() const { return GetStateMachine.CurState(); }
};
