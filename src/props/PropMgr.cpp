/*
 * Keeps one table row per prop type and turns a type into a live prop on a cylinder. MakeView
 * builds the view, UseProp hands it to PropViewMgr and announces it, and SetUp repeats that for
 * the props of the current world and restores their cooldowns.
 */
#include "props/PropMgr.h"

#include "frame/Send.h"
#include "platform/Log.h"
#include "props/BalloonPropView.h"
#include "props/CreatGearView.h"
#include "props/GarbageCanView.h"
#include "props/GoldEggView.h"
#include "props/PropViewMgr.h"
#include "props/PropViews.h"
#include "tower/CylinderWorldInfoMgr.h"

void PropMgr::Init() {
  infoDic.clear();
  for (const auto& [index, row] : RefProp::cacheMap) {
    // try_emplace leaves an existing entry alone, so the first row met for a type wins and a later
    // one is only logged.
    const auto [it, added] = infoDic.try_emplace(row.ItemType, row);
    if (!added) {
      gf::log::Error("prop table: row {0} repeats type {1}; row {2} is kept", index,
                     gf::EnumName(row.ItemType), it->second.RefPropRow().Index);
    }
  }
}

const PropInfo* PropMgr::GetPropInfo(PropType propType) const {
  const auto it = infoDic.find(propType);
  return it != infoDic.end() ? &it->second : nullptr;
}

std::unique_ptr<BasePropView> PropMgr::MakeView(PropType propType) {
  // There is no default case, so a compiler can warn when a new PropType has no view. A value
  // outside the enum falls through to the error and gives null.
  switch (propType) {
    case PropType::Teleport: return std::make_unique<TeleportView>();
    case PropType::X5Income: return std::make_unique<IncomeX5View>();
    case PropType::Split: return std::make_unique<SplitBallView>();
    case PropType::GarbageCan: return std::make_unique<GarbageCanView>();
    case PropType::Rainbow: return std::make_unique<RainbowView>();
    case PropType::GoldenEggs: return std::make_unique<GoldEggView>();
    case PropType::Balloon: return std::make_unique<BalloonPropView>();
    case PropType::NewGear: return std::make_unique<CreatGearView>();
  }
  gf::log::Error("no prop view for PropType {0}", static_cast<int>(propType));
  return nullptr;
}

BasePropView* PropMgr::UseProp(PropType propType, int32_t PosIndex) {
  std::unique_ptr<BasePropView> owned = MakeView(propType);
  // The raw pointer is taken before the move, since owned is empty afterwards.
  BasePropView* view = owned.get();
  const bool placed = PropViewMgr::Instance().AddView(std::move(owned), PosIndex);
  // Sent after AddView and regardless of its result, so a listener hears of the prop even if it
  // was not placed.
  Send::SendMsg(SendType::GetProp, MsgArgs{propType});
  // Without a placement the caller gets null, because PropViewMgr was given the ownership and the
  // pointer can no longer be relied on.
  return placed ? view : nullptr;
}

void PropMgr::SetUp() {
  CylinderWorldInfo& world = CylinderWorldInfoMgr::Instance().GetCurWorldInfo();
  // A copy, so the saved cooldowns stay as they were even if placing props changes the world's own
  // map.
  const std::map<int32_t, float> kept = world.PropCDData;
  for (const CylinderPropInfo& info : world.PropInfos()) {
    BasePropView* view = UseProp(info.propType, info.belong);
    const auto cd = kept.find(info.belong);
    // A prop with no saved entry, or one at 0 or below, starts out working. With 7.5 s saved, it
    // waits those seconds rather than its full cooldown, provided that is above PropCDGap.
    if (view != nullptr && cd != kept.end() && cd->second > 0.0f) view->IntoCD(cd->second);
  }
}
