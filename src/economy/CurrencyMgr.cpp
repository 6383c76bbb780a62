/*
 * Routes each cash operation through CurWallet, which looks up the current world index on every
 * call, so a world switch takes effect at once.
 */
#include "economy/CurrencyMgr.h"

#include "gears/GearWorldInfoMgr.h"
#include "platform/Log.h"

double CurrencyMgr::Gold() { return CurWallet().Gold(); }

// The wallet rounds.
void CurrencyMgr::SetGold(double value) { CurWallet().SetGold(value); }

void CurrencyMgr::SaveChanged() {
  for (auto& [world, wallet] : infoDic) wallet.Save();
}

// try_emplace builds the wallet, and so reads the save, only when the index is absent.
void CurrencyMgr::CheckExpend(int32_t WorldIndex) { infoDic.try_emplace(WorldIndex, WorldIndex); }

void CurrencyMgr::AddCoin(double value) {
  if (value < 0.0) gf::log::Warn("错误使用");
  SetGold(Gold() + value);
}

void CurrencyMgr::AddDiamond(double) { gf::log::Error("当前没有使用钻石"); }

CurrencyInfo& CurrencyMgr::CurWallet() {
  const int32_t world = GearWorldInfoMgr::Instance().CurWorldIndex();
  CheckExpend(world);
  return infoDic.at(world);
}
