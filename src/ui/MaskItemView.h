// A dimming mask from the manager's pool: lies directly behind one open window (same parent,
// the sibling just below it) and covers the screen, so taps stop there.
#pragma once

#include "platform/Component.h"

#include <cstdint>

namespace gf {
class GameObject;
}

enum class UIMaskState : int32_t { None = 0, Use = 1 };

class MaskItemView : public gf::Component {
 public:
  UIMaskState State = UIMaskState::None;

  gf::GameObject& ItemGO() const { return gameObject(); }
  void SetData(gf::Transform& winTR);
  void ClearData();
};
