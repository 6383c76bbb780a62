// A host for whole-game tests in one process: frames of 1/60 s, no window, focus changes and
// a tap queued by the test and delivered by the next frames.
#pragma once

#include "platform/Engine.h"
#include "platform/Host.h"
#include "platform/Input.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TestHost : public gf::Host {
 public:
  int framesLeft = 0;
  std::vector<bool> focus;           // focus changes for the next frame
  std::optional<glm::vec2> pressAt;  // a press at these pixels next frame, released after
  bool PollEvents(std::vector<bool>& focusChanges) override {
    focusChanges.insert(focusChanges.end(), focus.begin(), focus.end());
    focus.clear();
    gf::input::BeginFrame();
    DeliverTap();
    return framesLeft-- > 0;
  }
  float FrameTime() override { return 1.0f / 60.0f; }
  void Render() override {}
  bool Screenshot(const std::filesystem::path&) override { return false; }
  std::filesystem::path PrefPath() override { return {}; }
  std::vector<std::string> PreferredLocales() override { return {}; }

  // Runs n frames of engine.
  void Run(gf::Engine& engine, int n) {
    framesLeft = n;
    while (engine.RunFrame()) {
    }
  }

 private:
  void DeliverTap() {
    const gf::input::Contact finger{gf::input::PointerSource::Script, 0};
    if (pressAt) {
      gf::input::PointerDown(finger, *pressAt);
      releaseAt_ = pressAt;
      pressAt.reset();
    } else if (releaseAt_) {
      gf::input::PointerUp(finger, *releaseAt_);
      releaseAt_.reset();
    }
  }
  std::optional<glm::vec2> releaseAt_;
};
