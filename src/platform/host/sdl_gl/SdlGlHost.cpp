/*
 * Runs the game in an SDL window drawn with OpenGL. PollEvents opens each frame: it checks the run
 * limits, applies changed settings, then turns SDL events into pointer input, focus changes or the
 * end of the run. Render draws, swaps and, without vertical sync, sleeps to hold the target frame
 * rate. Times come from SDL's performance counter, with separate marks for the frame time, the
 * frame cap and the run limit.
 */
#include "platform/host/sdl_gl/SdlGlHost.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/host/PngFile.h"
#include "platform/host/sdl_gl/SdlGlWindow.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <glm/common.hpp>

namespace gf {
namespace {

// The ticks are subtracted as integers, which keeps small differences exact. They are unsigned, so
// from must not be later than to.
double SecondsBetween(uint64_t from, uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Mouse events SDL makes up from touches (and touches from the mouse) are left out, so one
// finger never counts twice; only the primary button presses.
void FeedPointer(const SDL_Event& event, glm::vec2 windowToPixels, glm::vec2 drawable) {
  // The mouse is a single contact with id 0, while each finger below keeps SDL's id, so several
  // fingers can be followed at once.
  const input::Contact mouse{input::PointerSource::Mouse, 0};
  // SDL gives the mouse in window units, which can be larger than pixels: with a 540 wide window
  // and a 1080 wide drawable, x = 100 becomes 200.
  const auto mousePixels = [&](int x, int y) { return glm::vec2(x, y) * windowToPixels; };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      input::PointerMove(mouse, mousePixels(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONDOWN) input::PointerDown(mouse, mousePixels(b.x, b.y));
      if (event.type == SDL_MOUSEBUTTONUP) input::PointerUp(mouse, mousePixels(b.x, b.y));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      const input::Contact finger{input::PointerSource::Touch, f.fingerId};
      const glm::vec2 at = glm::vec2(f.x, f.y) * drawable;  // SDL gives 0..1 of the window
      if (event.type == SDL_FINGERDOWN) input::PointerDown(finger, at);
      if (event.type == SDL_FINGERUP) input::PointerUp(finger, at);
      if (event.type == SDL_FINGERMOTION) input::PointerMove(finger, at);
      return;
    }
    default:
      return;
  }
}

}  // namespace

// The window comes first because the renderer needs its OpenGL context. If the renderer fails, the
// window is destroyed on return.
std::unique_ptr<SdlGlHost> SdlGlHost::Create(const SdlGlHostOptions& options) {
  auto window = SdlGlWindow::Create("Gearfall", CheckedScreenSize(options.windowSize), true);
  if (!window) return nullptr;
  auto renderer = Renderer::CreateGl();
  if (!renderer) {
    log::Error("Cannot draw in the window: the OpenGL renderer did not start");
    return nullptr;
  }
  return std::unique_ptr<SdlGlHost>(new SdlGlHost(std::move(window), std::move(renderer), options));
}

std::filesystem::path SdlGlHost::DevicePrefPath() {
  char* path = SDL_GetPrefPath("Gearfall", "Gearfall");
  if (path == nullptr) return {};
  // SDL allocated the string, so it is copied before being freed.
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

std::vector<std::string> SdlGlHost::PreferredLocales() {
  std::vector<std::string> result;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL ends the list with an entry without a language and returns null when it has no list; both
  // end the loop. Language "de" with country "DE" becomes "de_DE", and without a country it stays
  // "de".
  for (const SDL_Locale* l = locales; l != nullptr && l->language != nullptr; ++l) {
    result.emplace_back(l->language);
    if (l->country != nullptr) result.back() += std::string("_") + l->country;
  }
  SDL_free(locales);
  return result;
}

SdlGlHost::SdlGlHost(std::unique_ptr<SdlGlWindow> window, std::unique_ptr<Renderer> renderer,
                     const SdlGlHostOptions& options)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      frameLimit_(options.frames),
      secondsLimit_(options.seconds) {
  app::SetScreenSize(window_->DrawableSize());
  ApplySettings();
  // The three marks start together after the set-up above, so its duration counts neither in the
  // first frame time nor towards the run limit.
  lastFrame_ = SDL_GetPerformanceCounter();
  lastSwap_ = lastFrame_;
  started_ = lastFrame_;
}

// The time limit is in real seconds since construction. When both limits are set, the one reached
// first ends the run; with neither, the result is false.
bool SdlGlHost::RunLimitReached() const {
  if (frameLimit_ && framesRun_ >= *frameLimit_) return true;
  return secondsLimit_ && SecondsBetween(started_, SDL_GetPerformanceCounter()) >= *secondsLimit_;
}

SdlGlHost::~SdlGlHost() = default;

bool SdlGlHost::PollEvents(std::vector<bool>& focusChanges) {
  // Tested before the frame is counted, so a limit of 100 lets 100 calls through; the next one
  // returns without reading events.
  if (RunLimitReached()) return false;
  ++framesRun_;
  ApplySettings();
  input::BeginFrame();
  const glm::vec2 drawable(window_->DrawableSize());
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_->window(), &windowWidth, &windowHeight);
  // The floor of 1 avoids dividing by zero when the window reports no width or height.
  const glm::vec2 windowToPixels = drawable / glm::max(glm::vec2(windowWidth, windowHeight), 1.0f);
  bool goOn = true;
  SDL_Event event;
  // The queue is emptied even after a quit event, so input and focus changes behind it still reach
  // the game.
  while (SDL_PollEvent(&event)) {
    FeedPointer(event, windowToPixels, drawable);
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        goOn = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        ReportFocus(false, focusChanges);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        ReportFocus(true, focusChanges);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ReportFocus(true, focusChanges);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReportFocus(false, focusChanges);
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) goOn = false;
        break;
      default:
        break;
    }
  }
  // Read again because the events just handled may have resized the window.
  app::SetScreenSize(window_->DrawableSize());
  return goOn;
}

