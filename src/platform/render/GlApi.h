// Private to the renderer: the GL entry points. libepoxy on the desktop (GL 3.3 core, or GLES 3
// where the driver gives that); the browser's WebGL 2, which is OpenGL ES 3.0, under Emscripten.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace gf {

// True on OpenGL ES (the shaders then take the GLSL ES 3.00 header).
inline bool GlIsEs() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return !epoxy_is_desktop_gl();
#endif
}

// The desktop GL version times ten (33 for 3.3); 0 on OpenGL ES, which has no such floor here.
inline int DesktopGlVersion() {
#ifdef __EMSCRIPTEN__
  return 0;
#else
  return epoxy_is_desktop_gl() ? epoxy_gl_version() : 0;
#endif
}

}  // namespace gf
