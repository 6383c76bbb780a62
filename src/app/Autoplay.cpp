/*
 * Plays the game one action at a time through queued gestures. Update steps the hand, and once no
 * action is under way and the pause is over, Choose tries its candidates in order until one queues
 * gestures and passes Begin a description and a check. Finish waits for the hand and a settling
 * time, runs the check once, and bars that kind of action for a while if it failed. The first two
 * words of a description are its kind, on which barring and the growth clock depend, so rewording
 * a description can change behaviour.
 */
#include "app/Autoplay.h"

#include "app/ScriptTargets.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/GameStateMgr.h"
#include "gears/Constant.h"
#include "gears/GearPosMgr.h"
#include "gears/GearStoneBuyTimeMgr.h"
#include "gears/GearStoneItem.h"
#include "gears/GearStoneMgr.h"
#include "gears/GearWorldInfo.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/UpgradeInfo.h"
#include "gears/UpgradeMgr.h"
#include "gears/UpgradeWorldInfo.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/TargetResolvers.h"
#include "platform/Time.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfo.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "ui/WindowMgr.h"
#include "world/SceneMgr.h"
#include "world/SceneRectClickProxy.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr float kWindowOpen = 0.8f;  // a window's opening animation
constexpr float kDragTime = 0.4f;
constexpr std::string_view kCrate = "ui Win_FlyRewardProxyWindow/Root/FlyReward/Button";
constexpr std::string_view kSellBin = "ui Win_MainWindow/Root/Trashbin";
// Actions that grow the machine; a long time without one means the bot is stuck.
constexpr std::array<std::string_view, 6> kGrowth{"bought Ball", "bought Income", "bought a", "bought area",
                                                  "merged two", "joined Ball"};
// Windows the bot leaves open: the board's own and the flying crate.
constexpr std::array<std::string_view, 2> kResting{"MainWindow", "FlyRewardProxyWindow"};
// Where a window keeps its close button, tried in order.
constexpr std::array<std::string_view, 5> kClosePaths{"Root/btnClose", "Root/bg/btnClose",
                                                      "Root/BG/btnClose", "Root/BG/btnNo",
                                                      "Root/bg/btnCollect"};

int32_t World() { return GearWorldInfoMgr::Instance().CurWorldIndex(); }
// Looked up afresh on each call, so a check that runs after the gestures reads the live state and
// not a reference taken when the action was planned.
GearWorldInfo& Board() { return GearWorldInfoMgr::Instance().GetCurWorldInfo(); }
CylinderWorldInfo& Tower() { return CylinderWorldInfoMgr::Instance().GetCurWorldInfo(); }
int32_t Bought() { return GearStoneBuyTimeMgr::Instance().GetHasBuyTime(World(), 1); }
double Cash() { return CurrencyMgr::Instance().Gold(); }
// Everything after the first space goes over as a single argument, which suits the ui paths tested
// here; "cell 3 4" would arrive as the one argument "3 4".
bool Resolves(std::string_view target) {
  const size_t space = target.find(' ');
  std::vector<std::string> args;
  if (space != std::string_view::npos) args.emplace_back(target.substr(space + 1));
  return gf::script::ResolveTarget(target.substr(0, space), args).has_value();
}
std::string CellTarget(CellIndex c) { return fmt::format("cell {0} {1}", c.x, c.y); }
std::string Cell(CellIndex c) { return fmt::format("({0}, {1})", c.x, c.y); }
// These words are more than log text: they form the second word of kinds such as "bought Ball",
// matched against kGrowth, and the "BallUpgrade" part of a control's path in OfferUpgrades.
const char* TypeName(GearType t) { return t == GearType::Ball ? "Ball" : "Income"; }

// The saved counters an action leaves behind, for a test to hold a save against.
std::string Progress() {
  // Finish calls this after the check has passed, so the counters include the action: buying area
  // 3 logs "areas 3".
  UpgradeMgr& upgrades = UpgradeMgr::Instance();
  return fmt::format("[world {0} bought {1} areas {2} cylinders {3} ball {4} income {5} unlocked {6}]",
                     World(), Bought(), Board().HasUnlockGearArea, Tower().HasCylineder(),
                     upgrades.GetCurBallLV(), upgrades.GetCurIncomeLV(),
                     GearWorldInfoMgr::Instance().HasUnlockWorld());
}

