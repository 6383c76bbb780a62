// Breaks an object into its direct children and throws them away from a centre, then puts
// them back on request. Thrown mode (useGravity): pieces fly under gravity and pass through
// everything; eased mode: pieces glide along burstCurve to fixed targets in a third of
// burstDuration. It has no per-frame behaviour of its own: the owner calls ViewUpdate.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace gf {
class GameObject;
}

class DebrisBurst : public gf::Component {
 public:
  float burstForce = 5.0f;        // distance (eased) or speed (thrown), before the random factor
  float rotationForce = 180.0f;   // degrees, largest random turn per axis (eased)
  float burstDuration = 0.5f;     // seconds
  float forceRandomness = 0.5f;   // largest random change per axis of a unit direction
  bool explosionCenterUseLocal = true;
  glm::vec3 explosionCenter{0.0f};
  bool useGravity = true;
  float gravityStrength = 9.8f;   // units/s²
  float initialUpwardForce = 2.0f;
  std::function<float(float)> burstCurve = [](float t) { return t * t * (3.0f - 2.0f * t); };
  bool NeedDisappearAnim = false;  // pieces shrink away in the last second

  void Start() override;

  void Burst();
  // Advances a running burst by one frame.
  void ViewUpdate();
  // Stops and puts every piece back at once.
  void Recycle();
  bool IsBursting() const { return isBursting; }
  glm::vec3 ExplosionCenter() const;
  size_t PieceCount() const { return pieces.size(); }
  gf::GameObject* Piece(size_t i) const { return pieces[i]; }
  glm::vec3 Velocity(size_t i) const { return Velocities[i]; }

 private:
  void Collect();
  glm::vec3 Direction(const gf::GameObject& piece) const;

  std::vector<gf::GameObject*> pieces;
  std::vector<glm::vec3> OriPos;
  std::vector<glm::vec3> OriRotate;
  std::vector<glm::vec3> TargetPos;
  std::vector<glm::vec3> TargetRotate;
  std::vector<glm::vec3> Velocities;
  std::vector<bool> HasStartedMoving;
  std::vector<bool> collected;  // non-empty once the pieces are known
  bool isBursting = false;
  float timer = 0.0f;
};
