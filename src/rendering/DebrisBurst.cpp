/*
 * Throws the direct children of its node apart and can put them back. Collect records each child's
 * rest pose in lists that share one index, Burst rolls targets and velocities from it, and
 * ViewUpdate moves the pieces each frame. With gravity they fly by velocity, otherwise they glide
 * to their targets. Recycle restores the rest pose so the burst can be played again.
 */
#include "rendering/DebrisBurst.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {

// A piece sitting right at the centre has no direction; it gets zero here instead of a division by
// almost zero.
glm::vec3 Unit(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

glm::vec3 WorldEuler(const gf::Transform& t) { return glm::degrees(glm::eulerAngles(t.rotation())); }

void SetWorldEuler(gf::Transform& t, glm::vec3 degrees) { t.SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 RandomPerAxis(float range) {
  const float x = gf::random::Range(-range, range);
  const float y = gf::random::Range(-range, range);
  const float z = gf::random::Range(-range, range);
  return {x, y, z};
}

}  // namespace

// A Burst before Start has already collected; collecting again would record the moved pieces as
// their rest pose.
void DebrisBurst::Start() {
  if (collected.empty()) Collect();
}

// Whether this list is empty is what tells if collecting was done; its values are not read.
// Children attached later are not picked up on their own.
void DebrisBurst::Collect() {
  pieces.clear();
  OriPos.clear();
  OriRotate.clear();
  TargetPos.clear();
  TargetRotate.clear();
  Velocities.clear();
  HasStartedMoving.clear();
  collected.clear();
  for (gf::Transform* child : transform().children()) {
    pieces.push_back(&child->gameObject());
    OriPos.push_back(child->localPosition());
    OriRotate.push_back(WorldEuler(*child));
    TargetRotate.push_back(OriRotate.back());
    TargetPos.push_back(child->position());
    Velocities.emplace_back(0.0f);
    HasStartedMoving.push_back(false);
    collected.push_back(false);
  }
  // A component without pieces still counts as collected.
  if (collected.empty()) collected.push_back(false);
}

glm::vec3 DebrisBurst::ExplosionCenter() const {
  return explosionCenterUseLocal ? transform().position() + explosionCenter : explosionCenter;
}

glm::vec3 DebrisBurst::Direction(const gf::GameObject& piece) const {
  const glm::vec3 d = Unit(piece.transform().position() - ExplosionCenter());
  return Unit(d + RandomPerAxis(forceRandomness));
}

// Ignored while a burst is running. Targets and velocities are both rolled, though ViewUpdate uses
// just one set depending on useGravity. The scale is reset first because an earlier fade may have
// shrunk the pieces.
void DebrisBurst::Burst() {
  if (isBursting) return;
  if (collected.empty()) Collect();
  for (gf::GameObject* piece : pieces) piece->transform().SetLocalScale(glm::vec3(1.0f));
  for (size_t i = 0; i < pieces.size(); ++i) {
    const glm::vec3 d = Direction(*pieces[i]);
    const float r = gf::random::Range(0.8f, 1.2f);
    TargetPos[i] = OriPos[i] + d * burstForce * r;
    TargetRotate[i] = OriRotate[i] + RandomPerAxis(rotationForce);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    glm::vec3 d = Direction(*pieces[i]);
    // The lift is added before normalising, so it tilts the path without adding speed: (1, 0, 0)
    // with a lift of 1.5 becomes about (0.55, 0.83, 0).
    if (useGravity) d = Unit(d + glm::vec3(0.0f, initialUpwardForce, 0.0f));
    const float r = gf::random::Range(0.8f, 1.2f);
    Velocities[i] = d * burstForce * r;
  }
  isBursting = true;
  timer = 0.0f;
  std::fill(HasStartedMoving.begin(), HasStartedMoving.end(), true);
}

void DebrisBurst::ViewUpdate() {
  if (!isBursting) return;
  const float dt = gf::time::DeltaTime();
  timer += dt;
  if (useGravity) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!HasStartedMoving[i]) continue;
      gf::Transform& t = pieces[i]->transform();
      Velocities[i].y -= gravityStrength * dt;
      t.SetPosition(t.position() + Velocities[i] * dt);
      if (glm::length(Velocities[i]) > 0.1f) {
        const glm::vec3 v = Velocities[i];
        // The lean grows with speed: v.z = 2 tips the piece 20 degrees about x from its rest
        // angle.
        const glm::vec3 aim{OriRotate[i].x + 10.0f * v.z, OriRotate[i].y, OriRotate[i].z - 10.0f * v.x};
        // The cap at 1 keeps a long frame from turning past the aim.
        t.SetRotation(glm::slerp(t.rotation(), glm::quat(glm::radians(aim)), std::min(5.0f * dt, 1.0f)));
      }
    }
  } else {
    // The glide takes a third of burstDuration: with a duration of 3 it arrives after 1 second.
    const float t = std::clamp(timer / (burstDuration / 3.0f), 0.0f, 1.0f);
    const float a = std::clamp(burstCurve(t), 0.0f, 1.0f);
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!HasStartedMoving[i]) continue;
      gf::Transform& piece = pieces[i]->transform();
      piece.SetLocalPosition(OriPos[i] + a * (TargetPos[i] - OriPos[i]));
      SetWorldEuler(piece, OriRotate[i] + a * (TargetRotate[i] - OriRotate[i]));
    }
    if (timer >= burstDuration / 3.0f || pieces.empty()) isBursting = false;
  }
  if (timer > burstDuration) {
    isBursting = false;
  } else if (timer > burstDuration - 1.0f && NeedDisappearAnim) {
    // The time left is the scale during the last second: at 2.5 of 3 seconds the pieces are at
    // half size.
    const float s = burstDuration - timer;
    for (gf::GameObject* piece : pieces) piece->transform().SetLocalScale(glm::vec3(s));
  }
}

// Before anything was collected there are no pieces, and only the flag and the timer are reset.
void DebrisBurst::Recycle() {
  isBursting = false;
  timer = 0.0f;
  for (size_t i = 0; i < pieces.size(); ++i) {
    gf::Transform& t = pieces[i]->transform();
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(OriPos[i]);
    SetWorldEuler(t, OriRotate[i]);
    Velocities[i] = glm::vec3(0.0f);
    HasStartedMoving[i] = false;
  }
}
