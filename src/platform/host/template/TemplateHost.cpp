// The file a new host starts from (a phone, a console, another window library): copy it to
// host/<name>/, rename the class, and fill each step marked "Device:" with the device's calls.
// As it stands it is a host with nothing behind it: no window, no events, 1/60 s frames. It is
// built with the engine so that it always matches the contract in platform/Host.h.
//
// The order a host follows: start the window and GL context (constructor or a Create factory
// that returns nullptr when the device cannot) → each frame PollEvents, FrameTime, Render →
// Screenshot on request → shut down in the destructor, the renderer before its context.

#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/host/ScreenSize.h"
#include "platform/render/Renderer.h"

#include <glm/vec2.hpp>

#include <memory>

namespace gf {

class TemplateHost final : public Host {
 public:
  TemplateHost() {
    // Device: open the window and make a GL 3.3 core (or GLES 3.0) context current, then
    // renderer_ = Renderer::CreateGl() (nullptr when the context is unusable).
    app::SetScreenSize(size_);  // Device: the drawable size in pixels, not screen points.
    if (!renderer_) renderer_ = Renderer::CreateNull();
  }

  bool PollEvents(std::vector<bool>& focusChanges) override {
    input::BeginFrame();
    // Device: for each pending event, in order:
    //   mouse button or finger down/move/up → input::PointerDown / PointerMove / PointerUp
    //     with the pointer's Contact and its position in drawable pixels, origin top left;
    //   focus lost or sent to the background → focusChanges.push_back(false);
    //   focus regained or back in front → focusChanges.push_back(true);
    //   drawable resized → app::SetScreenSize(newSize);
    //   closed by the user or the device → return false.
    // Device: apply app::GetSettings() when it changed (screen awake, vertical sync, frame rate).
    (void)focusChanges;
    return true;
  }

  // Device: seconds since the previous call, from a monotonic clock.
  float FrameTime() override { return 1.0f / 60.0f; }

  // Device: after drawing, swap the buffers.
  void Render() override { renderer_->Draw(size_); }

  // Device: once Render draws with GL, return WriteLastFrame(*renderer_, file) (host/PngFile.h).
  bool Screenshot(const std::filesystem::path&) override { return false; }

  // Device: the app's private, persistent folder, created if needed.
  std::filesystem::path PrefPath() override { return {}; }

  // Device: the user's language list, most preferred first ("ja_JP", "zh-Hant", "pt").
  std::vector<std::string> PreferredLocales() override { return {}; }

 private:
  glm::ivec2 size_ = kDefaultScreenSize;
  std::unique_ptr<Renderer> renderer_;  // declared last: it goes before the context
};

// Device: the entry point (app/main.cpp's MakeHost on a desktop) makes the host and runs the
// frame loop with it: TemplateHost host; Engine engine(host); engine.Run();

}  // namespace gf
