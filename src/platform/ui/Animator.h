// Plays named animation clips on an element: Play restarts a clip, a trigger is the same as
// playing it. The pose of the playing clip (held at its end) moves, scales, fades and tints the
// element and everything under it. A default clip plays each time the element is enabled.
#pragma once

#include "platform/Component.h"
#include "platform/ui/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace gf {

class Animator : public Component {
 public:
  // Adds or replaces a clip by its name.
  void AddClip(AnimationClip clip);
  const AnimationClip* FindClip(std::string_view name) const;
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  // Starts the clip from its beginning; false (and a warning) for a clip it does not have.
  bool Play(std::string_view name);
  bool SetTrigger(std::string_view name) { return Play(name); }
  // Back to the rest pose.
  void Stop();
  bool isPlaying() const;
  // The clip playing or held at its end; nullptr when stopped.
  const AnimationClip* current() const;
  const AnimPose& pose() const { return pose_; }

  void OnEnable() override;
  void Update(float dt) override;

 private:
  std::vector<AnimationClip> clips_;
  std::string defaultClip_;
  int playing_ = -1;  // index into clips_
  float time_ = 0.0f;
  AnimPose pose_;
};

}  // namespace gf
