// Eases and behaviours over a fresh game, one frame at a time.
#pragma once

#include "animation/EaseAnimMgr.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/FreshGameTest.h"

class AnimTest : public FreshGameTest {
 protected:
  // One frame of dt seconds: eases, then behaviours.
  static void Frame(float dt) {
    gf::time::BeginFrame(dt);
    EaseAnimMgr::Instance().Update();
    gf::Scene::Get().Update(dt);
  }
};
