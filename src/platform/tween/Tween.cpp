/*
 * Runs tweens and sequences out of one pool of reusable slots. A handle is an index with a
 * generation, and calls through it do nothing once the slot has been freed. The factories claim a
 * slot with Make, Step advances the tweens that have no parent, and a sequence drives its children
 * through SetTime. Start values are read when a tween is first applied, not when it is made.
 * Callbacks may make or kill tweens in the middle of a step, so references into the slots must not
 * be used after one has run.
 */
#include "platform/tween/Tween.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <utility>

namespace gf {
namespace {

// Rides on every object that has had a tween, so its tweens stop when it is destroyed.
class TweenLink : public Component {
 public:
  // Slots hold plain pointers to the transform or group, so they have to be freed before the
  // object goes.
  void OnDestroy() override { TweenRunner::Get().ForgetOwner(&gameObject()); }
};

// One link serves all tweens of an object, however many it gets.
void Link(GameObject& owner) {
  if (owner.GetComponent<TweenLink>() == nullptr) owner.AddComponent<TweenLink>();
}

// Path and the runner's constructor size the distance tables by this, and MeasurePath and PathAt
// index with it, so they have to agree.
constexpr int kSamplesPerSegment = 10;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The point at t (0..1) of the segment from points[i] to points[i + 1], ends held.
glm::vec3 PathPoint(const std::vector<glm::vec3>& points, size_t i, float t) {
  // The end points stand in for missing neighbours: with three points, segment 0 uses 0, 0, 1, 2
  // and segment 1 uses 0, 1, 2, 2. i + 1 must be a valid index.
  const size_t last = points.size() - 1;
  return CatmullRom(points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)], t);
}

// Fills distance with the running length at each sample; the caller has already sized it to
// segments times samples plus one. Entry 10 is the end of segment 0 and entry 11 is segment 1 at t
// = 0.1.
void MeasurePath(const std::vector<glm::vec3>& points, std::vector<float>& distance) {
  glm::vec3 prev = points[0];
  float total = 0.0f;
  distance[0] = 0.0f;
  for (size_t k = 1; k < distance.size(); ++k) {
    const size_t seg = (k - 1) / kSamplesPerSegment;
    const float t = static_cast<float>((k - 1) % kSamplesPerSegment + 1) / kSamplesPerSegment;
    const glm::vec3 p = PathPoint(points, seg, t);
    total += glm::length(p - prev);
    distance[k] = total;
    prev = p;
  }
}

// The point at a share (0..1) of the path's length.
glm::vec3 PathAt(const std::vector<glm::vec3>& points, const std::vector<float>& distance, float share) {
  // The clamp keeps a curve that overshoots, such as OutBack, from leaving the ends of the path.
  const float want = std::clamp(share, 0.0f, 1.0f) * distance.back();
  // Starting at the second entry keeps k at 1 or more, so k - 1 is valid below.
  const auto it = std::lower_bound(distance.begin() + 1, distance.end(), want);
  const size_t k = std::min(static_cast<size_t>(it - distance.begin()), distance.size() - 1);
  const float span = distance[k] - distance[k - 1];
  // With distances 0, 1, 3 and 2 wanted, k is 2 and frac is 0.5. Samples that coincide have no
  // span, and the test avoids dividing by zero.
  const float frac = span > 0.0f ? (want - distance[k - 1]) / span : 1.0f;
  const size_t seg = (k - 1) / kSamplesPerSegment;
  const float t = (static_cast<float>((k - 1) % kSamplesPerSegment) + frac) / kSamplesPerSegment;
  return PathPoint(points, seg, t);
}

}  // namespace

// --- handles ---------------------------------------------------------------------------------

bool Tween::IsActive() const { return TweenRunner::Get().Find(*this) != nullptr; }

float Tween::Duration() const {
  const auto* slot = TweenRunner::Get().Find(*this);
  return slot ? slot->duration : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* slot = TweenRunner::Get().Find(*this)) {
    slot->ease = ease;
    // Apply prefers a function over the enum, so an earlier one has to go for this curve to count.
    slot->easeFunction = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
  if (auto* slot = TweenRunner::Get().Find(*this)) slot->easeFunction = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* slot = TweenRunner::Get().Find(*this)) slot->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  TweenRunner& runner = TweenRunner::Get();
  auto* slot = runner.Find(*this);
  if (slot == nullptr) return;
  if (complete) {
    // Jumps to the end the normal way, so the final value is applied and onComplete runs. Without
    // complete, the target stays where it is and onComplete is dropped.
    runner.SetTime(index_, std::max(slot->duration, slot->elapsed));
  } else {
    runner.Free(index_);
  }
}

