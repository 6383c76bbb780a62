// The gear store: three offers per world, each a gear of a random type at the level of that
// type's upgrade grade, with a price fixed when the offer is made. Buying a slot refills it
// with a new offer and announces SendType::HasBuyOne [slot, the bought GearStoneItem*]; the
// bought item lives only for that message. An upgrade re-levels and re-prices the standing
// offers of its type.
//
// Offers are saved under "GearStoneItem_SAVE_KEY_W{1}_{0}" ({0} the slot, {1} the world) as a
// GearInfoWithPrice; only the current world's offers are in memory, loaded on first use.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "gears/GearStoneItem.h"
#include "gears/GearStore.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class GearStoneMgr final : public Singleton<GearStoneMgr>, public GearStore {
 public:
  static constexpr int32_t MaxShopNum = 3;
  static constexpr std::string_view GearStoneItem_SAVE_KEY = "GearStoneItem_SAVE_KEY_W{1}_{0}";
  // A new offer is a ball gear while the cash is at most this and the board is small.
  static constexpr double PoorCash = 100.0;
  static constexpr int32_t SmallBoardGears = 4;
  static constexpr std::array<GearType, 2> gearTypes{GearType::Ball, GearType::Income};

  using Offers = std::array<std::unique_ptr<GearStoneItem>, MaxShopNum>;

  // Battle start: hear upgrades and serve the board's purchases.
  void InitMsg();
  // Battle end: drop the offers in memory and stop hearing upgrades.
  void SetOff();

  Offers& GetInshopGears();
  // nullptr (with an error) for a slot outside 0 ... 2.
  GearStoneItem* GetStone(int32_t index);
  // Takes Price cash and refills the slot (an index outside 0 ... 2 is clamped into it).
  void BuyGear(int32_t index, double Price) override;
  bool HasAnyCanBuy();

  std::unique_ptr<GearStoneItem> GetNewShopItem();
  std::unique_ptr<GearStoneItem> GetNewShopItem(GearType type);

  // The saved offer; nullptr when none is saved or it is damaged.
  static std::unique_ptr<GearStoneItem> GetGearStoneItem(int32_t Index, int32_t world);
  static void SaveGearStoneItem(const GearStoneItem& item, int32_t Index, int32_t world);
  static std::string GetGearStoneItem_SAVE_KEY(int32_t world, int32_t lv);
  // Loads the current world's three offers, making and saving any that is missing.
  void InitNewGearStoneItems();

  void OnGearUpgradeInfoUp(const MsgArgs& obj);

  // GearStore, for the board.
  std::shared_ptr<GearInfo> GetStoneGear(int32_t index) override;
  double GetStonePrice(int32_t index) override;

  std::map<int32_t, Offers> InShopGearDict;
};
