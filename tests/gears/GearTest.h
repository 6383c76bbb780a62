// A fresh game for each gear test: empty store and scene, the shipped board layout, stand-in
// gear models, and a store with one offer.
#pragma once

#include "GearStandIns.h"

#include "frame/ObjectPool.h"
#include "gears/GearMgr.h"
#include "gears/GearPosMgr.h"
#include "gears/GearStore.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/Time.h"
#include "support/FreshGameTest.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

// Offers one gear; each purchase replaces it with a copy of the same kind.
class FakeGearStore final : public GearStore {
 public:
  std::shared_ptr<GearInfo> offer;
  double price = 25.0;
  int bought = 0;
  double paid = 0.0;

  void Offer(GearType type, int32_t lv) { offer = std::make_shared<GearInfo>(type, lv); }
  std::shared_ptr<GearInfo> GetStoneGear(int32_t) override { return offer; }
  double GetStonePrice(int32_t) override { return price; }
  void BuyGear(int32_t, double Price) override {
    ++bought;
    paid += Price;
    Offer(offer->GearType, offer->LV);
  }
};

class GearTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RegisterWorldComponents();
    gearstandins::Register();
    ObjectPool::Instance().Init();
    GearPosMgr::Instance().Init();
    GearWorldInfoMgr::Instance().Init();
    GearMgr::Instance().SetGearStore(&store);
  }

  static GearWorldInfo& World() { return GearWorldInfoMgr::Instance().GetCurWorldInfo(); }
  static GearMgr& Board() { return GearMgr::Instance(); }
  static void OpenAreas(int32_t count) {
    for (int i = 0; i < count; ++i) World().UnlockArea();
  }
  // A saved gear, before the board is set up.
  static void Saved(GearType type, int32_t lv, CellIndex cell) {
    auto info = std::make_shared<GearInfo>(type, lv);
    info->SetNewPosIndex(cell);
    World().AddGearInfo(info);
  }
  // A gear placed on the running board.
  static BaseGearView* Place(GearType type, int32_t lv, CellIndex cell) {
    return Board().CreatGearView(std::make_shared<GearInfo>(type, lv), cell,
                                 GearPosMgr::Instance().Index2Pos(cell));
  }
  static void Frame(float dt = 1.0f / 60.0f) {
    gf::time::BeginFrame(dt);
    Board().Update();
  }
  // Runs frames until the start gear engages cell (at most one turn).
  static void RunUntilDriving(CellIndex cell) {
    for (int i = 0; i < 400 && !Board().CurIsLinkWithRotate(cell); ++i) Frame();
  }
  // The saved board as a fresh load from the store reads it.
  static GearWorldInfo Reloaded() { return GearWorldInfo(World().WorldIndex); }

  FakeGearStore store;
};
