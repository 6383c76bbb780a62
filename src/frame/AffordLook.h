// One look for "you can afford this" and "you cannot", shared by every price control: the
// store's offers, the upgrades, the layer button, the area locks and the crate's prop offer.
// The price sits on a pill in the accent colour or in muted red, its text stays white enough to
// read on either, and a control the player cannot pay for is veiled in the same dim shade.
#pragma once

#include <glm/vec4.hpp>

namespace gf {
class GameObject;
class Graphic;
class TextMesh;
}  // namespace gf

struct AffordLook {
  glm::vec4 pill;
  glm::vec4 text;      // the price on its pill
  glm::vec4 bareText;  // a price drawn on the board without a pill
  bool veiled = false;
};

namespace afford {
inline constexpr glm::vec4 Accent{0.22f, 0.74f, 0.42f, 1.0f};
// Deep enough that the pale price text on it reads at a contrast of 5:1.
inline constexpr glm::vec4 MutedRed{0.62f, 0.24f, 0.24f, 1.0f};
inline constexpr glm::vec4 Veil{0.08f, 0.1f, 0.16f, 0.3f};
}  // namespace afford

const AffordLook& AffordLookFor(bool canPay);

// Paints a price control; any part may be missing (null).
void ShowAffordable(bool canPay, gf::Graphic* pill, gf::Graphic* price, gf::GameObject* veil);
// A price label on the board, without a pill.
void ShowAffordable(bool canPay, gf::TextMesh* price);
