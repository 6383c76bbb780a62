// The desktop host: an SDL window "Gearfall" with an OpenGL 3.3 core context, drawn at the
// drawable (high-DPI) size. It applies the game's device settings (screen awake, vertical sync,
// frame rate) whenever they change and reports focus changes and quitting to the frame loop.
// A run may be limited to so many frames or so many seconds of real time, then it quits as if
// the window were closed.
#pragma once

#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/audio/Audio.h"
#include "platform/host/ScreenSize.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace gf {

class Renderer;
class SdlGlWindow;

struct SdlGlHostOptions {
  glm::ivec2 windowSize = kDefaultScreenSize;  // in screen coordinates, not pixels
  std::optional<int64_t> frames{};             // stop after this many frames
  std::optional<double> seconds{};             // stop once this much real time has passed
};

class SdlGlHost final : public Host {
 public:
  // nullptr (and an error line) when SDL or OpenGL cannot start, e.g. without a display.
  static std::unique_ptr<SdlGlHost> Create(const SdlGlHostOptions& options = {});
  ~SdlGlHost() override;

  bool PollEvents(std::vector<bool>& focusChanges) override;
  float FrameTime() override;
  void Render() override;
  bool Screenshot(const std::filesystem::path& file) override;
  std::filesystem::path PrefPath() override { return DevicePrefPath(); }
  std::vector<std::string> PreferredLocales() override;

  // The desktop's folder for the save, without a window (the save commands use it too).
  static std::filesystem::path DevicePrefPath();

 private:
  SdlGlHost(std::unique_ptr<SdlGlWindow> window, std::unique_ptr<Renderer> renderer,
            const SdlGlHostOptions& options);
  bool RunLimitReached() const;
  void ApplySettings();
  void ApplySwapInterval(int vSyncCount);
  void ReportFocus(bool focus, std::vector<bool>& focusChanges);
  void WaitForTargetFrameRate();

  // Declared before the renderer, so the renderer goes while its context is still current.
  std::unique_ptr<SdlGlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  // Only the window plays sound; it closes before the window shuts SDL down.
  audio::Device audio_;
  app::Settings applied_;
  bool settingsApplied_ = false;
  int swapInterval_ = 0;  // what the driver accepted
  bool focused_ = true;
  uint64_t lastFrame_ = 0;   // performance counter at the previous FrameTime
  uint64_t lastSwap_ = 0;    // performance counter after the previous swap
  uint64_t started_ = 0;     // performance counter when the host was made
  std::optional<int64_t> frameLimit_;
  std::optional<double> secondsLimit_;
  int64_t framesRun_ = 0;
};

}  // namespace gf
