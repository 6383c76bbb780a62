// An SDL window with a current OpenGL 3.3 core context: what the desktop host shows and what the
// headless host falls back to (hidden) for offscreen drawing. MSAA 4x when the driver has it.
#pragma once

#include <glm/vec2.hpp>

#include <memory>

struct SDL_Window;

namespace gf {

class SdlGlWindow {
 public:
  // Starts SDL video, opens the window and makes its context current; nullptr (and an error
  // line) when there is no display or no OpenGL 3.3 core.
  static std::unique_ptr<SdlGlWindow> Create(const char* title, glm::ivec2 size, bool visible);
  ~SdlGlWindow();
  SdlGlWindow(const SdlGlWindow&) = delete;
  SdlGlWindow& operator=(const SdlGlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  // Pixels, which differ from the window size on high-DPI screens.
  glm::ivec2 DrawableSize() const;
  void Swap();

 private:
  SdlGlWindow() = default;
  bool Open(const char* title, glm::ivec2 size, bool visible);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace gf
