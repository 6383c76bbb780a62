// The tower's buy button, a button standing in the world below the tower: a press and a release
// of the pointer over its rectangle (in its own plane, facing the camera) is a click, unless an
// interface element lies over the pointer. Authored as {"type": "NewFloorButton",
// "halfSize": [1.2, 0.4]} or added in code.
#pragma once

#include "platform/Component.h"

#include <glm/vec2.hpp>

#include <functional>

class NewFloorButton : public gf::Component {
 public:
  // Half width and half height in local units (times the object's scale).
  glm::vec2 halfSize{1.2f, 0.4f};
  // Called on a click; empty while nobody listens.
  std::function<void()> onClick;

  // Whether the screen point (pixels from the top-left) falls on the button through the main
  // camera; false without a camera.
  bool Contains(glm::vec2 screen) const;

  void OnDisable() override { armed_ = false; }
  void Update(float dt) override;

 private:
  bool armed_ = false;  // pressed on the button, waiting for the release
};
