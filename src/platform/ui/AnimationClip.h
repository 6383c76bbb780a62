// A short interface animation as keyframe tables over time: position offset (canvas units),
// scale, alpha and a colour overlay (rgb blended over the element by a), each sampled by
// straight lines between keys and held after the last. A few clips are built in: "RED" (the
// price flashes red), "Close" (shrinks and fades out), "itemShake" (a quick shake and bump) and
// "Show" (pops in).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace gf {

struct Keyframe {
  float time = 0.0f;  // seconds from the clip's start
  glm::vec4 value{0.0f};
};

enum class AnimProperty { Position, Scale, Alpha, Color };

struct AnimTrack {
  AnimProperty property = AnimProperty::Position;
  std::vector<Keyframe> keys;  // ascending times
};

// What a clip does to its element at one moment.
struct AnimPose {
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
  float alpha = 1.0f;
  glm::vec4 overlay{0.0f};

  bool operator==(const AnimPose&) const = default;
};

struct AnimationClip {
  std::string name;
  float duration = 0.0f;
  bool loop = false;
  std::vector<AnimTrack> tracks;

  AnimPose Sample(float t) const;
};

// A built-in clip by name; nullptr for other names.
const AnimationClip* BuiltinClip(std::string_view name);

}  // namespace gf