Sequence& Sequence::Append(Tween tween) {
  TweenRunner::Get().AddStep(*this, tween, {}, 0.0f, false);
  return *this;
}

// Starts together with the last appended step, not with the last joined one.
Sequence& Sequence::Join(Tween tween) {
  TweenRunner::Get().AddStep(*this, tween, {}, 0.0f, true);
  return *this;
}

// A step with neither child nor callback, which only makes the sequence longer.
Sequence& Sequence::AppendInterval(float seconds) {
  TweenRunner::Get().AddStep(*this, Tween(), {}, std::max(seconds, 0.0f), false);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenRunner::Get().AddStep(*this, Tween(), std::move(callback), 0.0f, false);
  return *this;
}

// --- making tweens ---------------------------------------------------------------------------

namespace tween {

Tween Move(Transform& target, const glm::vec3& to, float duration) {
  TweenRunner& runner = TweenRunner::Get();
  const uint32_t i = runner.Make(TweenRunner::Kind::Move, &target, nullptr, duration);
  // Indexed only after Make, which may have moved the slots by adding one.
  runner.slots_[i].to = to;
  return runner.Handle(i);
}

Tween LocalMove(Transform& target, const glm::vec3& to, float duration) {
  TweenRunner& runner = TweenRunner::Get();
  const uint32_t i = runner.Make(TweenRunner::Kind::LocalMove, &target, nullptr, duration);
  runner.slots_[i].to = to;
  return runner.Handle(i);
}

Tween Scale(Transform& target, const glm::vec3& to, float duration) {
  TweenRunner& runner = TweenRunner::Get();
  const uint32_t i = runner.Make(TweenRunner::Kind::Scale, &target, nullptr, duration);
  runner.slots_[i].to = to;
  return runner.Handle(i);
}

Tween Scale(Transform& target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }

Tween Fade(CanvasGroup& target, float to, float duration) {
  TweenRunner& runner = TweenRunner::Get();
  const uint32_t i = runner.Make(TweenRunner::Kind::Fade, nullptr, &target, duration);
  // Alpha travels in x of the same vector the other kinds use.
  runner.slots_[i].to = glm::vec3(to);
  return runner.Handle(i);
}

Tween Path(Transform& target, std::span<const glm::vec3> waypoints, float duration, PathSpace space) {
  TweenRunner& runner = TweenRunner::Get();
  if (waypoints.empty()) {
    // Without waypoints the tween still takes its full duration and completes, heading for the
    // position the target has now.
    return space == PathSpace::World ? Move(target, target.position(), duration)
                                     : LocalMove(target, target.localPosition(), duration);
  }
  const auto kind = space == PathSpace::World ? TweenRunner::Kind::WorldPath : TweenRunner::Kind::LocalPath;
  const uint32_t i = runner.Make(kind, &target, nullptr, duration);
  auto& slot = runner.slots_[i];
  // Entry 0 is kept for the start position, which Apply fills in. Three waypoints give 4 points
  // and 31 distances.
  slot.points.assign(waypoints.size() + 1, glm::vec3(0.0f));
  std::copy(waypoints.begin(), waypoints.end(), slot.points.begin() + 1);
  slot.distance.assign(waypoints.size() * kSamplesPerSegment + 1, 0.0f);
  slot.to = waypoints.back();
  return runner.Handle(i);
}

Sequence NewSequence() {
  TweenRunner& runner = TweenRunner::Get();
  // Starts with no length and no owner; AddStep extends it. If nothing is added, it finishes the
  // first time it is stepped.
  const uint32_t i = runner.Make(TweenRunner::Kind::Sequence, nullptr, nullptr, 0.0f);
  return Sequence(runner.Handle(i));
}

}  // namespace tween

// --- the runner ------------------------------------------------------------------------------

Tween TweenRunner::Handle(uint32_t index) const { return Tween(index, slots_[index].generation); }

TweenRunner& TweenRunner::Get() {
  static TweenRunner runner;
  return runner;
}

