// A fresh game with the tower of the current world on screen: stand-in templates, a fresh
// physics world, cylinder positions and views set up, and helpers to run frames.
#pragma once

#include "TowerStandIns.h"
#include "TowerTest.h"

#include "economy/CurrencyMgr.h"
#include "frame/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "tower/BallViewMgr.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/TowerComponents.h"
#include "world/WorldComponents.h"

class TowerViewTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    RegisterWorldComponents();
    RegisterTowerComponents();
    towerstandins::Register();
    ObjectPool::Instance().Init();
  }
  static void StartTower(int world = 0) {
    SetWorld(world);
    CylinderPosMgr::Instance().SetUp();
    CylinderViewMgr::Instance().SetUp();
  }
  static BallViewMgr& Balls() { return BallViewMgr::Instance(); }
  static CylinderViewMgr& Views() { return CylinderViewMgr::Instance(); }
  static double Cash() { return CurrencyMgr::Instance().Gold(); }
  // Tops the tower up to live balls, spread over its width and the three depths balls travel
  // at; dropped counts every ball added. One level, so that every drop finds the model of a
  // ball that fell out.
  static void KeepBallsLive(int live, int& dropped) {
    while (Balls().BallNum() < live) {
      const float x = -4.0f + 8.0f * static_cast<float>(dropped % 97) / 96.0f;
      const float z = (dropped % 3 == 0) ? -1.1f : (dropped % 3 == 1 ? -0.7f : 0.0f);
      Balls().AddBall({x, 2.0f, z}, 3);
      ++dropped;
    }
  }
  // What the shown cylinders counted: contacts, and the cash they paid.
  static int64_t Contacts() {
    int64_t sum = 0;
    for (const auto& view : Views().CylinderViews()) sum += view->Contacts();
    return sum;
  }
  static double ContactPaid() {
    double sum = 0.0;
    for (const auto& view : Views().CylinderViews()) sum += view->ContactPaid();
    return sum;
  }
  // One game frame of dt: physics steps with their contacts, balls, then behaviours.
  static void Frame(float dt = gf::PhysicsWorld::kFixedStep) {
    gf::time::BeginFrame(dt);
    gf::PhysicsWorld::Get().Simulate(dt);
    Balls().Update();
    gf::Scene::Get().Update(dt);
  }
};
