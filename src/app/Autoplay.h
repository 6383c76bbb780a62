// The autoplay bot: plays the game as a steady player would, with the player's own taps and
// drags (AutoplayHand) on the real controls and cells. It merges equal gears, spends its cash on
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
#include <optional>
#include <random>
#include <string>

class Autoplay : public gf::Component {
 public:
  // Seconds of game time between two actions, drawn evenly from this range.
  static constexpr float MinPause = 1.0f;
  static constexpr float MaxPause = 4.0f;
  // Settling time after the last gesture of an action before its result is read.
  static constexpr float SettleTime = 0.4f;
  // Chance, at a decision with props placed, of moving one instead of spending.
  static constexpr float PropMoveChance = 0.05f;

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

  bool Choose();
  bool CloseStrayWindow();
  bool ClaimCrate();
  bool Merge();
  bool Spend();
  bool MoveProp();
  bool SellLowest();
  void Finish(double now);
  void Start(std::string what, std::function<bool()> took);
  float Pause();

  AutoplayHand hand_;
  std::optional<Action> action_;
  double settleUntil_ = -1.0;
  double nextAt_ = 0.0;
  int64_t done_ = 0;
  int32_t crateTries_ = 0;  // claims tried on the open crate window
  std::mt19937_64 rng_{1};
};
