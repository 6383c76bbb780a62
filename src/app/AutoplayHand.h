// The bot's finger: plays taps, drags and pauses on screen points ("X Y", drawable pixels) and
// named targets ("ui PATH", "cell X Y", "cylinder N", "lock N") through the same pointer input a player's finger uses. Targets are
// resolved when their gesture starts (a drag's end one frame later), so a control that has gone away cancels what is queued
// instead of pressing somewhere else.
#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <optional>
#include <string>

class AutoplayHand {
 public:
  // Queues a press and a release on the next frame.
  void Tap(std::string target);
  // Queues a press on `from`, moves along the line to `to` over `seconds`, then a release.
  void Drag(std::string from, std::string to, float seconds);
  // Queues a pause of `seconds` game time, for a window to open or an animation to end.
  void Wait(float seconds);

  // Plays what is due; call once a frame before the game reads its input. `now` is game time.
  void Step(double now);
  bool Busy() const { return gesture_.has_value() || !queue_.empty(); }
  // A target could not be found: the queue was dropped. Cleared by the next Clear().
  bool Failed() const { return failed_; }
  const std::string& MissingTarget() const { return missing_; }
  // Drops what is queued; a held press is released where it is.
  void Clear();

 private:
  enum class Kind { Tap, Drag, Wait };
  struct Gesture {
    Kind kind = Kind::Tap;
    std::string from;
    std::string to;
    float seconds = 0.0f;
  };
  struct Playing {
    Gesture gesture;
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    double start = 0.0;
    bool down = false;
    bool toResolved = false;  // a drag's end is found on the frame after the press
    bool arrived = false;  // at `to`: released on the next frame
  };

  bool Begin(Gesture gesture, double now);
  void Advance(double now);
  std::optional<glm::vec2> Resolve(const std::string& target);

  std::deque<Gesture> queue_;
  std::optional<Playing> gesture_;
  bool failed_ = false;
  std::string missing_;
};