// The pointer belongs to the board's list and may dangle once that gear merges or is sold, so the
// actions copy the level and cell they need before their check runs.
const GearInfo* GearAt(CellIndex cell) {
  for (const auto& g : Board().gearInfos) {
    if (g->PosIndex == cell) return g.get();
  }
  return nullptr;
}

// The board seen from the start gear: the gears of the pieces it drives (joined through side
// neighbours), the free cells beside them, nearest first, and the other free cells.
struct Room {
  std::set<CellIndex> joined;
  std::vector<CellIndex> beside;
  std::vector<CellIndex> apart;
};

// Floods outward from the start cell. Gears pass the wave on, free cells stop it, so a gear across
// a gap is not joined. With the start at (3, 3), gears on (4, 3) and (5, 3) and nothing on (6, 3),
// both gears are joined and (6, 3) is beside them.
Room Survey() {
  GearPosMgr& posMgr = GearPosMgr::Instance();
  const std::vector<CellIndex>& open = posMgr.AllUnlockPosIndex(World());
  const std::set<CellIndex> openSet(open.begin(), open.end());
  const CellIndex start = posMgr.Center();
  Room room;
  std::set<CellIndex> seen{start};
  std::deque<CellIndex> wave{start};
  while (!wave.empty()) {
    const CellIndex c = wave.front();
    wave.pop_front();
    for (CellIndex n : {CellIndex{c.x - 1, c.y}, CellIndex{c.x + 1, c.y}, CellIndex{c.x, c.y + 1},
                        CellIndex{c.x, c.y - 1}}) {
      // The insert marks the cell as it tests it, so a cell reached from two sides is handled once
      // and cannot be listed twice.
      if (!openSet.contains(n) || !seen.insert(n).second) continue;
      if (GearAt(n) != nullptr) {
        room.joined.insert(n);
        wave.push_back(n);
      } else {
        // The queue runs first in, first out, so cells land here in order of steps from the start;
        // callers rely on front() being the nearest.
        room.beside.push_back(n);
      }
    }
  }
  for (CellIndex c : open) {
    if (c != start && GearAt(c) == nullptr && !seen.contains(c)) room.apart.push_back(c);
  }
  const auto offScreen = [](CellIndex c) { return !CellScreenPoint(c).has_value(); };
  // Only the free cells are filtered, and only after the flood: the hand cannot drop on a cell off
  // screen, but a gear out of view still links the pieces on either side of it.
  std::erase_if(room.beside, offScreen);
  std::erase_if(room.apart, offScreen);
  return room;
}

// Free cells, those where a new gear joins the driven piece first.
std::vector<CellIndex> FreeCells() {
  Room room = Survey();
  room.beside.insert(room.beside.end(), room.apart.begin(), room.apart.end());
  return room.beside;
}

// A board gear the dragged one would merge with, other than the one on `besides`.
const GearInfo* Twin(GearType type, int32_t lv, CellIndex besides) {
  // A gear at the top level has nothing to merge into, so it never counts as having a twin.
  if (lv >= Constant::MaxLV) return nullptr;
  for (const auto& g : Board().gearInfos) {
    if (g->GearType == type && g->LV == lv && g->PosIndex != besides) return g.get();
  }
  return nullptr;
}

// The gear on the cell under the middle of area n's lock, where a tap lands.
const GearInfo* GearOnLock(int32_t n) {
  const auto& locks = SceneMgr::Instance().unlockAreaCtr.UnlockGameobh;
  // Areas count from 1 and the list from 0. Null comes back both for a lock with no gear on it and
  // for a lock that is not there, so callers must check separately that the lock can be reached.
  if (n < 1 || n > int32_t(locks.size()) || locks[size_t(n - 1)].sceneRectClickProxy == nullptr) return nullptr;
  return GearAt(GearPosMgr::Instance().GetIndex(locks[size_t(n - 1)].sceneRectClickProxy->GetCenter()));
}

}  // namespace