// A phone sends several events for one backgrounding; the game hears each change once.
void SdlGlHost::ReportFocus(bool focus, std::vector<bool>& focusChanges) {
  if (focus == focused_) return;
  focused_ = focus;
  focusChanges.push_back(focus);
}

// Each call restarts the measurement, so it belongs once in a frame: a second call would return
// only the time since the first.
float SdlGlHost::FrameTime() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = SecondsBetween(lastFrame_, now);
  lastFrame_ = now;
  return static_cast<float>(seconds);
}

// The sleep comes after the swap, so a finished frame is not held back by it.
void SdlGlHost::Render() {
  renderer_->Draw(window_->DrawableSize());
  window_->Swap();
  WaitForTargetFrameRate();
}

bool SdlGlHost::Screenshot(const std::filesystem::path& file) {
  return WriteLastFrame(*renderer_, file);
}

void SdlGlHost::ApplySettings() {
  const app::Settings& wanted = app::GetSettings();
  // On the first call applied_ does not yet describe SDL's state, so settingsApplied_ forces both
  // settings through; later only a changed one is sent.
  if (!settingsApplied_ || wanted.keepScreenAwake != applied_.keepScreenAwake) {
    if (wanted.keepScreenAwake) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
  if (!settingsApplied_ || wanted.vSyncCount != applied_.vSyncCount) {
    ApplySwapInterval(wanted.vSyncCount);
  }
  // The whole copy matters: WaitForTargetFrameRate takes its rate from applied_.
  applied_ = wanted;
  settingsApplied_ = true;
}

// Tries the exact interval, then adaptive sync, then plain sync every refresh.
void SdlGlHost::ApplySwapInterval(int vSyncCount) {
  const int count = vSyncCount < 0 ? 0 : vSyncCount;
  // In SDL, -1 asks for adaptive sync. A count of 2 tries 2, -1 and 1, while 0 is tried alone,
  // since the others would turn on the sync that the settings turned off.
  const int tries[] = {count, -1, 1};
  const int tryCount = count == 0 ? 1 : 3;
  for (int i = 0; i < tryCount; ++i) {
    if (SDL_GL_SetSwapInterval(tries[i]) == 0) {
      swapInterval_ = tries[i];
      if (tries[i] != count) {
        log::Warn("Vertical sync of {0} refreshes per frame is not available; using {1}", count,
                  tries[i] < 0 ? "adaptive sync" : "one refresh per frame");
      }
      return;
    }
  }
  // With 0 recorded here, the target frame rate takes over the pacing when sync cannot be set.
  swapInterval_ = 0;
  if (count > 0) {
    log::Warn("Vertical sync cannot be set ({0}); frames are not synchronised", SDL_GetError());
  }
}

// Without vertical sync a positive target frame rate caps the frames by sleeping.
void SdlGlHost::WaitForTargetFrameRate() {
  const int rate = applied_.targetFrameRate;
  if (swapInterval_ == 0 && rate > 0) {
    // At a rate of 60 the budget is about 16.67 ms; after 10 ms of work the remaining 6.67 ms are
    // cut to a delay of 6 whole milliseconds. A frame already over budget does not wait.
    const double budget = 1.0 / rate;
    const double spent = SecondsBetween(lastSwap_, SDL_GetPerformanceCounter());
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  // Taken after the sleep, so the next frame's spent time leaves this wait out.
  lastSwap_ = SDL_GetPerformanceCounter();
}

}  // namespace gf
