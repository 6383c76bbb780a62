// A fresh game for each test: no singletons, an empty scene, game time at 0.
#pragma once

#include "animation/EaseAnimMgr.h"
#include "frame/Singleton.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { Fresh(); }
  static void Fresh() {
    ResetAllSingletons();
    gf::Scene::Get().Reset();
    gf::time::Reset();
  }
  // One frame of dt seconds: eases, then behaviours.
  static void Frame(float dt) {
    gf::time::BeginFrame(dt);
    EaseAnimMgr::Instance().Update();
    gf::Scene::Get().Update(dt);
  }
};