void Autoplay::Update(float) {
  const double now = gf::time::Now();
  // Stepped before the state test, so a gesture already begun is carried on even when the game
  // leaves Battle; only judging and choosing wait for the return.
  hand_.Step(now);
  if (GameStateMgr::Instance().CurState() != GameState::Battle) return;
  if (action_) {
    Finish(now);
    return;
  }
  if (now < nextAt_) return;
  // When nothing can be done, a new pause is drawn as well; otherwise the whole board would be
  // surveyed again every frame.
  if (!Choose()) nextAt_ = now + Pause();
}

void Autoplay::Finish(double now) {
  if (hand_.Busy()) return;
  if (hand_.Failed()) {
    gf::log::Info("autoplay: {0:.1f} gave up {1}: \"{2}\" not there", now, action_->what,
                  hand_.MissingTarget());
    barredUntil_[Kind(action_->what)] = now + RetryAfter;
  } else if (settleUntil_ < 0.0) {
    // The first frame after the last gesture only sets the deadline. A negative value means it is
    // not set yet, and the check must not run before it, since the game may still be acting on the
    // release.
    settleUntil_ = now + SettleTime;
    return;
  } else if (now < settleUntil_) {
    return;
  } else if (action_->Took()) {
    ++done_;
    const std::string kind = Kind(action_->what);
    // Upgrades match by prefix because their kind carries the gear type, "upgraded Ball" or
    // "upgraded Income"; the other kinds must equal an entry of kGrowth exactly.
    if (kind.starts_with("upgraded") || std::find(kGrowth.begin(), kGrowth.end(), kind) != kGrowth.end()) {
      lastGrowth_ = now;
    }
    gf::log::Info("autoplay: {0:.1f} {1} {2}", now, action_->what, Progress());
  } else {
    gf::log::Info("autoplay: {0:.1f} {1} did not take (windows: {2})", now, action_->what,
                  fmt::join(WindowMgr::Instance().OpenList(), ", "));
    // Barring goes by kind, not by the full text: a failed "bought Ball 3 for 120 onto (2, 1)"
    // holds back all purchases of Ball gears until the time is up, whatever their level or cell.
    barredUntil_[Kind(action_->what)] = now + RetryAfter;
  }
  hand_.Clear();
  action_.reset();
  // Back to unset, so that the next action gets a settling time of its own.
  settleUntil_ = -1.0;
  nextAt_ = now + Pause();
}

bool Autoplay::Begin(std::string what, std::function<bool()> took) {
  if (Barred(what)) {
    // Callers queue their gestures before calling Begin. Dropping them here keeps a refused action
    // from being played out with no check watching it.
    hand_.Clear();
    return false;
  }
  action_ = Action{std::move(what), std::move(took)};
  settleUntil_ = -1.0;
  return true;
}

std::string Autoplay::Kind(std::string_view what) {
  // Cuts before the second space: "merged two Ball 3 into 4" gives "merged two". With fewer than
  // two spaces the search ends at npos and the whole text is the kind, as with "closed" and a
  // window name.
  const size_t first = what.find(' ');
  const size_t second = first == std::string_view::npos ? first : what.find(' ', first + 1);
  return std::string(what.substr(0, second));
}

bool Autoplay::Barred(std::string_view what) const {
  const auto it = barredUntil_.find(Kind(what));
  return it != barredUntil_.end() && gf::time::Now() < it->second;
}

float Autoplay::Pause() { return std::uniform_real_distribution<float>(MinPause, MaxPause)(rng_); }

bool Autoplay::Choose() {
  // The first candidate to return true ends the chain. ClaimCrate must come before
  // CloseStrayWindow, which would otherwise close the crate's window before its reward is claimed.
  // SellLowest comes last, so a gear is given up only when nothing else can be done.
  return ClaimCrate() || CloseStrayWindow() || Merge() || Join() || MoveProp() || BuyWorld() || BuyHardArea() ||
         Spend() || SellLowest();
}

bool Autoplay::CloseStrayWindow() {
  const std::vector<std::string_view>& open = WindowMgr::Instance().OpenList();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {  // the topmost first: it takes the taps
    // Copied into an owned string because the check below keeps the name until after the window
    // has closed.
    const std::string name(*it);
    if (std::find(kResting.begin(), kResting.end(), name) != kResting.end()) continue;
    for (std::string_view path : kClosePaths) {
      const std::string target = fmt::format("ui Win_{0}/{1}", name, path);
      if (!Resolves(target)) continue;
      hand_.Tap(target);
      // If closing this window is barred, the search ends here and does not go on to the window
      // beneath it; Choose then moves to its next candidate.
      return Begin("closed " + name, [name] { return !WindowMgr::Instance().IsOpen(name); });
    }
  }
  return false;
}

