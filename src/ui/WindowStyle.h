// One look for every window: a navy panel with a gold title and a red round close button, and
// light text on the panel. Every window gets it from its panel ("Root/BG" or "Root/bg") when it
// is created, whatever colours its template authored, so the windows cannot drift apart.
#pragma once

#include <glm/vec4.hpp>

namespace gf {
class GameObject;
}  // namespace gf

namespace window_style {
inline constexpr glm::vec4 Panel{0.14f, 0.19f, 0.31f, 1.0f};  // opaque: no board shows through
inline constexpr glm::vec4 Title{1.0f, 0.86f, 0.34f, 1.0f};
inline constexpr glm::vec4 Body{0.92f, 0.95f, 1.0f, 1.0f};  // text on the panel
inline constexpr glm::vec4 Card{0.97f, 0.96f, 0.93f, 1.0f};  // light cards and list entries
inline constexpr glm::vec4 CardText{0.16f, 0.2f, 0.3f, 1.0f};
inline constexpr glm::vec4 Close{0.86f, 0.33f, 0.3f, 1.0f};
inline constexpr float CornerRadius = 32.0f;
}  // namespace window_style

// Makes the window's one-line labels shrink to fit, and restyles its panel, its title, the texts
// written straight on it and its close button. A window without a framed panel (full-screen
// ones) keeps its authored colours.
void ApplyWindowStyle(gf::GameObject& window);
