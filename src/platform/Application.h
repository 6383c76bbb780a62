// What the game asks of the device: screen size, keeping the screen awake, vertical sync, the
// frame rate, and leaving. The host reads these settings and applies them. The host's answers
// that the game reads (screen size, preferred locales) are kept here too.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace gf::app {

struct Settings {
  bool keepScreenAwake = false;
  int vSyncCount = 0;         // screen refreshes per frame; 0 is off
  int targetFrameRate = -1;   // -1: the platform default
};

Settings& GetSettings();

// Size of the drawable screen in pixels; the host keeps it current.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 size);

// The user's languages, most preferred first, as the host gave them; empty before a host runs.
const std::vector<std::string>& PreferredLocales();
void SetPreferredLocales(std::vector<std::string> locales);

// Asks the frame loop to leave through the normal quit path after the current frame.
void Quit();
bool QuitRequested();
void ClearQuitRequest();

}  // namespace gf::app