bool Autoplay::ClaimCrate() {
  WindowMgr& windows = WindowMgr::Instance();
  if (!windows.IsOpen("FlyRewardWindow")) {
    // A crate takes two decisions: one opens the window, a later one claims. Resetting the count
    // while the window is closed gives each newly opened crate one try.
    crateTries_ = 0;
    if (!Resolves(kCrate)) return false;
    hand_.Tap(std::string(kCrate));
    hand_.Wait(kWindowOpen);
    return Begin("opened a crate", [] { return WindowMgr::Instance().IsOpen("FlyRewardWindow"); });
  }
  if (crateTries_++ > 0) return false;  // the claim did not take: the window is closed as stray
  FlyRewardMgr& crates = FlyRewardMgr::Instance();
  if (crates.flyRewardType == FlyRewardType::CylinderProp) {
    // With too little cash for the prop this returns false, and CloseStrayWindow, next in Choose,
    // shuts the window.
    if (Cash() < crates.Price()) return false;
    const size_t props = Tower().PropInfos().size();
    hand_.Tap("ui Win_FlyRewardWindow/Root/bg/btnCollect");
    return Begin(fmt::format("bought the crate's prop for {0:.0f}", crates.Price()),
                 [props] { return Tower().PropInfos().size() > props; });
  }
  const double before = Cash(), value = crates.FlyRewardCoin();
  hand_.Tap("ui Win_FlyRewardWindow/Root/bg/btnAD");
  hand_.Wait(kWindowOpen);
  // Half the value is enough to count as claimed: with 1000 in hand and a crate of 200, the check
  // passes from 1100.
  return Begin(fmt::format("claimed a crate of {0:.0f}", value),
               [before, value] { return Cash() >= before + 0.5 * value; });
}

bool Autoplay::Merge() {
  const auto& gears = Board().gearInfos;
  const GearInfo* from = nullptr;
  const GearInfo* onto = nullptr;
  const std::set<CellIndex> joined = Survey().joined;
  for (const auto& g : gears) {
    const GearInfo* twin = Twin(g->GearType, g->LV, g->PosIndex);
    // Strictly lower, so the lowest pair wins and among equal levels the first one found stays.
    if (twin != nullptr && (from == nullptr || g->LV < from->LV)) {
      // The later of the pair moves, unless only the earlier stands apart from the driven piece.
      const bool swap = !joined.contains(g->PosIndex) && joined.contains(twin->PosIndex);
      from = swap ? g.get() : twin;
      onto = swap ? twin : g.get();
    }
  }
  if (from == nullptr || !CellScreenPoint(from->PosIndex) || !CellScreenPoint(onto->PosIndex)) {
    return false;
  }
  const CellIndex cell = onto->PosIndex;
  const int32_t lv = from->LV;
  const size_t count = gears.size();
  hand_.Drag(CellTarget(from->PosIndex), CellTarget(cell), kDragTime);
  return Begin(fmt::format("merged two {0} {1} into {2} on {3}", TypeName(from->GearType), lv, lv + 1, Cell(cell)),
               [count, cell, lv] {
                 // Both conditions are needed: of 8 gears, two of level 3 must leave 7 on the
                 // board and a level 4 on the target cell. The count alone would also drop after a
                 // sale.
                 const GearInfo* g = GearAt(cell);
                 return Board().gearInfos.size() + 1 == count && g != nullptr && g->LV == lv + 1;
               });
}

bool Autoplay::Join() {
  const Room room = Survey();
  if (room.beside.empty()) return false;
  for (const auto& g : Board().gearInfos) {
    if (room.joined.contains(g->PosIndex) || !CellScreenPoint(g->PosIndex)) continue;
    const CellIndex from = g->PosIndex, to = room.beside.front();
    hand_.Drag(CellTarget(from), CellTarget(to), kDragTime);
    return Begin(fmt::format("joined {0} {1} to the machine: {2} to {3}", TypeName(g->GearType), g->LV, Cell(from),
                             Cell(to)),
                 [to] { return GearAt(to) != nullptr; });
  }
  return false;
}

