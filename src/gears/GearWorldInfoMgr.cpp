/*
 * Tracks which world is being played and how many are open, and passes board changes on to the
 * current world's GearWorldInfo, which saves them. Init has to run before the world numbers are
 * used, since both stay 0 until then. Unlocking an area or a world updates and saves the state
 * first and announces it afterwards, so listeners see the new values.
 */
#include "gears/GearWorldInfoMgr.h"

#include "economy/CurrencyMgr.h"
#include "frame/GameStateMgr.h"
#include "frame/Send.h"
#include "gears/Constant.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

int32_t ReadWorld(std::string_view key) {
  const int32_t saved = LocalSave::GetInt(key, 0);
  const int32_t world = std::clamp(saved, 0, GearWorldInfoMgr::MaxWorld);
  if (world != saved) gf::log::Warn("{0}: saved world {1} read as {2}", key, saved, world);
  return world;
}

}  // namespace

void GearWorldInfoMgr::Init() {
  hasUnlockWorld_ = ReadWorld(HasUnlockWorld_SAVE_KEY);
  curWorldIndex_ = ReadWorld(CurWorldIndex_SAVE_KEY);
}

// Stores the value as given; the range is enforced only when Init reads it back.
void GearWorldInfoMgr::SetCurWorldIndex(int32_t value) {
  curWorldIndex_ = value;
  LocalSave::SetInt(CurWorldIndex_SAVE_KEY, value);
}

void GearWorldInfoMgr::SetHasUnlockWorld(int32_t value) {
  hasUnlockWorld_ = value;
  LocalSave::SetInt(HasUnlockWorld_SAVE_KEY, value);
}

// Boards are held by pointer and not removed here, so the returned reference stays good while
// other worlds are loaded.
GearWorldInfo& GearWorldInfoMgr::GetGearWorldInfo(int32_t WorldIndex) {
  auto& slot = GearWorldInfos[WorldIndex];
  if (!slot) slot = std::make_unique<GearWorldInfo>(WorldIndex);
  return *slot;
}

void GearWorldInfoMgr::CurWorldAddGear(std::shared_ptr<GearInfo> gearInfo) {
  GetCurWorldInfo().AddGearInfo(std::move(gearInfo));
}

void GearWorldInfoMgr::RemoveGear(CellIndex RemoveIndex) {
  GetCurWorldInfo().RemoveGearInfo(RemoveIndex);
}

void GearWorldInfoMgr::SaveCurWorld() { GetCurWorldInfo().Save(); }

// At MaxWorld the number stays the same, yet the message is still sent.
void GearWorldInfoMgr::UnlockNextWorld() {
  SetHasUnlockWorld(std::min(HasUnlockWorld() + 1, MaxWorld));
  Send::SendMsg(SendType::WorldUnlock, MsgArgs{HasUnlockWorld()});
}

void GearWorldInfoMgr::CallUnlockArea() {
  GearWorldInfo& world = GetCurWorldInfo();
  if (world.HasUnlockGearArea >= GearWorldInfo::MaxArea) return;  // nothing left to buy
  // The price is that of the area about to open: with 2 open, area 3 is priced, and the message
  // below carries 3.
  const double price = Constant::GetAreaUnlockPrice(world.HasUnlockGearArea + 1);
  CurrencyMgr& cash = CurrencyMgr::Instance();
  if (cash.Gold() < price) return;
  cash.MinusCoin(price);
  world.UnlockArea();
  ZorAdMgr::Instance().ShowInterstitialAD(ADType::WhenAddArea);
  Send::SendMsg(SendType::AreaUnlock, MsgArgs{world.HasUnlockGearArea});
}

// The props' cooldowns are logged by the playing state as it ends, so they are not logged here.
void GearWorldInfoMgr::TurnToWorld(int32_t index) {
  // A step right from world 10 asks for 11 and is clamped to 10, so the switch is still requested,
  // for the same world.
  GameStateMgr::Instance().SwitchToWorld(std::clamp(index, 0, MaxWorld));
}
