// A billboard: keeps its object facing the way the main camera looks.
#pragma once

#include "platform/Component.h"

namespace gf {
class Transform;
}

class LookCamera : public gf::Component {
 public:
  gf::Transform* CameraTr = nullptr;  // the main camera's, taken on every enable

  void OnEnable() override;
  void Update(float dt) override;
};