bool Autoplay::MoveProp() {
  const std::vector<CylinderPropInfo> props = Tower().PropInfos();
  // With no props placed the test stops before the draw, so the generator does not advance; adding
  // or moving a draw changes the rest of a seeded run.
  if (props.empty() || std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) >= PropMoveChance) {
    return false;
  }
  const int32_t cylinders = CylinderViewMgr::Instance().HasNum();
  std::vector<int32_t> free;
  for (int32_t order = 0; order < cylinders; ++order) {
    const bool taken = std::any_of(props.begin(), props.end(),
                                   [order](const CylinderPropInfo& p) { return p.belong == order; });
    if (!taken && CylinderScreenPoint(order)) free.push_back(order);
  }
  const CylinderPropInfo& prop = props[std::uniform_int_distribution<size_t>(0, props.size() - 1)(rng_)];
  // This test must precede the draw of `to`: with an empty list, size() - 1 would wrap around to a
  // huge upper bound.
  if (free.empty() || !CylinderScreenPoint(prop.belong)) return false;
  const int32_t from = prop.belong;
  const int32_t to = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(rng_)];
  hand_.Tap("ui Win_MainWindow/Root/btnExchange");
  hand_.Wait(kWindowOpen);
  hand_.Drag(fmt::format("cylinder {0}", from), fmt::format("cylinder {0}", to), 0.5f);
  hand_.Wait(SettleTime);
  hand_.Tap("ui Win_MovePropTipWindow/Root/btnClose");
  return Begin(fmt::format("moved the prop on cylinder {0} to {1}", from, to), [from, to] {
    bool onFrom = false, onTo = false;
    for (const CylinderPropInfo& p : Tower().PropInfos()) {
      onFrom = onFrom || p.belong == from;
      onTo = onTo || p.belong == to;
    }
    // Asks for both ends, so a prop that sprang back to its old cylinder does not pass.
    return onTo && !onFrom;
  });
}

bool Autoplay::BuyWorld() {
  GearWorldInfoMgr& worlds = GearWorldInfoMgr::Instance();
  const std::string right = "ui Win_MainWindow/Root/TurnRight";
  // Goes on only from the last unlocked world: in world 2 with 2 unlocked it may buy, with 3
  // unlocked it does not.
  if (Cash() < Constant::UnlockNextWorld || worlds.HasUnlockWorld() > World() || !Resolves(right)) return false;
  const int32_t unlocked = worlds.HasUnlockWorld();
  hand_.Tap(right);
  hand_.Wait(kWindowOpen);
  hand_.Tap("ui Win_NewWorldWindow/Root/btnunlock");
  return Begin(fmt::format("bought world {0} for {1:.0f}", unlocked + 1, Constant::UnlockNextWorld),
               [unlocked] { return GearWorldInfoMgr::Instance().HasUnlockWorld() == unlocked + 1; });
}

bool Autoplay::BuyHardArea() {
  const int32_t area = Board().HasUnlockGearArea + 1;
  const std::vector<CellIndex> free = FreeCells();
  // The bar is tested before anything is touched; otherwise a gear could be moved or sold off the
  // lock for a purchase that Begin would then refuse.
  if (area > GearWorldInfo::MaxArea || Constant::GetAreaUnlockPrice(area) > Cash() || Barred("bought area")) {
    return false;
  }
  if (const GearInfo* onLock = GearOnLock(area)) {
    // A press on the lock would pick up the gear standing under it: move it first, or, on a
    // full board, sell it: the area is worth more than one gear.
    const CellIndex from = onLock->PosIndex;
    // FreeCells puts joining cells first, so the last entry is one apart from the machine if there
    // is any, and the nearest cells stay open.
    const std::string to = free.empty() ? std::string(kSellBin) : CellTarget(free.back());
    hand_.Drag(CellTarget(from), to, kDragTime);
    // This action only clears the lock. The area itself is bought at a later decision, once
    // GearOnLock finds nothing there.
    return Begin(fmt::format("{0} a gear off area {1}'s lock on {2}", free.empty() ? "sold" : "moved", area, Cell(from)),
                 [from] { return GearAt(from) == nullptr; });
  }
  const std::optional<glm::vec2> lock = LockScreenPoint(area);
  const float screenH = float(gf::app::ScreenSize().y);
  // On a screen 2000 high the band ends at 240: a lock at 300 is left to OfferLayerAndArea, one at
  // 100 is scrolled down by 400. The drag needs a free cell to start from, as on a gear it would
  // pick the gear up.
  if (!lock || lock->y >= TopBand * screenH || free.empty()) return false;
  // Under the top bar the lock takes no tap: drag the board down to bring it out, then tap.
  const glm::vec2 from = *CellScreenPoint(free.front());
  hand_.Drag(CellTarget(free.front()), fmt::format("{0} {1}", from.x, from.y + ScrollBy * screenH), 0.5f);
  hand_.Wait(0.2f);
  // Named by its number, because the point read above no longer holds once the board has scrolled.
  hand_.Tap(fmt::format("lock {0}", area));
  return Begin(fmt::format("bought area {0} for {1:.0f}, scrolled to its lock", area,
                           Constant::GetAreaUnlockPrice(area)),
               [area] { return Board().HasUnlockGearArea >= area; });
}

