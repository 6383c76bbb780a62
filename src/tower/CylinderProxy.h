// The contact behaviour of a cylinder model: a ball that starts touching it is pushed away
// from the rod and scores on the owning view. Anything else that touches it is ignored.
#pragma once

#include "platform/Component.h"

class CylinderView;

class CylinderProxy : public gf::Component {
 public:
  // units/s of velocity change given to a touching ball, whatever its mass
  float BaseElasticity = 3.0f;
  CylinderView* cylinderView = nullptr;

  void OnCollisionEnter(const gf::Collision& collision) override;
};
