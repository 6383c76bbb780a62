// The named animation states of a prop model part, played on its own transform: "itemShake"
// (a quick wobble when a counting prop is hit) and "trashbinLoad" (the bin gulps a ball).
// A state plays once from its start; another Play restarts it.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

#include <string_view>

class PropAnimator : public gf::Component {
 public:
  static constexpr float ShakeTime = 0.3f;  // seconds
  static constexpr float LoadTime = 0.35f;

  // False for a state the part does not have.
  bool Play(std::string_view state);
  void Update(float dt) override;
  bool isPlaying() const { return playing != State::None; }

 private:
  enum class State { None, Shake, Load };
  void Rest();

  State playing = State::None;
  float time = 0.0f;
  glm::vec3 restScale{1.0f};
};
