/*
 * Plays timed commands into the pointer input as a contact of its own. Each Step either advances
 * the running gesture or starts the commands that are due, stopping when one begins a tap or drag.
 * Targets are resolved when their command starts, so they reflect the scene at that moment. A
 * target that cannot be resolved stops the script for good and asks the program to quit.
 */
#include "platform/InputScript.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TargetResolvers.h"
#include "platform/Time.h"

#include <fmt/ranges.h>
#include <glm/common.hpp>

#include <utility>

namespace gf {
namespace {

constexpr input::Contact kScriptContact{input::PointerSource::Script, 0};
// Game time sums float frame times; a command written for 0.5 s must not slip a frame.
constexpr double kSlack = 1e-5;

InputScript* gPlaying = nullptr;

std::string Describe(const ScriptTarget& target) {
  return fmt::format("{0} {1}", target.kind, fmt::join(target.args, " "));
}

}  // namespace

InputScript::InputScript(std::string name, std::vector<ScriptCommand> commands)
    : name_(std::move(name)), commands_(std::move(commands)) {}

void InputScript::Step(double now) {
  if (failed_) return;
  if (gesture_) {
    Advance(now);
    // Returns even when the gesture has just ended, which leaves the next command to the following
    // frame.
    return;
  }
  // Stops at the first command not yet due, so the list must be sorted by time. With the slack, a
  // clock at 0.499995 already starts a command written for 0.5.
  while (next_ < commands_.size() && commands_[next_].time <= now + kSlack) {
    if (!Start(commands_[next_++], now)) {
      failed_ = true;
      app::Quit();
      return;
    }
    if (gesture_) return;
  }
}

bool InputScript::Start(const ScriptCommand& command, double now) {
  log::Info("{0}:{1}: {2}", name_, command.line, command.text);
  if (command.action == ScriptAction::Quit) {
    app::Quit();
    return true;
  }
  if (command.action == ScriptAction::Release) {
    input::PointerUp(kScriptContact, last_);
    return true;
  }
  const std::optional<glm::vec2> from = Resolve(command, command.from);
  if (!from) return false;
  const std::optional<glm::vec2> to =
      command.action == ScriptAction::Drag ? Resolve(command, command.to) : from;
  if (!to) return false;
  last_ = *from;
  if (command.action == ScriptAction::Move) {
    input::PointerMove(kScriptContact, *from);
    return true;
  }
  input::PointerDown(kScriptContact, *from);
  if (command.action != ScriptAction::Press) {
    // A tap begins as already arrived, so the next Step releases it; a drag has to reach its end
    // first. Press sets no gesture and stays down until a release command.
    gesture_ = Gesture{*from, *to, now, command.duration, command.action == ScriptAction::Tap};
  }
  return true;
}

void InputScript::Advance(double now) {
  Gesture& g = *gesture_;
  // The release waits one frame after arrival, so the game sees the pointer held at the end point.
  if (g.arrived) {
    input::PointerUp(kScriptContact, g.to);
    gesture_.reset();
    return;
  }
  const double elapsed = now - g.start;
  g.arrived = elapsed + kSlack >= g.duration;
  // A drag of 0.5 s started at 1.0 is halfway at 1.25. A zero duration counts as arrived at once,
  // so the division is never reached with 0.
  last_ = g.arrived ? g.to : glm::mix(g.from, g.to, static_cast<float>(elapsed / g.duration));
  input::PointerMove(kScriptContact, last_);
}

std::optional<glm::vec2> InputScript::Resolve(const ScriptCommand& command,
                                              const ScriptTarget& target) {
  if (target.kind.empty()) return target.point;
  const std::optional<glm::vec2> point = script::ResolveTarget(target.kind, target.args);
  if (!point) {
    // Tells a kind that has no resolver from a known kind whose target was not found.
    const char* why = script::HasTargetResolver(target.kind) ? "" : " (nothing resolves it yet)";
    log::Error("{0}:{1}: target \"{2}\" not found{3}", name_, command.line, Describe(target), why);
    return std::nullopt;
  }
  log::Info("{0}:{1}: target \"{2}\" is at ({3:.1f}, {4:.1f})", name_, command.line,
            Describe(target), point->x, point->y);
  return point;
}

// Keeps a plain pointer, so the script must outlive its playing or be replaced with nullptr first.
void InputScript::SetPlaying(InputScript* script) { gPlaying = script; }

void InputScript::StepPlaying() {
  if (gPlaying) gPlaying->Step(time::Now());
}

}  // namespace gf
