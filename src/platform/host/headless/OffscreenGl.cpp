/*
 * Gives headless runs an OpenGL context, from EGL if possible and otherwise from a hidden SDL
 * window. Create asks Egl::Open first, and a returned reason sends it to the window, so either
 * egl_ or window_ holds the context. Open takes display, surface and context in turn and may stop
 * at any step; the destructor of Egl then releases what was reached.
 */
#include "platform/host/headless/OffscreenGl.h"

#include "platform/Log.h"
#include "platform/host/sdl_gl/SdlGlWindow.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace gf {

// Each handle starts at its EGL_NO value, which tells the destructor what was really made.
struct OffscreenGl::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLSurface surface = EGL_NO_SURFACE;
  EGLContext context = EGL_NO_CONTEXT;

  ~Egl() {
    if (display == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context or surface that is still current, so both are unbound
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglTerminate(display);
  }

  // Returns the reason when it fails.
  const char* Open(glm::ivec2 size) {
    if (!epoxy_has_egl()) return "no EGL library";
    // Asking with EGL_NO_DISPLAY lists the client extensions, which can be read before any display
    // exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
      return "EGL has no surfaceless platform";
    }
    display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      // Cleared so that the destructor does not tear down a display that never started.
      display = EGL_NO_DISPLAY;
      return "the surfaceless EGL display does not start";
    }
    // EGL binds OpenGL ES by default, and eglCreateContext makes a context for the bound API, so
    // this must come first.
    if (!eglBindAPI(EGL_OPENGL_API)) return "EGL offers no desktop OpenGL";
    EGLConfig config = ChooseConfig();
    if (config == nullptr) return "no EGL pbuffer configuration";
    const EGLint pbuffer[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbuffer);
    if (surface == EGL_NO_SURFACE) return "no EGL pbuffer of that size";
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return "no OpenGL 3.3 core context through EGL";
    if (!eglMakeCurrent(display, surface, surface, context)) return "the EGL context is refused";
    return nullptr;
  }

  // MSAA 4x when there is such a configuration, else none.
  EGLConfig ChooseConfig() const {
    for (EGLint samples : {4, 0}) {
      const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                               EGL_OPENGL_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                               EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24,
                               EGL_STENCIL_SIZE, 8, EGL_SAMPLES, samples, EGL_NONE};
      EGLConfig config = nullptr;
      EGLint count = 0;
      // EGL reports success even when nothing matches, so the count is tested as well.
      if (eglChooseConfig(display, wanted, &config, 1, &count) && count > 0) return config;
    }
    return nullptr;
  }
};

// Both are defined here because deleting through the unique_ptr members needs the complete types,
// which the header only declares.
OffscreenGl::OffscreenGl() = default;
OffscreenGl::~OffscreenGl() = default;

std::unique_ptr<OffscreenGl> OffscreenGl::Create(glm::ivec2 size) {
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
  gl->egl_ = std::make_unique<Egl>();
  if (const char* reason = gl->egl_->Open(size)) {
    log::Info("Offscreen OpenGL: EGL surfaceless is not available ({0}); trying a hidden window",
              reason);
    // Releases a partly opened display before the window sets up its own context.
    gl->egl_.reset();
    gl->window_ = SdlGlWindow::Create("Gearfall", size, false);
    if (!gl->window_) {
      log::Warn("Offscreen OpenGL: no context could be made; drawing nothing");
      return nullptr;
    }
  }
  // glGetString needs a current context, so this waits until one of the two ways has worked.
  log::Info("Offscreen OpenGL through {0}: {1} on {2}",
            gl->egl_ ? "EGL surfaceless" : "a hidden SDL window",
            reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return gl;
}

}  // namespace gf
