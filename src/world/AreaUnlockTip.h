// The window that tells the player what a newly opened board area gives. The window registered
// as "TipUnlockWindow" implements it; until one does, an area opens without its tip (a warning says so).
#pragma once

#include <cstdint>
#include <string_view>

class AreaUnlockTip {
 public:
  static constexpr std::string_view WindowName = "TipUnlockWindow";

  virtual ~AreaUnlockTip() = default;
  // Opens the window for area areaIndex (1 ... 5) with that area's ball bonus.
  virtual void ShowTip(int32_t areaIndex) = 0;
};