// Slots made up front, with room for a path of a few waypoints, so that the first tweens of a
// run (a crate's first legs) do not reach the heap. The free list hands them out lowest first,
// as new slots would be numbered.
TweenRunner::TweenRunner() {
  constexpr uint32_t kSlots = 64;
  constexpr size_t kWaypoints = 7;
  slots_.resize(kSlots);
  for (Slot& s : slots_) {
    s.points.reserve(kWaypoints + 1);
    s.distance.reserve(kWaypoints * kSamplesPerSegment + 1);
  }
  free_.reserve(kSlots);
  // Pushed from 63 down to 0, so that the back of the list is 0.
  for (uint32_t i = kSlots; i-- > 0;) free_.push_back(i);
}

uint32_t TweenRunner::Make(Kind kind, Transform* transform, CanvasGroup* group, float duration) {
  uint32_t i;
  if (free_.empty()) {
    i = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    i = free_.back();
    free_.pop_back();
  }
  Slot& s = slots_[i];
  s.live = true;
  s.kind = kind;
  s.transform = transform;
  s.group = group;
  // A sequence has neither transform nor group and so no owner; destroying an object frees its
  // tweens but not the sequence around them.
  s.owner = transform ? &transform->gameObject() : group ? &group->gameObject() : nullptr;
  s.started = false;
  s.duration = std::max(duration, 0.0f);
  s.elapsed = 0.0f;
  s.ease = Ease::Linear;
  s.easeFunction = nullptr;
  s.parent = kNone;
  // Step skips slots born in the current step, so a tween made by a callback gets its first time
  // in the next one, wherever its slot lies.
  s.born = stepCount_;
  // Clearing keeps the capacity, so a reused slot can often do without the heap.
  s.points.clear();
  s.distance.clear();
  s.steps.clear();
  s.lastStart = 0.0f;
  if (s.owner) Link(*s.owner);
  return i;
}

// Null for an empty handle (generation 0), a freed slot or one reused since. The pointer holds
// only until slots_ grows.
TweenRunner::Slot* TweenRunner::Find(const Tween& h) {
  if (h.generation_ == 0 || h.index_ >= slots_.size()) return nullptr;
  Slot& s = slots_[h.index_];
  return s.live && s.generation == h.generation_ ? &s : nullptr;
}

const TweenRunner::Slot* TweenRunner::Find(const Tween& h) const {
  return const_cast<TweenRunner*>(this)->Find(h);
}

void TweenRunner::AddStep(const Tween& sequence, const Tween& child, std::function<void()> callback, float length,
                          bool join) {
  Slot* seq = Find(sequence);
  if (seq == nullptr || seq->kind != Kind::Sequence) return;
  SeqStep step;
  step.callback = std::move(callback);
  if (child.generation_ != 0) {
    Slot* c = Find(child);
    // A tween can belong to one sequence only, and never to itself.
    if (c == nullptr || c == seq || c->parent != kNone) return;
    // From here on Step leaves the child alone and only the sequence moves it.
    c->parent = sequence.index_;
    c->elapsed = 0.0f;
    step.child = child.index_;
    step.childGeneration = child.generation_;
    // The length is copied now, so a child sequence extended later does not lengthen this one.
    length = c->duration;
  }
  // Append 2 s, join 3 s, append again: the first two start at 0, the length becomes 3, and the
  // third starts at 3.
  step.at = join ? seq->lastStart : seq->duration;
  if (!join) seq->lastStart = step.at;
  seq->duration = std::max(seq->duration, step.at + length);
  seq->steps.push_back(std::move(step));
}

void TweenRunner::Step(float dt) {
  ++stepCount_;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.live || s.parent != kNone || s.born == stepCount_) continue;
    SetTime(i, s.elapsed + dt);
  }
}

void TweenRunner::SetTime(uint32_t index, float time) {
  Slot& s = slots_[index];
  if (s.kind == Kind::Sequence) {
    SetSequenceTime(index, time);
    return;
  }
  s.elapsed = time;
  // A tween without duration is complete at once, which also avoids dividing by zero.
  const float progress = s.duration > 0.0f ? std::min(time / s.duration, 1.0f) : 1.0f;
  Apply(s, progress);
  // Has to come last, since it frees the slot and may run a callback that moves it.
  if (progress >= 1.0f) Finish(index);
}

