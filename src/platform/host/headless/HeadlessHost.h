// The host without a window: a fixed frame time, a run of so many frames or game seconds (or
// until the game quits), then the same quit path as a closed window. Tests, benchmarks and
// balance runs use it; with wantGl it draws offscreen so a run can end with a screenshot. Only
// the frames the picture needs are drawn (the last one) unless drawFrom asks for more.
#pragma once

#include "platform/Host.h"
#include "platform/host/ScreenSize.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gf {

class OffscreenGl;
class Renderer;

struct HeadlessHostOptions {
  float dt = 1.0f / 60.0f;               // seconds per frame; must be positive
  std::optional<int64_t> frames{};       // stop after this many frames
  std::optional<double> seconds{};       // stop once this much game time has run
  bool wantGl = false;                   // draw offscreen with OpenGL (for screenshots)
  std::optional<int64_t> drawFrom{};     // with GL: draw every frame from this one on, not only the last
  glm::ivec2 size = kDefaultScreenSize;  // drawable size in pixels
  std::filesystem::path prefPath{};      // empty: EnvironmentPrefPath()
  std::optional<std::vector<std::string>> locales{};  // unset: EnvironmentLocales()
};

// The save folder a Linux desktop uses: $XDG_DATA_HOME (else ~/.local/share) + "/Gearfall/Gearfall/";
// empty when neither variable is set.
std::filesystem::path EnvironmentPrefPath();
// The locales of the environment, as a Linux desktop reads them: the first of LC_ALL,
// LC_MESSAGES and LANG, then each entry of LANGUAGE ("ja_JP:fr"); "C" and "POSIX" name none.
std::vector<std::string> EnvironmentLocales();

class HeadlessHost final : public Host {
 public:
  // Never fails: without an OpenGL context it draws nothing (and says so).
  explicit HeadlessHost(const HeadlessHostOptions& options = {});
  ~HeadlessHost() override;

  bool PollEvents(std::vector<bool>& focusChanges) override;
  float FrameTime() override { return dt_; }
  void Render() override;
  bool Screenshot(const std::filesystem::path& file) override;
  // The option's folder, created if needed; empty (and a log line) when it cannot be made.
  std::filesystem::path PrefPath() override;
  std::vector<std::string> PreferredLocales() override { return locales_; }

  // Frames let through PollEvents so far.
  int64_t framesRun() const { return framesRun_; }
  bool hasGl() const { return gl_ != nullptr; }

 private:
  void StartGl();

  float dt_;
  glm::ivec2 size_;
  std::optional<int64_t> frameLimit_;
  std::filesystem::path prefPath_;
  std::vector<std::string> locales_;
  int64_t framesRun_ = 0;
  std::optional<int64_t> drawFrom_;
  // The frame last drawn, so that a screenshot draws the final frame if the run ended early.
  int64_t drawnFrame_ = -1;
  // Declared before the renderer, so the renderer goes while its context is still current.
  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<Renderer> renderer_;
  // Stands in for frames that are not drawn.
  std::unique_ptr<Renderer> skipped_;
};

}  // namespace gf
