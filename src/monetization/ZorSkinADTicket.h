// Advert tickets: a bought stock of skips, each paying a rewarded advert's reward without
// showing the advert. Saved under "SkinADTime_SAVE_KEY"; every change sends ADTicketChange.
#pragma once

#include <cstdint>
#include <string_view>

class ZorSkinADTicket {
 public:
  static constexpr std::string_view SkinADTime_SAVE_KEY = "SkinADTime_SAVE_KEY";

  void InitSkinADTime();
  int32_t SkinADTime() const { return _SkinADTime; }
  // Stores, sends ADTicketChange and saves.
  void SetSkinADTime(int32_t value);
  void GetCard(int32_t num) { SetSkinADTime(_SkinADTime + num); }
  void UseOne();
  bool CanSkipAD() const { return _SkinADTime > 0; }

 private:
  int32_t _SkinADTime = 0;
};
