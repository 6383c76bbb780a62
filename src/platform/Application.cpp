#include "platform/Application.h"

namespace gf::app {
namespace {
Settings gSettings;
glm::ivec2 gScreen{540, 960};
bool gQuit = false;
}  // namespace

Settings& GetSettings() { return gSettings; }
glm::ivec2 ScreenSize() { return gScreen; }
void SetScreenSize(glm::ivec2 size) { gScreen = size; }
void Quit() { gQuit = true; }
bool QuitRequested() { return gQuit; }
void ClearQuitRequest() { gQuit = false; }

}  // namespace gf::app
