// A fresh game for each test: no singletons, an empty scene, game time at 0, an empty store.
#pragma once

#include "frame/Singleton.h"
#include "persistence/LocalSave.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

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
};
