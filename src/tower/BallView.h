// One ball in the tower: its pooled model, its physics body, its level and whether a Rainbow
// prop has turned it. It falls under gravity and ends once it has fallen well below the lowest
// cylinder (checked every 0.3 s); BallViewMgr then parks it for the next drop.
//
// A ball model carries its Rigidbody and SphereCollider on its root (they are added when
// missing). Balls move only in x and y, and sit on their own collision layer, left out of their
// own mask, so they never touch each other.
#pragma once

#include "frame/BaseJustView.h"
#include "frame/UpdateTimer.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace gf {
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace gf
class BallProxy;

class BallView final : public BaseJustView {
 public:
  static constexpr uint32_t kBallLayer = 1u << 1;
  static constexpr float FallCheckGap = 0.3f;  // seconds between fall-out checks
  static constexpr float FallOutDepth = 5.0f;  // below the lowest cylinder
  static constexpr float MaxMinY = -8.0f;      // the fall-out height is never above this

  void Update() override;
  bool isComplete() override { return isOver; }
  void OnComplete() override {}
  void ClearView() override;

  // A new life: level lv, at rest at pos.
  void SetData(int32_t lv, glm::vec3 pos);
  // Places BallModle at pos and readies its body for a ball of level LV.
  void SetModle(gf::GameObject* BallModle, glm::vec3 pos, int32_t LV);
  // Swaps to the rainbow model, keeping place, level and motion; once only.
  void BeComeRainBow();

  gf::Transform* trans() const;
  bool IsRainbow() const { return isRainbow; }
  int32_t GetLV() const { return LV; }
  bool IsOver() const { return isOver; }
  gf::Rigidbody* GetRigidbody() const { return rigidbody; }
  float GetLogMinY() const { return logMinY; }
  // Grows with every life, so a holder can tell its ball from a later reuse of the view.
  uint32_t Life() const { return life; }

 private:
  gf::GameObject* BallModle = nullptr;
  BallProxy* ballProxy = nullptr;
  bool isOver = false;
  UpdateTimer updateTimer{FallCheckGap};
  gf::Rigidbody* rigidbody = nullptr;
  int32_t LV = 1;
  bool isRainbow = false;
  float logMinY = MaxMinY;
  uint32_t life = 0;
};
