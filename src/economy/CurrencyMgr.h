// The cash wallets, one per world index. Every operation acts on the wallet of the current
// world, made (and loaded from the save) the first time cash is touched there. Nothing checks
// affordability: a seller tests Gold() >= price itself before it calls MinusCoin(price).
#pragma once

#include "economy/CurrencyInfo.h"
#include "frame/Singleton.h"

#include <cstdint>
#include <map>

class CurrencyMgr : public Singleton<CurrencyMgr> {
 public:
  static constexpr double MulRate = 3.0;

  double Gold();
  // Rounded half to even, saved and announced with GoldChange.
  void SetGold(double value);

  // Makes the wallet of WorldIndex if it does not exist yet.
  void CheckExpend(int32_t WorldIndex);

  // A negative value is applied too, after the warning "错误使用".
  void AddCoin(double value);
  void AddCoinReword(double value) { AddCoin(value); }
  void JustAddCoin(double value) { SetGold(Gold() + value); }
  void MinusCoin(double value) { SetGold(Gold() - value); }
  // Diamonds are not in use: logs an error and changes nothing.
  void AddDiamond(double value);
  // Writes every changed balance to the save: once a frame at its end, and before the store is
  // flushed.
  void SaveChanged();

  std::map<int32_t, CurrencyInfo> infoDic;

 private:
  CurrencyInfo& CurWallet();
};
