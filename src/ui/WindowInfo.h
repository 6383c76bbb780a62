// The settings of one window, on its root object next to the window component and set in the
// window's template:
//   {"type": "WindowInfo", "windowType": "Normal|Modal|Tips|System", "openAnimType": "None",
//    "closeAnimType": "None" (None|Position|Scale|Alpha|ScaleAndAlpha|Custom), "animTime": 0.3,
//    "closeOnEmpty": false, "mask": false, "defaultPos": [0, 0, 0], "openPos": [0, 0, 0],
//    "group": 0}
#pragma once

#include "platform/Component.h"
#include "ui/OpenAnimType.h"
#include "ui/WindowType.h"

#include <glm/vec3.hpp>

#include <cstdint>

class WindowInfo : public gf::Component {
 public:
  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  OpenAnimType closeAnimType = OpenAnimType::None;
  float animTime = 0.3f;  // seconds
  // Tapping outside the window's content closes it.
  bool closeOnEmpty = false;
  // A dimming mask lies behind the window while it is open.
  bool mask = false;
  // Where the Position animation starts from and returns to (local, canvas units).
  glm::vec3 defaultPos{0.0f};
  glm::vec3 openPos{0.0f};
  // Windows of one non-zero group are mutually exclusive.
  int32_t group = 0;
};
