// A balloon tied to a ball by the balloon prop: it holds the ball still and lifts it by 3
// units/s until it reaches height 3 (or the ball is gone), then lets go, and the ball falls
// through the tower again. A companion view, stepped by PropViewMgr; its prop owns and reuses it.
#pragma once

#include "frame/BaseJustView.h"

#include <cstdint>

namespace gf {
class GameObject;
}
class BallView;

class BalloonView final : public BaseJustView {
 public:
  static constexpr float LiftSpeed = 3.0f;    // units/s
  static constexpr float ReleaseHeight = 3.0f;
  static constexpr float BalloonAbove = 0.5f;  // balloon centre over the ball

  // Ties a balloon (one look drawn at random) to ballView.
  void SetData(BallView& ballView);
  void Update() override;
  bool isComplete() override;
  void OnComplete() override {}
  // The ball's gravity back on and the balloon back to the pool.
  void ClearView() override;

  bool InUse() const { return busy; }
  gf::GameObject* Modle() const { return modle; }

 private:
  bool BallAlive() const;

  gf::GameObject* modle = nullptr;
  BallView* ballView = nullptr;
  bool busy = false;
  uint32_t ballLife = 0;  // tells our ball from a later reuse of its view
};
