// One cylinder of the tower on screen: its pooled model at the position of its order, and the
// scoring of the balls that touch it.
#pragma once

#include <cstdint>

namespace gf {
class GameObject;
class Transform;
}  // namespace gf
class BallView;
class CylinderProxy;
class FlashAnim;
class SettleAnim;
class ShockAnimProxy;

class CylinderView {
 public:
  static constexpr float RainbowIncomeMul = 1.5f;

  // Takes a "Cylinder001" model and stands it at the position of order.
  void SetData(int32_t order);
  // A ball touched this cylinder: shake, pay (unless a working X5Income or Rainbow prop sits
  // here) and tell the props.
  void BeBallCollider(BallView& ballView);
  // The visible column rises into place from below; the rod's collider is where it always is.
  void RiseIn();
  // Returns the model to the pool.
  void Clear();

  // Income text scale for a ball of level lv while the best ball gear has level maxLevel.
  static float TextScale(int32_t maxLevel, int32_t lv);
  // How far below its place a bought cylinder starts rising.
  static constexpr float RiseDepth = 0.8f;

  gf::Transform* trans() const;
  int32_t Order() const { return order; }
  gf::GameObject* Model() const { return model; }
  // Balls that touched this cylinder since SetData, and the cash they paid (0 for a contact a
  // prop took).
  int64_t Contacts() const { return contacts; }
  double ContactPaid() const { return contactPaid; }

 private:
  gf::GameObject* model = nullptr;
  int32_t order = 0;
  int64_t contacts = 0;
  double contactPaid = 0.0;
  CylinderProxy* cylinderProxy = nullptr;
  ShockAnimProxy* shockAnimProxy = nullptr;  // on the child "ScoreColumn"
  SettleAnim* settleAnim = nullptr;          // on the child "ScoreColumn"
  FlashAnim* capFlash = nullptr;             // on "ScoreColumn/cap"
};
