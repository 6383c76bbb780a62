/*
 * Gives the touching ball a free balloon, making one only when all are in use, then starts the
 * cooldown.
 */
#include "props/BalloonPropView.h"

#include "gears/Constant.h"
#include "props/PropViewMgr.h"

#include <algorithm>

void BalloonPropView::OnCollision(int32_t, BallView& view) {
  auto free = std::find_if(balloons.begin(), balloons.end(),
                           [](const auto& balloon) { return !balloon->InUse(); });
  // The vector holds pointers, so balloons keep their addresses when it grows.
  BalloonView& balloon =
      free != balloons.end() ? **free : *balloons.emplace_back(std::make_unique<BalloonView>());
  balloon.SetData(view);
  PropViewMgr::Instance().AddJustView(&balloon);
  IntoCD(Constant::PropCDGap);
}
