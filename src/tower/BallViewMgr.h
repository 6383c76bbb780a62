// The owner of every live ball. Balls are added where a ball gear completes its fill (or by a
// prop), stepped once a frame while playing, and parked with their models once they have
// fallen out; BallView objects are never freed while the game runs.
#pragma once

#include "frame/BaseJustViewCtr.h"
#include "frame/Singleton.h"
#include "tower/BallView.h"

#include <glm/vec3.hpp>

#include <cstdint>

class BallViewMgr : public Singleton<BallViewMgr> {
 public:
  // A ball of level lv at rest at pos.
  BallView* AddBall(glm::vec3 pos, int32_t lv);
  // The ball is cleared at the next Update; until then it still falls and collides.
  void RemoveBall(BallView* view) { view->ForceClear(); }
  void ClearAllBall() { baseJustViewCtr.ClearAllView(); }
  void Update() { baseJustViewCtr.Update(); }
  int32_t BallNum() const { return baseJustViewCtr.Lenght(); }

  void SetUp() {}
  void InitMsg() {}
  void ClearMsg() {}
  void SetOff() { ClearAllBall(); }

  BaseJustViewCtr<BallView> baseJustViewCtr;
};
