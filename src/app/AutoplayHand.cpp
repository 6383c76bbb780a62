/*
 * Turns queued gestures into pointer down, move and up events, spread over frames because a press
 * and its release must be seen on different ones. Step drives it: with a gesture under way it
 * calls Advance, and otherwise it takes the next one from the queue and hands it to Begin, which
 * resolves the target and presses. At most one gesture plays at a time, held in gesture_. A target
 * that can't be resolved empties the queue and sets failed_, so the rest of an action never runs
 * on a wrong footing.
 */
#include "app/AutoplayHand.h"

#include "platform/Input.h"
#include "platform/TargetResolvers.h"

#include <glm/common.hpp>

#include <sstream>
#include <utility>
#include <vector>

namespace {

// Its own finger, so that a script played in the same run cannot release the bot's press.
constexpr gf::input::Contact kBotContact{gf::input::PointerSource::Script, 1};
// Game time sums float frame times: a 0.3 s pause must not slip a frame.
constexpr double kSlack = 1e-5;

}  // namespace

void AutoplayHand::Tap(std::string target) { queue_.push_back({Kind::Tap, std::move(target), {}, 0.0f}); }

void AutoplayHand::Drag(std::string from, std::string to, float seconds) {
  queue_.push_back({Kind::Drag, std::move(from), std::move(to), seconds});
}

void AutoplayHand::Wait(float seconds) { queue_.push_back({Kind::Wait, {}, {}, seconds}); }

void AutoplayHand::Clear() {
  if (gesture_ && gesture_->down) gf::input::PointerUp(kBotContact, gesture_->to);
  gesture_.reset();
  queue_.clear();
  failed_ = false;
  missing_.clear();
}

// A tap or drag that ends here still returns, so the next gesture starts on the following frame,
// after its release has been seen.
void AutoplayHand::Step(double now) {
  if (gesture_) {
    const bool pause = gesture_->gesture.kind == Kind::Wait;
    Advance(now);
    if (!pause || gesture_) return;  // a pause that ends lets the next gesture start at once
  }
  while (!queue_.empty() && !gesture_) {
    Gesture next = std::move(queue_.front());
    queue_.pop_front();
    if (!Begin(std::move(next), now)) {
      queue_.clear();
      failed_ = true;
      return;
    }
  }
}

bool AutoplayHand::Begin(Gesture gesture, double now) {
  Playing p;
  p.start = now;
  if (gesture.kind != Kind::Wait) {
    const std::optional<glm::vec2> from = Resolve(gesture.from);
    if (!from) return false;
    p.from = *from;
    p.to = *from;
    // A tap counts as arrived from the start, so its first Advance releases it. A drag keeps `to`
    // at the press point until its end is resolved.
    p.toResolved = gesture.kind == Kind::Tap;
    p.down = true;
    p.arrived = gesture.kind == Kind::Tap;
    gf::input::PointerDown(kBotContact, p.from);
  }
  p.gesture = std::move(gesture);
  gesture_ = std::move(p);
  return true;
}

void AutoplayHand::Advance(double now) {
  Playing& p = *gesture_;
  const double elapsed = now - p.start;
  if (p.gesture.kind == Kind::Wait) {
    if (elapsed + kSlack >= p.gesture.seconds) gesture_.reset();
    return;
  }
  if (p.arrived) {
    gf::input::PointerUp(kBotContact, p.to);
    gesture_.reset();
    return;
  }
  if (!p.toResolved) {
    // Some drop places (the sell bin) show only once a drag has started.
    const std::optional<glm::vec2> to = Resolve(p.gesture.to);
    if (!to) {
      // The finger has not moved before the end is known, so the release goes to the press point.
      gf::input::PointerUp(kBotContact, p.from);
      gesture_.reset();
      queue_.clear();
      failed_ = true;
      return;
    }
    p.to = *to;
    p.toResolved = true;
  }
  // The last move lands exactly on `to`, and the release waits for the next frame. A drag of 0
  // seconds arrives at once, which also avoids dividing by zero.
  p.arrived = elapsed + kSlack >= p.gesture.seconds;
  const float t = p.arrived ? 1.0f : static_cast<float>(elapsed / p.gesture.seconds);
  gf::input::PointerMove(kBotContact, glm::mix(p.from, p.to, t));
}

std::optional<glm::vec2> AutoplayHand::Resolve(const std::string& target) {
  std::istringstream words(target);
  std::string kind;
  words >> kind;
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  float x = 0.0f, y = 0.0f;
  // "120 300" gives kind "120" and one argument, and both parse as numbers. "lock 3" also has one
  // argument, but "lock" does not parse, so it goes to the named targets.
  if (args.size() == 1 && std::istringstream(kind) >> x && std::istringstream(args[0]) >> y) {
    return glm::vec2(x, y);  // a screen point
  }
  std::optional<glm::vec2> point = gf::script::ResolveTarget(kind, args);
  if (!point) missing_ = target;
  return point;
}
