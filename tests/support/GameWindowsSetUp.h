// What every test of the game's windows sets up after the fresh game: a 720 × 1280 portrait
// screen (the interface's reference size) and every window template. The reference tables are
// left to the test, which may want to see a window before they load.
#pragma once

#include "platform/Application.h"
#include "platform/ui/UiComponents.h"
#include "ui/GameWindows.h"
#include "ui/UiWindows.h"

inline void SetUpGameWindows() {
  gf::app::SetScreenSize({720, 1280});
  gf::RegisterUiComponents();
  RegisterUiWindows();
  RegisterGameWindows();
}