void TweenRunner::SetSequenceTime(uint32_t index, float time) {
  const uint32_t generation = slots_[index].generation;
  slots_[index].elapsed = time;
  // Indexes, not references: a callback may make tweens and so move the slots.
  for (size_t k = 0; k < slots_[index].steps.size(); ++k) {
    SeqStep& step = slots_[index].steps[k];
    // Steps run in the order they were added, so one long frame passes through several of them in
    // turn.
    if (step.done || time < step.at) continue;
    if (step.child != kNone) {
      const Slot& c = slots_[step.child];
      // The child was killed or its object destroyed; its share of the time still passes.
      if (!c.live || c.generation != step.childGeneration) {
        step.done = true;
        continue;
      }
      // Worked out before SetTime, which may free the child or move the slots and leave c and step
      // dangling.
      const bool ends = time - step.at >= c.duration;
      step.done = ends;
      // The child runs on its own clock: at 2.5 s, a step that starts at 2 s is 0.5 s in.
      SetTime(step.child, time - step.at);
    } else {
      step.done = true;
      if (step.callback) {
        // Called through a copy, since the callback may kill this sequence, which clears the
        // stored one, or move the steps.
        auto callback = step.callback;
        callback();
      }
    }
    const Slot& self = slots_[index];
    // A callback may have ended this sequence, and its slot may already belong to another tween.
    if (!self.live || self.generation != generation) return;
  }
  // Reads the duration afresh, as a callback may have appended steps.
  if (time >= slots_[index].duration) Finish(index);
}

void TweenRunner::Apply(Slot& s, float progress) {
  // Reading the start this late lets a tween in a sequence set out from where the one before it
  // left the target.
  if (!s.started) {
    s.started = true;
    switch (s.kind) {
      case Kind::Move: s.from = s.transform->position(); break;
      case Kind::LocalMove: s.from = s.transform->localPosition(); break;
      case Kind::Scale: s.from = s.transform->localScale(); break;
      case Kind::Fade: s.from = glm::vec3(s.group->alpha()); break;
      case Kind::WorldPath:
      case Kind::LocalPath:
        s.points[0] = s.kind == Kind::WorldPath ? s.transform->position() : s.transform->localPosition();
        // The lengths depend on points[0], so they can be measured only now.
        MeasurePath(s.points, s.distance);
        break;
      case Kind::Sequence: break;
    }
  }
  const float e = s.easeFunction ? s.easeFunction(progress) : Evaluate(s.ease, progress);
  // Moves, scales and fades land exactly on their target, whatever the curve returns at 1.
  const glm::vec3 value = progress >= 1.0f ? s.to : s.from + (s.to - s.from) * e;
  switch (s.kind) {
    case Kind::Move: s.transform->SetPosition(value); break;
    case Kind::LocalMove: s.transform->SetLocalPosition(value); break;
    case Kind::Scale: s.transform->SetLocalScale(value); break;
    case Kind::Fade: s.group->SetAlpha(value.x); break;
    case Kind::WorldPath: s.transform->SetPosition(PathAt(s.points, s.distance, e)); break;
    case Kind::LocalPath: s.transform->SetLocalPosition(PathAt(s.points, s.distance, e)); break;
    case Kind::Sequence: break;
  }
}

void TweenRunner::Finish(uint32_t index) {
  // Taken out first: the callback may make tweens into this very slot.
  std::function<void()> callback = std::move(slots_[index].onComplete);
  // Freed before the callback, which therefore already sees the handle as inactive.
  Free(index);
  if (callback) callback();
}

void TweenRunner::Free(uint32_t index) {
  Slot& s = slots_[index];
  // A second free would put the index on the free list twice, and two tweens would share the slot.
  if (!s.live) return;
  s.live = false;
  // Makes all outstanding handles to this slot stale.
  ++s.generation;
  s.onComplete = nullptr;
  s.transform = nullptr;
  s.group = nullptr;
  s.owner = nullptr;
  for (const SeqStep& step : s.steps) {
    // The generation check spares a slot that another tween has taken over since the child ended.
    if (step.child != kNone && slots_[step.child].generation == step.childGeneration) Free(step.child);
  }
  // The step list keeps its capacity for the slot's next use; only its callbacks go now.
  for (SeqStep& step : slots_[index].steps) step.callback = nullptr;
  free_.push_back(index);
}

// Ends everything without running onComplete. The slots and their generations stay, so old handles
// remain stale.
void TweenRunner::Reset() {
  for (uint32_t i = 0; i < slots_.size(); ++i) Free(i);
}

// Children count as well: a sequence with two unfinished tweens makes 3.
size_t TweenRunner::ActiveCount() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.live; }));
}

void TweenRunner::ForgetOwner(const GameObject* owner) {
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].live && slots_[i].owner == owner) Free(i);
  }
}

}  // namespace gf
