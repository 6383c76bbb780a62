/*
 * Fills, serves and refills the store slots of a world. The first access through GetInshopGears
 * loads the current world's offers from the save and makes new ones for slots that have none;
 * later reads come from memory. A loaded world has an item in every slot, and the code here
 * dereferences slots on that promise. Offers are saved whenever they are made or re-levelled,
 * which is why SetOff can simply drop them. The board reaches the same slots through the GearStore
 * methods.
 */
#include "gears/GearStoneMgr.h"

#include "economy/CurrencyMgr.h"
#include "frame/Send.h"
#include "gears/Constant.h"
#include "gears/GearMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/UpgradeInfo.h"
#include "gears/UpgradeMgr.h"
#include "persistence/DamagedRecord.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t CurWorld() { return GearWorldInfoMgr::Instance().CurWorldIndex(); }

// Guards the values that a readable record can still get wrong. The finite test also rejects NaN
// and infinity; a price of exactly 0 is accepted.
bool IsValidOffer(const GearInfoWithPrice& saved) {
  const bool knownType = saved.GearType == GearType::Ball || saved.GearType == GearType::Income;
  return knownType && saved.LV >= 1 && saved.LV <= Constant::MaxLV && std::isfinite(saved.price) &&
         saved.price >= 0.0;
}

}  // namespace

void GearStoneMgr::InitMsg() {
  Send::RegisterMsg(SendType::GearUpgradeInfoUp,
                    BroadcastCallBack::Of<&GearStoneMgr::OnGearUpgradeInfoUp>(this));
  GearMgr::Instance().SetGearStore(this);
}

// Destroys the items, so pointers obtained from GetStone must not be kept past this call. The next
// access reads the offers back from the save.
void GearStoneMgr::SetOff() {
  InShopGearDict.clear();
  Send::UnregisterMsg(SendType::GearUpgradeInfoUp,
                      BroadcastCallBack::Of<&GearStoneMgr::OnGearUpgradeInfoUp>(this));
}

GearStoneMgr::Offers& GearStoneMgr::GetInshopGears() {
  // The test has to come first: operator[] on a world not yet loaded would create an entry of
  // three null slots.
  if (!InShopGearDict.contains(CurWorld())) InitNewGearStoneItems();
  return InShopGearDict[CurWorld()];
}

// The slot keeps ownership. The pointer is good until the slot is bought or the offers are
// dropped.
GearStoneItem* GearStoneMgr::GetStone(int32_t index) {
  if (index < 0 || index >= MaxShopNum) {
    gf::log::Error("GearStoneMgr: there is no store slot {0}", index);
    return nullptr;
  }
  return GetInshopGears()[static_cast<size_t>(index)].get();
}

void GearStoneMgr::BuyGear(int32_t index, double Price) {
  // Paid before the refill is made, so that the poor-player test and the price limit of the new
  // offer work with the cash left over.
  CurrencyMgr::Instance().MinusCoin(Price);
  index = std::clamp(index, 0, MaxShopNum - 1);
  std::unique_ptr<GearStoneItem>& slot = GetInshopGears()[static_cast<size_t>(index)];
  // The bought record is on the board now; the item itself lives until the message is out.
  std::unique_ptr<GearStoneItem> bought = std::move(slot);
  // The slot is filled and saved before the message goes out, so a listener that reads the store
  // finds the new offer there and gets the old one from the message.
  slot = GetNewShopItem();
  SaveGearStoneItem(*slot, index, CurWorld());
  Send::SendMsg(SendType::HasBuyOne, MsgArgs{static_cast<int>(index), bought.get()});
}

// Compares what would be paid now, so on an empty board, where offers cost 0, any cash of 0 or
// more is enough.
bool GearStoneMgr::HasAnyCanBuy() {
  const double gold = CurrencyMgr::Instance().Gold();
  const Offers& offers = GetInshopGears();
  return std::any_of(offers.begin(), offers.end(),
                     [gold](const auto& item) { return item->Price() <= gold; });
}

