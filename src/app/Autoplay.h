// The autoplay bot: plays the game as a steady player would, with the player's own taps and
// drags (AutoplayHand) on the real controls and cells. It merges equal gears, keeps every gear
// joined to the driven machine, spends its cash on
// the cheapest useful thing (a gear, an upgrade, a layer, an area, the next world), claims
// crates, moves a prop now and then, sells the lowest gear when a full board stalls, and closes
// any window that gets in its way. Its pace (the pause between actions) comes from its own
// seeded generator, so a run with the same seed replays.
//
// Every action that took is logged as "autoplay: T what [progress]", T the game time in seconds
// and progress the saved counters the action leaves behind (world, purchases, areas, cylinders,
// grades, worlds unlocked), so that a test can hold a save against the log.
#pragma once

#include "app/AutoplayHand.h"
#include "platform/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

class Autoplay : public gf::Component {
 public:
  // Seconds of game time between two actions, drawn evenly from this range.
  static constexpr float MinPause = 1.0f;
  static constexpr float MaxPause = 4.0f;
  // Settling time after the last gesture of an action before its result is read.
  static constexpr float SettleTime = 0.4f;
  // Chance, at a decision with props placed, of moving one instead of spending.
  static constexpr float PropMoveChance = 0.05f;
  // An action that did not take is not tried again for this long (its kind: its first words).
  static constexpr double RetryAfter = 60.0;
  // With the board full and no gear, layer or area bought, merge or upgrade for this long, the
  // lowest gear is sold to make room, whatever its level.
  static constexpr double StallTime = 600.0;
  // A lock this near the top (a share of the screen height) is under the top bar; the board is
  // dragged down by ScrollBy of the screen height to bring it out.
  static constexpr float TopBand = 0.12f;
  static constexpr float ScrollBy = 0.2f;

  void Configure(uint64_t seed) { rng_.seed(seed); }
  int64_t ActionsDone() const { return done_; }

 protected:
  // Runs first in the frame (its object is made before the game's), so the hand's presses are
  // seen by this frame's board and interface.
  void Update(float dt) override;

 private:
  // An action under way: the gestures are in the hand; Took() tells whether it worked.
  struct Action {
    std::string what;
    std::function<bool()> Took;
  };

  // The cheapest affordable purchase of those offered to it.
  struct Shopping {
    struct Offer {
      double price;
      std::function<void()> buy;  // queues the gestures and starts the action
    };
    void Consider(std::string_view what, double price, std::function<void()> buy);
    const Autoplay& bot;
    double cash;
    std::optional<Offer> best;
  };

  // Each of these starts an action and returns true, or does nothing and returns false; Choose
  // tries them in order of urgency.
  bool Choose();
  bool CloseStrayWindow();
  bool ClaimCrate();
  bool Merge();
  // Moves a gear that stands apart from the pieces the start gear drives next to them: apart
  // it earns nothing.
  bool Join();
  bool MoveProp();
  bool BuyWorld();
  // The next area when its lock cannot simply be tapped: a gear stands on it, or it is under
  // the top bar.
  bool BuyHardArea();
  bool Spend();
  void OfferGears(Shopping& shop);
  void OfferUpgrades(Shopping& shop);
  void OfferLayerAndArea(Shopping& shop);
  bool SellLowest();
  void Finish(double now);
  // False, with the hand cleared, when actions of this kind are barred for now.
  bool Begin(std::string what, std::function<bool()> took);
  static std::string Kind(std::string_view what);
  bool Barred(std::string_view what) const;
  float Pause();

  AutoplayHand hand_;
  std::optional<Action> action_;
  double settleUntil_ = -1.0;
  double nextAt_ = 0.0;
  int64_t done_ = 0;
  int32_t crateTries_ = 0;  // claims tried on the open crate window
  double lastGrowth_ = 0.0;  // game time of the last gear, layer or area bought, merge or upgrade
  std::map<std::string, double, std::less<>> barredUntil_;
  std::mt19937_64 rng_{1};
};
