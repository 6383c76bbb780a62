// An OpenGL 3.3 core context with no window on screen, for headless screenshots: an EGL pbuffer
// on Mesa's surfaceless platform (needs no display), or else a hidden SDL window.
#pragma once

#include <glm/vec2.hpp>

#include <memory>

namespace gf {

class SdlGlWindow;

class OffscreenGl {
 public:
  // Makes the context current with a framebuffer of size pixels; nullptr (and a log line) when
  // neither way works.
  static std::unique_ptr<OffscreenGl> Create(glm::ivec2 size);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

 private:
  struct Egl;
  OffscreenGl();

  std::unique_ptr<Egl> egl_;
  std::unique_ptr<SdlGlWindow> window_;
};

}  // namespace gf
