/*
 * Plays short procedural animations by writing the scale and rotation of its own transform. Play
 * picks a state and notes the rest scale, Update poses the part from the elapsed fraction, and
 * Rest puts it back when the time is up.
 */
#include "props/PropAnimator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

bool PropAnimator::Play(std::string_view state) {
  State next = State::None;
  if (state == "itemShake") next = State::Shake;
  if (state == "trashbinLoad") next = State::Load;
  if (next == State::None) {
    gf::log::Warn("{0}: no animation state \"{1}\"", gameObject().name(), state);
    return false;
  }
  // Taken only when idle. During a shake the current scale is already swollen, so storing it on a
  // restart would make the part grow with each hit.
  if (playing == State::None) restScale = transform().localScale();
  playing = next;
  time = 0.0f;
  return true;
}

void PropAnimator::Rest() {
  transform().SetLocalScale(restScale);
  // The rest rotation is not stored: the part is assumed to stand at identity.
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  playing = State::None;
}

void PropAnimator::Update(float dt) {
  if (playing == State::None) return;
  time += dt;
  const float length = playing == State::Shake ? ShakeTime : LoadTime;
  if (time >= length) {
    Rest();
    return;
  }
  const float t = time / length;
  const float fade = 1.0f - t;
  if (playing == State::Shake) {
    // Three swings about the view axis, dying away, with a small swell.
    const float angle = 14.0f * fade * std::sin(t * 3.0f * glm::two_pi<float>());
    // At t = 1/12 the sine is at its first peak and fade is 11/12, so the part leans about 12.8
    // degrees.
    transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, angle))));
    transform().SetLocalScale(restScale * (1.0f + 0.12f * fade));
  } else {
    // Squash down, then spring up past the rest size.
    const float s = std::sin(t * glm::pi<float>());
    // At t = 0.25, s is about 0.71, giving 1.18 wide and 0.79 high; at t = 0.75 the same s gives
    // 0.93 wide and 1.11 high.
    const glm::vec3 squash = t < 0.5f ? glm::vec3(1.0f + 0.25f * s, 1.0f - 0.3f * s, 1.0f)
                                      : glm::vec3(1.0f - 0.1f * s, 1.0f + 0.15f * s, 1.0f);
    transform().SetLocalScale(restScale * squash);
  }
}