void Autoplay::Shopping::Consider(std::string_view kind, double price, std::function<void()> buy) {
  // With 200 in hand and offers of 300, 120 and 120, the first 120 is kept. Equal prices go to the
  // earlier offer, so the order of the calls in Spend settles ties.
  if (price <= cash && !bot.Barred(kind) && (!best || price < best->price)) best = Offer{price, std::move(buy)};
}

bool Autoplay::Spend() {
  Shopping shop{*this, Cash(), std::nullopt};
  OfferGears(shop);
  OfferUpgrades(shop);
  OfferLayerAndArea(shop);
  if (!shop.best) return false;
  // Only the winner's closure runs; the losing offers have queued no gestures. It returns nothing,
  // so whether Begin accepted is read from action_.
  shop.best->buy();
  return action_.has_value();
}

void Autoplay::OfferGears(Shopping& shop) {
  const std::vector<CellIndex> free = FreeCells();
  auto& offers = GearStoneMgr::Instance().GetInshopGears();
  for (int32_t slot = 0; slot < GearStoneMgr::MaxShopNum; ++slot) {
    const GearStoneItem* item = offers[size_t(slot)].get();
    if (item == nullptr) continue;
    // Onto an equal gear when there is one (a merge frees a cell), else the nearest free cell.
    const GearInfo* twin = Twin(item->GeatType(), item->LV(), CellIndex{-1, -1});
    CellIndex cell;
    if (twin != nullptr && CellScreenPoint(twin->PosIndex)) {
      cell = twin->PosIndex;
    } else if (!free.empty()) {
      cell = free.front();
    } else {
      continue;
    }
    const std::string what = fmt::format("bought {0} {1} for {2:.0f} onto {3}", TypeName(item->GeatType()),
                                         item->LV(), item->Price(), Cell(cell));
    // Captured by value: the closure runs after this method has returned, when its list of free
    // cells is gone.
    shop.Consider(what, item->Price(), [this, slot, cell, what] {
      // The store can still be open if closing it is barred, and then the button on the main
      // window must not be tapped again.
      if (!WindowMgr::Instance().IsOpen("GearStoreWindow")) {
        hand_.Tap("ui Win_MainWindow/Root/btnBuy");
        hand_.Wait(kWindowOpen);
      }
      // Slots count from 0 here and the store's list objects from 1, so slot 0 is dragged from
      // Object_1.
      hand_.Drag(fmt::format("ui Win_GearStoreWindow/Root/bg/List/Object_{0}/DragRange", slot + 1),
                 CellTarget(cell), kDragTime);
      hand_.Wait(SettleTime);
      hand_.Tap("ui Win_GearStoreWindow/Root/bg/btnClose");
      // The gestures are only queued so far, so this is still the count before the purchase.
      const int32_t bought = Bought();
      Begin(what, [bought] { return Bought() == bought + 1; });
    });
  }
}

