/*
 * Turns purchase messages into a saved count for the current world and serves that count, shifted
 * by level, to the price code. Reads and increments both go through Count, which loads an entry
 * from the save once and then keeps it in HasBuyTime. InitMsg and ClearMsg name the same handler,
 * so the second undoes the first.
 */
#include "gears/GearStoneBuyTimeMgr.h"

#include "frame/Send.h"
#include "gears/GearWorldInfoMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <limits>

void GearStoneBuyTimeMgr::InitMsg() {
  Send::RegisterMsg(SendType::HasBuyOne, BroadcastCallBack::Of<&GearStoneBuyTimeMgr::OnHasBuyOne>(this));
}

void GearStoneBuyTimeMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::HasBuyOne,
                      BroadcastCallBack::Of<&GearStoneBuyTimeMgr::OnHasBuyOne>(this));
}

// Twelve purchases read as 12 at level 1, but as 12 − (3·2 + 7) = −1 at level 2. The stored count
// stays 12.
int32_t GearStoneBuyTimeMgr::GetHasBuyTime(int32_t world, int32_t lv, GearType gearType) {
  return Count(world, gearType) - OffsetBuyTime(lv);
}

void GearStoneBuyTimeMgr::AddHasBuyTime(int32_t world, GearType gearType) {
  int32_t& count = Count(world, gearType);
  // A count at the top of its range (a damaged save) stays there.
  if (count < std::numeric_limits<int32_t>::max()) ++count;
  LocalSave::SetInt(GetBuyTime_SAVE_KEY(world, gearType), count);
}

std::string GearStoneBuyTimeMgr::GetBuyTime_SAVE_KEY(int32_t world, GearType gearType) {
  return fmt::format(fmt::runtime(BuyTime_SAVE_KEY), world, gf::EnumName(gearType));
}

void GearStoneBuyTimeMgr::OnHasBuyOne(const MsgArgs&) {
  AddHasBuyTime(GearWorldInfoMgr::Instance().CurWorldIndex());
}

int32_t& GearStoneBuyTimeMgr::Count(int32_t world, GearType gearType) {
  auto& counts = HasBuyTime[world];
  auto it = counts.find(gearType);
  if (it != counts.end()) return it->second;
  const std::string key = GetBuyTime_SAVE_KEY(world, gearType);
  int32_t saved = LocalSave::GetInt(key, 0);
  // The correction is made in memory only; the save keeps the negative number until the next
  // purchase writes the count.
  if (saved < 0) {
    gf::log::Warn("{0}: saved purchase count {1} read as 0", key, saved);
    saved = 0;
  }
  return counts.emplace(gearType, saved).first->second;
}
