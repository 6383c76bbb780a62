// What the board needs of the gear store to complete a purchase: the record offered in a slot
// (after the purchase that very record is the board gear), its price now, and the purchase
// itself. The store registers itself with GearMgr::SetGearStore.
#pragma once

#include "gears/GearInfo.h"

#include <cstdint>
#include <memory>

class GearStore {
 public:
  virtual ~GearStore() = default;

  // nullptr for a slot that holds no offer.
  virtual std::shared_ptr<GearInfo> GetStoneGear(int32_t index) = 0;
  virtual double GetStonePrice(int32_t index) = 0;
  // The offer was placed or merged on the board: take Price and refill the slot.
  virtual void BuyGear(int32_t index, double Price) = 0;
};
