/*
 * Runs the game without a window, at a fixed time per frame, and ends it after a frame limit
 * worked out once at construction. The constructor checks the options, merges the frame and time
 * limits into one count, and picks a real or null renderer. PollEvents then numbers each frame it
 * lets through, and Render compares that number with the limit to decide whether the frame is
 * really drawn. Screenshot uses the same number to see whether the picture is out of date.
 */
#include "platform/host/headless/HeadlessHost.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/host/PngFile.h"
#include "platform/host/headless/OffscreenGl.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace gf {
namespace {

constexpr float kDefaultDt = 1.0f / 60.0f;

// NaN, infinity, zero and negative values all fall back to 1/60, so FramesForSeconds can divide by
// the result.
float CheckedDt(float dt) {
  if (std::isfinite(dt) && dt > 0.0f) return dt;
  log::Warn("Headless frame time {0} is not a positive number of seconds; using 1/60", dt);
  return kDefaultDt;
}

std::optional<int64_t> CheckedFrames(std::optional<int64_t> frames) {
  // Zero is kept as a real limit: the first PollEvents then returns false.
  if (frames && *frames < 0) {
    log::Warn("Headless frame count {0} is negative; running without a frame limit", *frames);
    return std::nullopt;
  }
  return frames;
}

// Frames whose game time reaches the given seconds; a hair of slack so 1 s at 1/60 is 60 frames.
std::optional<int64_t> FramesForSeconds(std::optional<double> seconds, float dt) {
  if (!seconds) return std::nullopt;
  if (!std::isfinite(*seconds) || *seconds < 0.0) {
    log::Warn("Headless run time {0} s is not a valid duration; running without a time limit",
              *seconds);
    return std::nullopt;
  }
  // A part frame counts as a whole one: 0.11 s at 1/60 is 6.6, so 7 frames. For 0 s the slack
  // gives ceil(-0.0001), which is 0 frames.
  const double frames = std::ceil(*seconds / dt - 1e-4);
  // Beyond int64's range the cast is undefined; such a run is as good as endless.
  if (frames >= 9.2e18) return std::nullopt;
  return static_cast<int64_t>(frames);
}

std::optional<int64_t> EarlierLimit(std::optional<int64_t> a, std::optional<int64_t> b) {
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Drops the encoding and modifier ("de_DE.UTF-8@euro" → "de_DE"); "C" and "POSIX" are no language.
std::string LocaleOf(std::string_view text) {
  const std::string locale(text.substr(0, text.find_first_of(".@")));
  return locale == "C" || locale == "POSIX" ? std::string() : locale;
}

}  // namespace

std::filesystem::path EnvironmentPrefPath() {
  std::filesystem::path base(Variable("XDG_DATA_HOME"));
  if (base.empty()) {
    if (Variable("HOME").empty()) return {};
    base = std::filesystem::path(Variable("HOME")) / ".local" / "share";
  }
  return base / "Gearfall" / "Gearfall" / "";
}

std::vector<std::string> EnvironmentLocales() {
  std::vector<std::string> locales;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is set decides, even when it names no language: LC_ALL=C hides LANG,
    // though LANGUAGE is still read below.
    if (Variable(name).empty()) continue;
    if (std::string first = LocaleOf(Variable(name)); !first.empty()) locales.push_back(first);
    break;
  }
  std::string_view list = Variable("LANGUAGE");
  while (!list.empty()) {
    // For "ja_JP:fr" the first pass takes 5 characters and drops 6. In the second there is no
    // colon, so both the entry and the removal are clamped to the 2 characters left, which ends
    // the loop.
    const size_t colon = std::min(list.find(':'), list.size());
    if (std::string entry = LocaleOf(list.substr(0, colon)); !entry.empty()) {
      if (std::find(locales.begin(), locales.end(), entry) == locales.end()) locales.push_back(entry);
    }
    list.remove_prefix(std::min(colon + 1, list.size()));
  }
  return locales;
}

HeadlessHost::HeadlessHost(const HeadlessHostOptions& options)
    : dt_(CheckedDt(options.dt)),
      size_(CheckedScreenSize(options.size)),
      frameLimit_(EarlierLimit(CheckedFrames(options.frames),
                               FramesForSeconds(options.seconds, dt_))),
      prefPath_(options.prefPath.empty() ? EnvironmentPrefPath() : options.prefPath),
      locales_(options.locales ? *options.locales : EnvironmentLocales()),
      drawFrom_(options.drawFrom) {
  app::SetScreenSize(size_);
  if (options.wantGl) StartGl();
  if (!renderer_) renderer_ = Renderer::CreateNull();
  skipped_ = Renderer::CreateNull();
}

HeadlessHost::~HeadlessHost() = default;

// Leaves gl_ and renderer_ either both set or both empty, so a non-null gl_ means the renderer
// really draws.
void HeadlessHost::StartGl() {
  gl_ = OffscreenGl::Create(size_);
  if (gl_) renderer_ = Renderer::CreateGl();
  if (!renderer_) {
    log::Warn("Headless run without OpenGL: nothing is drawn and screenshots are unavailable");
    gl_.reset();
  }
}

bool HeadlessHost::PollEvents(std::vector<bool>& /*focusChanges*/) {
  input::BeginFrame();  // no events of its own: only a script presses
  // Tested before counting, so a limit of 3 lets three frames through and the fourth call returns
  // false with framesRun_ still 3.
  if (frameLimit_ && framesRun_ >= *frameLimit_) return false;
  ++framesRun_;
  return true;
}

std::filesystem::path HeadlessHost::PrefPath() {
  if (prefPath_.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(prefPath_, ec);
  if (ec) {
    log::Error("cannot create the save folder {0}: {1}", prefPath_.string(), ec.message());
    return {};
  }
  return prefPath_;
}

void HeadlessHost::Render() {
  // Nothing shows a headless frame but the screenshot of the last one; the others only keep the
  // camera's projection matched to the screen, as a null renderer does.
  const bool last = frameLimit_ && framesRun_ >= *frameLimit_;
  // framesRun_ is already 1 during the first frame, so drawFrom counts from zero: 10 starts
  // drawing at the eleventh frame. Without a frame limit no frame is known to be the last.
  if (gl_ && !last && !(drawFrom_ && framesRun_ > *drawFrom_)) {
    skipped_->Draw(size_);
    return;
  }
  renderer_->Draw(size_);
  drawnFrame_ = framesRun_;
}

bool HeadlessHost::Screenshot(const std::filesystem::path& file) {
  if (!gl_) {
    log::Error("No screenshot {0}: this headless run has no OpenGL context", file.string());
    return false;
  }
  if (framesRun_ > 0 && drawnFrame_ != framesRun_) renderer_->Draw(size_);  // the run ended early
  return WriteLastFrame(*renderer_, file);
}

}  // namespace gf
