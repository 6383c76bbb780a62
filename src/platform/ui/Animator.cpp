/*
 * Keeps one clip current by index and turns its clock into a pose. Play and Update sample that
 * clip at time_, while Stop puts back the rest pose. A clip that does not loop stays current past
 * its end, so isPlaying turns false while the pose remains.
 */
#include "platform/ui/Animator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <cmath>

namespace gf {

void Animator::AddClip(AnimationClip clip) {
  for (AnimationClip& c : clips_) {
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  }
  // Growing the vector may move the clips, so pointers from FindClip or current must not be kept
  // across it; playing_ is an index and stays right.
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  for (const AnimationClip& c : clips_) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool Animator::Play(std::string_view name) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name != name) continue;
    playing_ = int(i);
    time_ = 0.0f;
    ChangeDrawn(pose_, clips_[i].Sample(0.0f));
    return true;
  }
  log::Warn("{0} has no animation \"{1}\"", gameObject().name(), name);
  return false;
}

void Animator::Stop() {
  playing_ = -1;
  time_ = 0.0f;
  ChangeDrawn(pose_, AnimPose{});
}

const AnimationClip* Animator::current() const {
  return playing_ >= 0 ? &clips_[size_t(playing_)] : nullptr;
}

bool Animator::isPlaying() const {
  const AnimationClip* c = current();
  return c && (c->loop || time_ < c->duration);
}

void Animator::OnEnable() {
  if (!defaultClip_.empty() && FindClip(defaultClip_)) Play(defaultClip_);
}

void Animator::Update(float dt) {
  const AnimationClip* c = current();
  if (!c) return;
  time_ += dt;
  // With a 0.5 s loop, 1.3 s wraps to 0.3 s. A zero duration would make fmod return NaN.
  if (c->loop && c->duration > 0.0f) time_ = std::fmod(time_, c->duration);
  ChangeDrawn(pose_, c->Sample(time_));
}

}  // namespace gf
