// The tower of world 0 on screen with the real prop models and the prop table, the prop
// manager listening to contacts, and helpers to place props, touch cylinders and run frames.
#pragma once

#include "tower/TowerViewTest.h"

#include "frame/Send.h"
#include "persistence/RefProp.h"
#include "platform/Routine.h"
#include "platform/tween/TweenRunner.h"
#include "props/PropMgr.h"
#include "props/PropModels.h"
#include "props/PropViewMgr.h"
#include "tower/CylinderView.h"

#include <vector>

class PropTest : public TowerViewTest {
 protected:
  void SetUp() override {
    TowerViewTest::SetUp();
    RegisterPropModels();
    FillPropTable();
    PropMgr::Instance().Init();
    adds.clear();
    removes.clear();
    Send::RegisterMsg(SendType::PropAdd, BroadcastCallBack::Of<&OnAdd>());
    Send::RegisterMsg(SendType::PropRemove, BroadcastCallBack::Of<&OnRemove>());
    StartTower();
    PropViewMgr::Instance().SetUp();
  }
  void TearDown() override {
    PropViewMgr::Instance().SetOff();
    RefProp::cacheMap.clear();
    TowerViewTest::TearDown();
  }
  // One row per type, Index 1 … 8 in type order.
  static void FillPropTable() {
    RefProp::cacheMap.clear();
    for (int i = 0; i < 8; ++i) {
      RefProp row;
      row.Index = i + 1;
      row.ItemType = static_cast<PropType>(i);
      row.UsedTip = "tip";
      RefProp::cacheMap.Put(row.Index, row);
    }
  }
  static PropViewMgr& Props() { return PropViewMgr::Instance(); }
  static BasePropView* Use(PropType type, int order) { return PropMgr::Instance().UseProp(type, order); }
  static CylinderView& Cylinder(int order) { return *Views().CylinderViews()[static_cast<size_t>(order)]; }
  // A ball of level lv touching cylinder order once (it is paid, then the props hear of it).
  static BallView* Touch(int order, int lv = 3) {
    BallView* ball = Balls().AddBall(Cylinder(order).trans()->position() + glm::vec3(0.0f, 0.3f, -1.1f), lv);
    Cylinder(order).BeBallCollider(*ball);
    return ball;
  }
  // Frames of dt without physics: balls, props, behaviours and tweens stand still otherwise.
  static void PropFrames(float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
      gf::time::BeginFrame(dt);
      Balls().Update();
      Props().Update();
      gf::Scene::Get().Update(dt);
      gf::RoutineHost::StepAll();
      gf::TweenRunner::Get().Step(dt);
    }
  }

  static inline std::vector<std::pair<int, PropType>> adds;
  static inline std::vector<int> removes;

 private:
  static void OnAdd(const MsgArgs& objs) { adds.emplace_back(objs[0].As<int>(), objs[1].As<PropType>()); }
  static void OnRemove(const MsgArgs& objs) { removes.push_back(objs[0].As<int>()); }
};
