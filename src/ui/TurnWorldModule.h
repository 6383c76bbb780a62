// The main window's world arrows: left to the previous world, right to the next one, or to the
// offer of buying it when the player has not unlocked it yet.
#pragma once

#include <cstdint>

namespace gf {
class Button;
}

class TurnWorldModule {
 public:
  static constexpr int32_t LastWorld = 10;

  TurnWorldModule(gf::Button* left, gf::Button* right) : btnLeft(left), btnRight(right) {}

  void SetUp() {
    Refresh();
    InitMsg();
  }
  void SetOff() { ClearMsg(); }
  // Left shown above the first world, right below the last.
  void Refresh();
  void InitMsg();
  void ClearMsg();
  void TurnLeft();
  void TurnRight();

  gf::Button* btnLeft = nullptr;
  gf::Button* btnRight = nullptr;
};
