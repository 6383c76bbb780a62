/*
 * Starts a ball by giving a view from the controller a new life.
 */
#include "tower/BallViewMgr.h"

BallView* BallViewMgr::AddBall(glm::vec3 pos, int32_t lv) {
  BallView* view = baseJustViewCtr.GetOne();
  view->SetData(lv, pos);
  return view;
}
