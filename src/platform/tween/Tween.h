// Tweens: a value of a scene object (position, local position, scale, group alpha, a position
// along a Catmull-Rom path) moved to a target over a duration with an ease, and sequences that
// play tweens, pauses and callbacks one after another. The frame loop steps every tween once per
// frame after the routines.
//
//   tween::Scale(window.transform(), 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([&] { Opened(); });
//   tween::NewSequence().Append(tween::LocalMove(t, up, 0.2f)).AppendInterval(0.5f).AppendCallback(fn);
//
// A Tween is a checked handle: once the tween has finished or been killed, or its target object
// has been destroyed (the tween stops silently then), the handle is inactive and every call on
// it does nothing. Start values are taken when a tween first runs, so a tween appended to a
// sequence starts from wherever the earlier steps left its target.
#pragma once

#include "platform/tween/Ease.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <span>

namespace gf {

class CanvasGroup;
class Transform;

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  // Seconds from start to end (a sequence: up to its last step).
  float Duration() const;

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction ease);
  // Runs when the tween reaches its end or is killed with complete; never on a plain kill.
  Tween& OnComplete(std::function<void()> callback);
  // Stops the tween. complete: first jump to the end, so its target takes its end value and the
  // completion callbacks (a sequence's pending steps too) run.
  void Kill(bool complete = false);

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  friend class TweenRunner;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0: no tween
};

// A tween made of steps. Append puts a tween after everything so far, Join runs it with the
// step appended last. A tween added to a sequence is driven by it from then on.
class Sequence;
namespace tween {
Sequence NewSequence();
}  // namespace tween

class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  friend class TweenRunner;
  friend Sequence tween::NewSequence();
  explicit Sequence(const Tween& handle) : Tween(handle) {}
};

enum class PathSpace { World, Local };

namespace tween {

Tween Move(Transform& target, const glm::vec3& to, float duration);
Tween LocalMove(Transform& target, const glm::vec3& to, float duration);
Tween Scale(Transform& target, const glm::vec3& to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween Fade(CanvasGroup& target, float to, float duration);
// From the current position through the waypoints on a Catmull-Rom curve at an even speed.
Tween Path(Transform& target, std::span<const glm::vec3> waypoints, float duration,
           PathSpace space = PathSpace::World);
Sequence NewSequence();

}  // namespace tween
}  // namespace gf
