#include "platform/host/sdl_gl/SdlGlWindow.h"

#include "platform/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace gf {
namespace {

void RequestGlAttributes(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// Without a display SDL falls back to drivers that show nothing, unless asked for one by name.
bool HasScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

void LogContext(int samples) {
  log::Info("OpenGL {0} on {1}, MSAA {2}x",
            reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), samples);
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::Create(const char* title, glm::ivec2 size,
                                                 bool visible) {
  std::unique_ptr<SdlGlWindow> result(new SdlGlWindow());
  if (!result->Open(title, size, visible)) return nullptr;
  return result;
}

bool SdlGlWindow::Open(const char* title, glm::ivec2 size, bool visible) {
  // SDL turns the screen saver off by default; the host applies the game's wish itself.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("Cannot start SDL video (no display?): {0}", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  if (visible && !HasScreen()) {
    log::Error("Cannot open a window: no display (SDL found only its {0} video driver)",
               SDL_GetCurrentVideoDriver());
    return false;
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  // A driver without multisampled visuals refuses the window or the context; retry without.
  for (int samples : {4, 0}) {
    RequestGlAttributes(samples);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (window_ == nullptr) continue;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ != nullptr) {
      LogContext(samples);
      return true;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  log::Error("Cannot open an OpenGL 3.3 core window: {0}", SDL_GetError());
  return false;
}

SdlGlWindow::~SdlGlWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (!videoStarted_) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last user also shuts down what SDL started behind the scenes (its D-Bus link).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

glm::ivec2 SdlGlWindow::DrawableSize() const {
  glm::ivec2 size{0, 0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void SdlGlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace gf