void Autoplay::OfferUpgrades(Shopping& shop) {
  UpgradeWorldInfo& tracks = UpgradeMgr::Instance().GetUpgradeInfo();
  for (UpgradeInfo* track : {&tracks.BallGear, &tracks.IncomeGear}) {
    if (track->IsReachMax()) continue;
    const GearType type = track->UpgradeType;
    const std::string what = fmt::format("upgraded {0} to grade {1} for {2:.0f}", TypeName(type),
                                         track->Grade() + 1, track->UpgradePrice());
    // Keeps the type and grade rather than the track pointer; the check asks the manager again and
    // expects exactly one grade more.
    shop.Consider(what, track->UpgradePrice(), [this, type, what, grade = track->Grade()] {
      hand_.Tap("ui Win_MainWindow/Root/btnUpgrade");
      hand_.Wait(kWindowOpen);
      hand_.Tap(fmt::format("ui Win_GearUpgradeWindow/Root/bg/List/{0}Upgrade/btnBuy", TypeName(type)));
      hand_.Wait(SettleTime);
      hand_.Tap("ui Win_GearUpgradeWindow/Root/bg/btnClose");
      Begin(what, [type, grade] { return UpgradeMgr::Instance().GetCurLV(type) == grade + 1; });
    });
  }
}

void Autoplay::OfferLayerAndArea(Shopping& shop) {
  // The buy button answers to the index after the last cylinder: with cylinders 0 to 3 it is
  // target 4. If it has no screen point, no layer is offered.
  const int32_t layerButton = CylinderViewMgr::Instance().HasNum();
  if (CylinderScreenPoint(layerButton)) {
    const std::string what = fmt::format("bought a layer for {0:.0f}", Tower().BuyPrice());
    shop.Consider(what, Tower().BuyPrice(), [this, layerButton, what, had = Tower().HasCylineder()] {
      hand_.Tap(fmt::format("cylinder {0}", layerButton));
      Begin(what, [had] { return Tower().HasCylineder() > had; });
    });
  }
  const int32_t area = Board().HasUnlockGearArea + 1;
  // An area with a gear on its lock is not offered, since the tap would land on the gear;
  // BuyHardArea clears it first.
  if (area <= GearWorldInfo::MaxArea && GearOnLock(area) == nullptr && LockScreenPoint(area)) {
    const std::string what = fmt::format("bought area {0} for {1:.0f}", area, Constant::GetAreaUnlockPrice(area));
    shop.Consider(what, Constant::GetAreaUnlockPrice(area), [this, area, what] {
      hand_.Tap(fmt::format("lock {0}", area));
      Begin(what, [area] { return Board().HasUnlockGearArea >= area; });
    });
  }
}

bool Autoplay::SellLowest() {
  if (!FreeCells().empty()) return false;
  // A gear below its type's grade: the store now sells better ones, so its cell is worth more
  // than it is. A full board of current gears waits for an area or an upgrade, unless nothing
  // has grown for a long while and the store has something the bot can pay for.
  UpgradeMgr& upgrades = UpgradeMgr::Instance();
  const auto& offers = GearStoneMgr::Instance().GetInshopGears();
  // A stall takes both a long time without growth and an offer within reach, for without the
  // second the freed cell could not be filled.
  const bool stalled = gf::time::Now() - lastGrowth_ > StallTime &&
                       std::any_of(offers.begin(), offers.end(),
                                   [](const auto& item) { return item != nullptr && item->Price() <= Cash(); });
  const GearInfo* lowest = nullptr;
  for (const auto& g : Board().gearInfos) {
    // With Ball at grade 5 and Ball gears of 3, 4 and 5, the 3 is sold. If all are at 5 nothing
    // qualifies, unless the game is stalled, when any gear in view does.
    if ((stalled || g->LV < upgrades.GetCurLV(g->GearType)) && CellScreenPoint(g->PosIndex) &&
        (lowest == nullptr || g->LV < lowest->LV)) {
      lowest = g.get();
    }
  }
  if (lowest == nullptr) return false;
  const size_t count = Board().gearInfos.size();
  const CellIndex cell = lowest->PosIndex;
  hand_.Drag(CellTarget(cell), std::string(kSellBin), kDragTime);
  return Begin(fmt::format("sold {0} {1} from {2}", TypeName(lowest->GearType), lowest->LV, Cell(cell)),
               [count] { return Board().gearInfos.size() + 1 == count; });
}
