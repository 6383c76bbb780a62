// The frame loop. Each frame, in this order: host events (focus changes reach the components),
// scripted input, the fixed physics steps with their contact callbacks, per-frame updates
// (components in order of creation, so the entry behaviour runs first), resumed routines, tweens,
// drawing, then the end-of-frame calls. Frame time is clamped to 1/3 s.
#pragma once

#include "platform/Host.h"

#include <vector>

namespace gf {

class Engine {
 public:
  // Hands the host's preferred locales to app::PreferredLocales.
  explicit Engine(Host& host);

  // Runs frames until the host or the game asks to quit, then runs the quit hooks once.
  void Run();
  // One frame; false once quitting has been asked for.
  bool RunFrame();
  // The quit hooks of every component (the game saves there).
  void Quit();
  // After the last frame and its quit hooks, in this order: every scene object is destroyed
  // (their hooks still find the registries and managers they call), then the store writes what
  // is pending and closes. Only then may static destruction free the logger and the registries.
  static void Shutdown();

 private:
  Host& host_;
  std::vector<bool> focusChanges_;
  bool quitDone_ = false;
};

}  // namespace gf
