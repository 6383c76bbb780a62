// A small state machine over an enumeration: the game state, the battle sub-state and the
// player's input mode each run one. States are registered once and owned by the machine.
#pragma once

#include "frame/BaseState.h"
#include "platform/EnumNames.h"
#include "platform/Log.h"

#include <map>
#include <memory>

template <class T>
class StateMachine {
 public:
  T CurState() const { return curStataEnum; }
  BaseState* CurrentState() const { return curState; }
  BaseState* GetState(T t) const {
    const auto it = states.find(t);
    return it == states.end() ? nullptr : it->second.get();
  }

  // A key is registered once; a second registration is refused with an error line.
  void AddState(T t, std::unique_ptr<BaseState> tState) {
    if (!states.try_emplace(t, std::move(tState)).second) {
      gf::log::Error("state {0} is already registered", gf::EnumText(t));
    }
  }

  void Update(float mul) {
    if (curState != nullptr) curState->Update(mul);
  }

  void ChangeState(T t) {
    const auto it = states.find(t);
    if (it == states.end()) {
      gf::log::Error("不包含{0}状态", gf::EnumText(t));
      return;
    }
    // Compared with the key even before any state is current: a fresh machine refuses value 0.
    if (t == curStataEnum) {
      gf::log::Warn("状态重复{0}状态", gf::EnumText(t));
      return;
    }
    if (curState != nullptr) curState->Over();
    curStataEnum = t;
    curState = it->second.get();
    curState->Start();
  }

  void Over() {
    if (curState != nullptr) curState->Over();
    curState = nullptr;
    curStataEnum = T{};
  }

 private:
  T curStataEnum{};
  std::map<T, std::unique_ptr<BaseState>> states;
  BaseState* curState = nullptr;
};
