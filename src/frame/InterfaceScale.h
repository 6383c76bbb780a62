// How the interface follows the screen's shape: its canvases lay out the 720 × 1280 portrait
// reference matched to the width on phones and to the height on wide screens, so bars and
// buttons keep a steady share of the screen. The board camera frames the machine between them.
#pragma once

#include <glm/vec2.hpp>

inline constexpr glm::vec2 kInterfaceReference{720.0f, 1280.0f};

// The canvas scaler's match for a screen of this aspect (width over height).
float InterfaceMatch(float aspect);
// The share of the screen height that this many reference units take.
float InterfaceShare(float units, float aspect);
// Wide screens (landscape windows) put the bottom buttons in the corners, beside the machine.
inline bool IsWideScreen(float aspect) { return aspect >= 1.0f; }
// The bottom buttons' band in reference units: their height and margin on a portrait screen,
// only the margin on a wide one.
float BottomBandUnits(float aspect);
