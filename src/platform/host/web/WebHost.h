// The browser host: the page's canvas "#canvas" with a WebGL 2 context (OpenGL ES 3.0), drawn at
// the canvas's CSS size times the device pixel ratio. Mouse and touch events are queued as they
// arrive and fed to the game at the start of the next frame; navigator.languages are the
// preferred locales; the page being hidden or shown is focus loss or gain. The browser owns the
// frame loop (one frame per animation frame, or back to back when nothing is drawn); the save
// folder is kept in IndexedDB by the page (WebHost.pre.js), written back whenever a file in it
// changes and when the page is hidden; a page that is closed or left also copies it into
// localStorage at once, for the next visit.
#pragma once

#include "platform/Host.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gf {

class Renderer;

class WebHost final : public Host {
 public:
  // The save folder, mounted on IndexedDB before the game starts.
  static constexpr const char* kSaveFolder = "/save";

  // nullptr (and an error line) when the browser gives no WebGL 2 context. With fixedFrameTime
  // every frame plays that many seconds, whatever time passed, and without draw the
  // frames draw nothing and follow one another at once, yielding to the browser between them,
  // as the desktop's headless frames do: for measuring the page against a headless run of the
  // same frame time. (A frame that waits out the rest of an animation frame idle meets cold
  // caches, in the desktop program as in the page.)
  static std::unique_ptr<WebHost> Create(std::optional<float> fixedFrameTime = std::nullopt, bool draw = true);
  ~WebHost() override;

  bool PollEvents(std::vector<bool>& focusChanges) override;
  float FrameTime() override;
  void Render() override;
  bool Screenshot(const std::filesystem::path& file) override;
  std::filesystem::path PrefPath() override { return kSaveFolder; }
  std::vector<std::string> PreferredLocales() override;
  // Hands the frames to the browser's loop; never returns.
  void RunFrames(const std::function<bool()>& frame) override;

  // What the browser's callbacks queue for the next frame.
  enum class EventKind { Down, Move, Up, Focus };
  struct Event {
    EventKind kind;
    bool touch = false;
    long finger = 0;
    glm::vec2 at{};       // drawable pixels, origin top left
    bool focus = false;   // EventKind::Focus: true when the page is shown again
  };
  void Queue(const Event& event) { events_.push_back(event); }
  // The page was hidden or is closing: the game hears of the focus loss and saves now, as no
  // frame may come until it is shown. why is logged.
  void RunHiddenFrame(const char* why);
  // The page is being closed or left: the hidden frame, on the current host if there is one.
  static void PageClosing();
  float PixelRatio() const;
  // The window was resized: the drawable size is read again at the next frame.
  void SizeMayHaveChanged() { sizeStale_ = true; }
  // Holds the frames (a save is being replaced and the page reloads) and lets them go on again.
  static void StopFrames();
  static void ResumeFrames();

 private:
  WebHost(std::unique_ptr<Renderer> renderer, std::optional<float> fixedFrameTime, bool waitForAnimationFrames);
  glm::ivec2 DrawableSize();
  void StepFrame();
  static void StepFrameThunk(void* host);

  std::unique_ptr<Renderer> renderer_;
  std::vector<Event> events_;
  std::function<bool()> frame_;
  glm::ivec2 size_{0, 0};
  static constexpr int kSizeCheckFrames = 60;
  bool sizeStale_ = false;
  int framesSinceSize_ = 0;
  double lastFrame_ = 0;  // milliseconds, from emscripten_get_now
  std::optional<float> fixedFrameTime_;
  bool waitForAnimationFrames_ = true;
  bool focused_ = true;
  bool stopped_ = false;
  static WebHost* current_;
};

}  // namespace gf
