// A bumper in the tower: a ball that starts touching it is kicked straight away from its centre
// (in the plane balls move in), and the bumper's scale pulse plays. It pays nothing.
#pragma once

#include "platform/Component.h"

class ScaleAnim;

class JustColliderProxy : public gf::Component {
 public:
  float BaseElasticity = 3.0f;      // units/s of velocity change, whatever the ball's mass
  ScaleAnim* scaleAnim = nullptr;   // optional; found in the bumper's children when not set

  void Start() override;
  void OnCollisionEnter(const gf::Collision& collision) override;
};
