/*
 * Turns a moment in a clip into a pose. Sample starts from a neutral pose and lets each track
 * overwrite its one property with the value SampleKeys finds, so a property without a track stays
 * neutral. Neither reads the clip's duration or loop flag; the time passed in is used as it is.
 * BuiltinClip serves its clips from one shared table.
 */
#include "platform/ui/AnimationClip.h"

#include <glm/common.hpp>

#include <array>

namespace gf {
namespace {

// An empty track gives zeros, which for scale means zero size rather than the neutral 1.
glm::vec4 SampleKeys(const std::vector<Keyframe>& keys, float t) {
  if (keys.empty()) return glm::vec4(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Keyframe& a = keys[i - 1];
      const Keyframe& b = keys[i];
      // Here a.time <= t < b.time, so the divisor is above zero even when keys share a time. In
      // "RED", scale at 0.04 s is halfway from 1 to 1.18, so 1.09.
      return glm::mix(a.value, b.value, (t - a.time) / (b.time - a.time));
    }
  }
  return keys.back().value;
}

AnimTrack Track(AnimProperty p, std::initializer_list<Keyframe> keys) { return {p, keys}; }

glm::vec4 Xy(float x, float y) { return {x, y, 0.0f, 0.0f}; }

const glm::vec4 kRed(0.93f, 0.27f, 0.22f, 0.0f);

// The colour stays the same in keys of weight 0, so a fade changes only the strength and does not
// pass through black.
glm::vec4 Red(float weight) { return {kRed.r, kRed.g, kRed.b, weight}; }

std::array<AnimationClip, 4> MakeBuiltins() {
  return {{
      {"RED", 0.5f, false,
       {Track(AnimProperty::Color, {{0.0f, Red(0)}, {0.06f, Red(1)}, {0.35f, Red(1)}, {0.5f, Red(0)}}),
        Track(AnimProperty::Scale, {{0.0f, Xy(1, 1)}, {0.08f, Xy(1.18f, 1.18f)}, {0.25f, Xy(1, 1)}}),
        Track(AnimProperty::Position, {{0.0f, Xy(0, 0)}, {0.05f, Xy(-6, 0)}, {0.1f, Xy(6, 0)},
                                       {0.15f, Xy(-4, 0)}, {0.2f, Xy(3, 0)}, {0.25f, Xy(0, 0)}})}},
      {"Close", 0.3f, false,
       {Track(AnimProperty::Scale, {{0.0f, Xy(1, 1)}, {0.08f, Xy(1.05f, 1.05f)}, {0.3f, Xy(0.7f, 0.7f)}}),
        Track(AnimProperty::Alpha, {{0.0f, glm::vec4(1)}, {0.08f, glm::vec4(1)}, {0.3f, glm::vec4(0)}})}},
      {"itemShake", 0.35f, false,
       {Track(AnimProperty::Position, {{0.0f, Xy(0, 0)}, {0.05f, Xy(-8, 0)}, {0.12f, Xy(8, 0)},
                                       {0.19f, Xy(-5, 0)}, {0.26f, Xy(3, 0)}, {0.35f, Xy(0, 0)}}),
        Track(AnimProperty::Scale, {{0.0f, Xy(1, 1)}, {0.1f, Xy(1.12f, 1.12f)}, {0.35f, Xy(1, 1)}})}},
      {"Show", 0.3f, false,
       {Track(AnimProperty::Scale, {{0.0f, Xy(0.7f, 0.7f)}, {0.2f, Xy(1.06f, 1.06f)}, {0.3f, Xy(1, 1)}}),
        Track(AnimProperty::Alpha, {{0.0f, glm::vec4(0)}, {0.15f, glm::vec4(1)}})}},
  }};
}

}  // namespace

AnimPose AnimationClip::Sample(float t) const {
  AnimPose pose;
  for (const AnimTrack& track : tracks) {
    const glm::vec4 v = SampleKeys(track.keys, t);
    switch (track.property) {
      case AnimProperty::Position: pose.offset = glm::vec2(v); break;
      case AnimProperty::Scale: pose.scale = glm::vec2(v); break;
      case AnimProperty::Alpha: pose.alpha = v.x; break;
      case AnimProperty::Color: pose.overlay = v; break;
    }
  }
  return pose;
}

const AnimationClip* BuiltinClip(std::string_view name) {
  // Built on the first call and kept until the program ends, so returned pointers stay valid and
  // may be held.
  static const std::array<AnimationClip, 4> clips = MakeBuiltins();
  for (const AnimationClip& c : clips) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace gf
