// Owns and steps every tween. Tweens live in recycled slots, so running tweens allocate
// nothing once warm; a slot's generation changes whenever it is freed, which is what makes old
// handles inactive.
#pragma once

#include "platform/tween/Tween.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace gf {

class GameObject;

class TweenRunner {
 public:
  static TweenRunner& Get();

  // Advances every top-level tween by dt seconds; the frame loop calls it once per frame.
  // Tweens made during the step start on the next one.
  void Step(float dt);
  // Stops every tween without completing it (tests, a fresh game).
  void Reset();
  size_t ActiveCount() const;

  // The target object is going away: its tweens stop without completing.
  void ForgetOwner(const GameObject* owner);

 private:
  friend class Tween;
  friend class Sequence;
  friend Tween tween::Move(Transform&, const glm::vec3&, float);
  friend Tween tween::LocalMove(Transform&, const glm::vec3&, float);
  friend Tween tween::Scale(Transform&, const glm::vec3&, float);
  friend Tween tween::Fade(CanvasGroup&, float, float);
  friend Tween tween::Path(Transform&, std::span<const glm::vec3>, float, PathSpace);
  friend Sequence tween::NewSequence();

  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  enum class Kind { Move, LocalMove, Scale, Fade, WorldPath, LocalPath, Sequence };

  struct SeqStep {
    float at = 0.0f;  // seconds into the sequence
    uint32_t child = kNone;
    uint32_t childGeneration = 0;
    std::function<void()> callback;
    bool done = false;
  };

  struct Slot {
    uint32_t generation = 1;
    bool live = false;
    Kind kind = Kind::Move;
    Transform* transform = nullptr;
    CanvasGroup* group = nullptr;
    GameObject* owner = nullptr;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool started = false;
    float duration = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    EaseFunction easeFunction = nullptr;
    std::function<void()> onComplete;
    uint32_t parent = kNone;
    uint64_t born = 0;
    std::vector<glm::vec3> points;   // paths: start, waypoints
    std::vector<float> distance;     // paths: arc length at each sample
    std::vector<SeqStep> steps;         // sequences
    float lastStart = 0.0f;          // sequences: where the last appended step began
  };

  TweenRunner();
  Tween Handle(uint32_t index) const;
  uint32_t Make(Kind kind, Transform* transform, CanvasGroup* group, float duration);
  Slot* Find(const Tween& handle);
  const Slot* Find(const Tween& handle) const;
  void AddStep(const Tween& sequence, const Tween& child, std::function<void()> callback, float length, bool join);
  // Puts the tween at time seconds from its start; finishes it when that is its end.
  void SetTime(uint32_t index, float time);
  void SetSequenceTime(uint32_t index, float time);
  void Apply(Slot& slot, float progress);
  void Finish(uint32_t index);
  void Free(uint32_t index);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint64_t stepCount_ = 0;
};

}  // namespace gf
