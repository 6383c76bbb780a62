/*
 * Holds the state shared by game and host in plain globals without locking. Quit stops nothing
 * itself: it raises a flag that stays up until ClearQuitRequest.
 */
#include "platform/Application.h"

#include <utility>

namespace gf::app {
namespace {
Settings gSettings;
glm::ivec2 gScreen{540, 960};
bool gQuit = false;
std::vector<std::string> gLocales;
}  // namespace

// A mutable reference, so changes take effect without a setter.
Settings& GetSettings() { return gSettings; }
glm::ivec2 ScreenSize() { return gScreen; }
void SetScreenSize(glm::ivec2 size) { gScreen = size; }
const std::vector<std::string>& PreferredLocales() { return gLocales; }
void SetPreferredLocales(std::vector<std::string> locales) { gLocales = std::move(locales); }
void Quit() { gQuit = true; }
bool QuitRequested() { return gQuit; }
void ClearQuitRequest() { gQuit = false; }

}  // namespace gf::app
