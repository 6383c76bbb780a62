// Keeps a flying interface element in the depth plane of its root: every frame its world z
// becomes KeepRoot's.
#pragma once

#include "platform/Component.h"

namespace gf {
class Transform;
}

class KeeyFlyUIZpos : public gf::Component {
 public:
  gf::Transform* KeepRoot = nullptr;

  void Update(float dt) override;
};
