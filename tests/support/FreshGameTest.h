// The fixture every test that touches process state starts from: a fresh game before the test
// and again after it (no scene, no managers, game time 0, an empty store in memory, the default
// seed). Fixtures that need more build it in their own SetUp after calling this one's.
#pragma once

#include "frame/Singleton.h"
#include "persistence/LocalSave.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>

class FreshGameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessState(); }
  void TearDown() override { ResetProcessState(); }

  // Replaces the wall clock for this test; the reset after it puts the system clock back.
  gf::FakeClock& UseFakeClock() {
    auto clock = std::make_unique<gf::FakeClock>();
    clock_ = clock.get();
    gf::SetClock(std::move(clock));
    return *clock_;
  }

  gf::FakeClock* clock_ = nullptr;  // the clock UseFakeClock set
};
