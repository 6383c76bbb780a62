// A state of a StateMachine: started when it becomes current, updated every frame while it is,
// and ended when it stops being current.
#pragma once

class BaseState {
 public:
  virtual ~BaseState() = default;
  // mul: the frame's delta time in seconds.
  virtual void Update(float mul) = 0;
  virtual void Start() = 0;
  virtual void Over() = 0;
};

// A state that does nothing; the placeholder states of the game machines.
class IdleState : public BaseState {
 public:
  void Update(float) override {}
  void Start() override {}
  void Over() override {}
};

// A state that keeps its owner; no state of this game derives from it yet.
template <class TOwner>
class ViewState : public BaseState {
 public:
  explicit ViewState(TOwner* owner) : unit(owner) {}
  TOwner* Belong() const { return unit; }

 protected:
  TOwner* unit;
};
