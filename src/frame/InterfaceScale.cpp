#include "frame/InterfaceScale.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

float InterfaceMatch(float aspect) { return std::clamp((aspect - 0.56f) * 5.0f, 0.0f, 1.0f); }

float InterfaceShare(float units, float aspect) {
  // Pixels per reference unit on a screen one pixel high are shares of its height.
  return units * gf::CanvasScaleFactor({aspect, 1.0f}, kInterfaceReference, InterfaceMatch(aspect));
}

float BottomBandUnits(float aspect) { return IsWideScreen(aspect) ? 48.0f : 36.0f + 132.0f + 24.0f; }
