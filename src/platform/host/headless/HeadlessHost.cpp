#include "platform/host/headless/HeadlessHost.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/host/PngFile.h"
#include "platform/host/headless/OffscreenGl.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr float kDefaultDt = 1.0f / 60.0f;

float CheckedDt(float dt) {
  if (std::isfinite(dt) && dt > 0.0f) return dt;
  log::Warn("Headless frame time {0} is not a positive number of seconds; using 1/60", dt);
  return kDefaultDt;
}

std::optional<int64_t> CheckedFrames(std::optional<int64_t> frames) {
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
  return static_cast<int64_t>(std::ceil(*seconds / dt - 1e-4));
}

std::optional<int64_t> EarlierLimit(std::optional<int64_t> a, std::optional<int64_t> b) {
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessHostOptions& options)
    : dt_(CheckedDt(options.dt)),
      size_(CheckedScreenSize(options.size)),
      frameLimit_(EarlierLimit(CheckedFrames(options.frames),
                               FramesForSeconds(options.seconds, dt_))) {
  app::SetScreenSize(size_);
  if (options.wantGl) StartGl();
  if (!renderer_) renderer_ = Renderer::CreateNull();
}

HeadlessHost::~HeadlessHost() = default;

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
  if (frameLimit_ && framesRun_ >= *frameLimit_) return false;
  ++framesRun_;
  return true;
}

void HeadlessHost::Render() { renderer_->Draw(size_); }

bool HeadlessHost::Screenshot(const std::filesystem::path& file) {
  if (!gl_) {
    log::Error("No screenshot {0}: this headless run has no OpenGL context", file.string());
    return false;
  }
  return WriteLastFrame(*renderer_, file);
}

}  // namespace gf
