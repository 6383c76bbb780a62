// A fresh game for each test: no singletons, an empty scene, game time at 0, an empty store.
#pragma once

#include "frame/Singleton.h"
#include "persistence/LocalSave.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <memory>

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    Fresh();
    gf::SetClock(nullptr);
  }
  static void Fresh() {
    ResetAllSingletons();
    gf::Scene::Get().Reset();
    gf::time::Reset();
    gf::KeyValueStore::Get().OpenInMemory();
  }
  // Replaces the wall clock for this test; TearDown puts the system clock back.
  gf::FakeClock& UseFakeClock() {
    auto clock = std::make_unique<gf::FakeClock>();
    clock_ = clock.get();
    gf::SetClock(std::move(clock));
    return *clock_;
  }

  gf::FakeClock* clock_ = nullptr;
};