// The drawn type can be overruled: with 100 cash and 3 gears the offer is a ball gear whatever was
// drawn, while with 4 gears, or with 101 cash, the draw stands.
std::unique_ptr<GearStoneItem> GearStoneMgr::GetNewShopItem() {
  GearType type = gearTypes[static_cast<size_t>(gf::random::Range(0, static_cast<int>(gearTypes.size())))];
  // A poor start with a small board needs ball gears to earn anything at all.
  if (CurrencyMgr::Instance().Gold() <= PoorCash && GearMgr::Instance().GearNum() < SmallBoardGears) {
    type = GearType::Ball;
  }
  return GetNewShopItem(type);
}

std::unique_ptr<GearStoneItem> GearStoneMgr::GetNewShopItem(GearType type) {
  const int32_t level = UpgradeMgr::Instance().GetCurLV(type);
  return std::make_unique<GearStoneItem>(std::make_shared<GearInfo>(type, level));
}

std::unique_ptr<GearStoneItem> GearStoneMgr::GetGearStoneItem(int32_t Index, int32_t world) {
  const std::string key = GetGearStoneItem_SAVE_KEY(world, Index);
  constexpr std::string_view replaced = "a new offer takes its place";
  const std::optional<GearInfoWithPrice> saved = LoadRecord<GearInfoWithPrice>(key, replaced);
  if (!saved) return nullptr;
  // The record was readable but its values are not usable. It is handed to KeepDamagedRecord
  // before returning, because the caller then writes a new offer over the same key.
  if (!IsValidOffer(*saved)) {
    KeepDamagedRecord(key,
                      fmt::format("an offer of type {0}, level {1}, price {2}",
                                  static_cast<int32_t>(saved->GearType), saved->LV, saved->price),
                      replaced);
    return nullptr;
  }
  return std::make_unique<GearStoneItem>(*saved);
}

void GearStoneMgr::SaveGearStoneItem(const GearStoneItem& item, int32_t Index, int32_t world) {
  SaveRecord(GetGearStoneItem_SAVE_KEY(world, Index), item.ToSaved());
}

// The second parameter takes the slot, whatever its name says, and the arguments are passed in the
// order of the placeholders: world 2, slot 0 gives "GearStoneItem_SAVE_KEY_W2_0".
std::string GearStoneMgr::GetGearStoneItem_SAVE_KEY(int32_t world, int32_t lv) {
  return fmt::format(fmt::runtime(GearStoneItem_SAVE_KEY), lv, world);
}

void GearStoneMgr::InitNewGearStoneItems() {
  const int32_t world = CurWorld();
  Offers& offers = InShopGearDict[world];
  for (int32_t i = 0; i < MaxShopNum; ++i) {
    std::unique_ptr<GearStoneItem>& item = offers[static_cast<size_t>(i)];
    item = GetGearStoneItem(i, world);
    // A restored offer keeps its saved price and needs no writing back.
    if (item != nullptr) continue;
    item = GetNewShopItem();
    SaveGearStoneItem(*item, i, world);
  }
}

// The message carries the world first and the UpgradeInfo pointer second.
void GearStoneMgr::OnGearUpgradeInfoUp(const MsgArgs& obj) {
  const int32_t world = obj[0].As<int>();
  const UpgradeInfo* info = obj[1].As<UpgradeInfo*>();
  auto it = InShopGearDict.find(world);
  // A world whose offers are not in memory is left alone. Using find matters, since operator[]
  // would add null slots for the loop below to dereference.
  if (it == InShopGearDict.end()) return;
  for (int32_t i = 0; i < MaxShopNum; ++i) {
    GearStoneItem& item = *it->second[static_cast<size_t>(i)];
    if (item.GeatType() != info->UpgradeType) continue;
    // Re-levelled before saving, so that the record holds the new level together with its new
    // price.
    item.ForceSetLV(info->Grade());
    SaveGearStoneItem(item, i, world);
  }
}

// Must be asked before BuyGear, which puts a different record in the slot. The pointer shares the
// offer's record rather than copying it.
std::shared_ptr<GearInfo> GearStoneMgr::GetStoneGear(int32_t index) {
  GearStoneItem* item = GetStone(index);
  return item != nullptr ? item->GearInfo() : nullptr;
}

// A result of 0 stands for a bad slot as well as for a free offer; GetStoneGear tells the two
// apart by returning null for the bad slot.
double GearStoneMgr::GetStonePrice(int32_t index) {
  GearStoneItem* item = GetStone(index);
  return item != nullptr ? item->Price() : 0.0;
}
