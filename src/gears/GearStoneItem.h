// One store offer: a gear record not yet on the board (after the purchase this very record is
// the board gear) and the price fixed when the offer was made, loaded or re-levelled.
//
// The price follows the gear price curve at the world's purchase count, but is never below
// what the machine earns in a level-dependent number of seconds (PriceLimit, a share of one
// flying reward); an offer the curve prices above both that floor and the cash is cut to it.
#pragma once

#include "gears/GearInfo.h"
#include "gears/GearInfoWithPrice.h"

#include <cstdint>
#include <memory>

class GearStoneItem {
 public:
  // Priced now.
  explicit GearStoneItem(std::shared_ptr<::GearInfo> gearInfo);
  // With the saved price.
  explicit GearStoneItem(const GearInfoWithPrice& saved);

  const std::shared_ptr<::GearInfo>& GearInfo() const { return gearInfo; }
  ::GearType GeatType() const { return gearInfo->GearType; }
  int32_t LV() const { return gearInfo->LV; }
  double RealPrice() const { return price; }
  // What the player pays now: nothing while the current world's board holds no gear.
  double Price() const;
  GearInfoWithPrice ToSaved() const { return {GeatType(), LV(), price}; }

  // New level, new price.
  void ForceSetLV(int32_t lv);
  static double GetPrice(int32_t lv, ::GearType gearType);

 private:
  std::shared_ptr<::GearInfo> gearInfo;
  double price = 0.0;
};
