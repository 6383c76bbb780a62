// The gear board of GearTest with the real store and purchase counter in place of the fake one,
// and a fixed seed for the offer draws.
#pragma once

#include "GearTest.h"

#include "economy/CurrencyMgr.h"
#include "gears/GearStoneBuyTimeMgr.h"
#include "gears/GearStoneMgr.h"
#include "persistence/JsonRecord.h"
#include "platform/Random.h"

class StoreTest : public GearTest {
 protected:
  void SetUp() override {
    GearTest::SetUp();
    gf::random::Seed(11);
    GearStoneMgr::Instance().InitMsg();
    GearStoneBuyTimeMgr::Instance().InitMsg();
  }

  static GearStoneMgr& Store() { return GearStoneMgr::Instance(); }
  static void SetCash(double cash) { CurrencyMgr::Instance().SetGold(cash); }
  static void SaveOffer(int slot, GearType type, int32_t lv, double price, int world = 0) {
    SaveRecord(GearStoneMgr::GetGearStoneItem_SAVE_KEY(world, slot),
               GearInfoWithPrice{type, lv, price});
  }
  // The board's purchase of the offer in slot dropped on cell.
  static bool BuyOnto(int slot, CellIndex cell) {
    return Board().OnEndDrag(slot, cell, GearPosMgr::Instance().Index2Pos(cell));
  }
};
