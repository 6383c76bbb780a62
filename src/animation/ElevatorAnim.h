// Moves its object in a straight line to a world position over a given time, then calls back.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

#include <functional>

class ElevatorAnim : public gf::Component {
 public:
  float AnimContinueTime = 0.2f;  // seconds
  glm::vec3 StartPos{0.0f};
  glm::vec3 GoalPos{0.0f};
  bool InAnim = false;
  float AnimTimer = 0.0f;  // elapsed fraction
  std::function<void()> callBack;

  // From the current world position to WorldPos in value seconds, linear; callBack (if set)
  // once at the end. Disabling the behaviour stops the move without calling back.
  void DoMoveAnim(const glm::vec3& WorldPos, float value, std::function<void()> callBack);

  void Update(float dt) override;
  void OnDisable() override;
};
