// A child of a Custom-animated window that slides in from an offset when the window opens and
// back out to it when the window closes:
//   {"type": "OnEnableAnim", "initOffset": [0, -200, 0], "Timer": 0.5, "easeType": "OutBack",
//    "LocalPosition": [x, y, z] (the element's resting local position; default: where the
//    template puts it)}
#pragma once

#include "animation/EaseType.h"
#include "ui/BaseUIAnim.h"

#include <glm/vec3.hpp>

class OnEnableAnim : public BaseUIAnim {
 public:
  glm::vec3 initOffset{0.0f};
  float Timer = 0.5f;  // seconds
  EaseType easeType = EaseType::Line;
  glm::vec3 LocalPosition{0.0f};

  void OnOpen() override;
  void CallAtClose(BaseWindow& baseWindow) override;
  void Update(float dt) override;
  void Stop();
  bool running() const { return running_; }

 private:
  void Run(const glm::vec3& start, const glm::vec3& end);

  glm::vec3 start_{0.0f};
  glm::vec3 end_{0.0f};
  float progress_ = 0.0f;
  bool running_ = false;
  BaseWindow* window_ = nullptr;
};
