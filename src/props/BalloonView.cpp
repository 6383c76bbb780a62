/*
 * Moves a ball and a pooled balloon together by writing positions, while the ball's physics body
 * is kept at rest and without gravity. SetData makes the tie, Update steps it, and ClearView
 * undoes it. BallAlive guards the later steps, because the stored pointer may by then stand for
 * another life of the same view.
 */
#include "props/BalloonView.h"

#include "frame/ObjectPool.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "tower/BallView.h"

#include <glm/gtc/quaternion.hpp>

namespace {

void Hold(BallView& ball) {
  if (gf::Rigidbody* body = ball.GetRigidbody()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

}  // namespace

void BalloonView::SetData(BallView& ball) {
  busy = true;
  ballView = &ball;
  ballLife = ball.Life();
  modle = ObjectPool::Instance().Get("item", "Balloon", false);
  if (modle != nullptr) {
    if (gf::GameObject* looks = modle->Find("balloons")) {
      const auto& children = looks->transform().children();
      const int shown = gf::random::Range(0, static_cast<int>(children.size()));
      for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        children[static_cast<size_t>(i)]->gameObject().SetActive(i == shown);
      }
    }
  }
  if (gf::Rigidbody* body = ball.GetRigidbody()) body->SetUseGravity(false);
  Hold(ball);
  // One step runs at once, so the balloon is over the ball without waiting for the next frame's
  // call.
  Update();
}

bool BalloonView::BallAlive() const {
  return ballView != nullptr && ballView->Life() == ballLife && !ballView->IsOver() &&
         ballView->trans() != nullptr;
}

void BalloonView::Update() {
  if (!BallAlive()) return;
  // Repeated on every step: speed the body picked up since the last one would add to the lift
  // below, which sets the position directly.
  Hold(*ballView);
  gf::Transform& ball = *ballView->trans();
  if (modle != nullptr) {
    modle->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    modle->transform().SetPosition(ball.position() + glm::vec3(0.0f, BalloonAbove, 0.0f));
  }
  ball.SetPosition(ball.position() + glm::vec3(0.0f, LiftSpeed * gf::time::DeltaTime(), 0.0f));
}

bool BalloonView::isComplete() {
  // BallAlive must come first, since it also rules out a null trans(). A ball that is gone counts
  // as complete.
  return !BallAlive() || ballView->trans()->position().y >= ReleaseHeight;
}

void BalloonView::ClearView() {
  // Gravity goes back only to the life that lost it; a reused view is a different ball. The test
  // needs ballView, so it precedes the reset.
  if (BallAlive()) {
    if (gf::Rigidbody* body = ballView->GetRigidbody()) body->SetUseGravity(true);
  }
  ballView = nullptr;
  busy = false;
  if (modle != nullptr) ObjectPool::Instance().Recycle(modle, true);
  modle = nullptr;
}
