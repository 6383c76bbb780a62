/*
 * Runs one ball's life on a model borrowed from the pool. SetData takes the model, SetModle
 * readies its body and collider, Update raises isOver once the ball is low enough, and ClearView
 * hands the model back. The BallProxy on the model points back at this view, so it is filled on
 * every take and emptied before every recycle.
 */
#include "tower/BallView.h"

#include "animation/ViewDistribute.h"
#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tower/BallProxy.h"
#include "tower/CylinderPosMgr.h"
#include "tower/TowerModels.h"

#include <algorithm>
#include <optional>

namespace {

template <class T>
T* Ensure(gf::GameObject& object) {
  T* found = object.GetComponent<T>();
  return found != nullptr ? found : object.AddComponent<T>();
}

}  // namespace

gf::Transform* BallView::trans() const {
  return BallModle != nullptr ? &BallModle->transform() : nullptr;
}

void BallView::SetData(int32_t lv, glm::vec3 pos) {
  isOver = false;
  isRainbow = false;
  LV = lv;
  ++life;
  gf::GameObject* model = ViewDistribute::GetBallModel(lv);
  if (model == nullptr) {
    // No model to fall: the ball ends at the next update.
    isOver = true;
    return;
  }
  if (ObjectPool::Instance().LastWasFresh()) StepBallDepth(*model);
  SetModle(model, pos, lv);
  const std::optional<float> lowest = CylinderPosMgr::Instance().LowestCylinderY();
  // With the lowest cylinder at y = -6 the limit is -6 - 5 = -11; with it at 0, -5 would lie above
  // MaxMinY, so -8 is used.
  logMinY = lowest ? std::min(*lowest - FallOutDepth, MaxMinY) : MaxMinY;
}

void BallView::SetModle(gf::GameObject* model, glm::vec3 pos, int32_t lv) {
  BallModle = model;
  model->transform().SetPosition(pos);
  rigidbody = Ensure<gf::Rigidbody>(*model);
  rigidbody->SetLinearFactor(glm::vec3(1.0f, 1.0f, 0.0f));
  rigidbody->SetIsKinematic(false);
  rigidbody->SetUseGravity(true);
  // A reused body may still carry the motion of its last ball.
  rigidbody->SetVelocity(glm::vec3(0.0f));
  rigidbody->SetAngularVelocity(glm::vec3(0.0f));
  auto* collider = Ensure<gf::SphereCollider>(*model);
  collider->SetCollisionLayer(kBallLayer, ~kBallLayer);
  collider->SetEnabled(true);
  const float scale = lv > Constant::OneRoundLV ? Constant::SecondRoundBallScale
                                                : Constant::FirstRoundBallScale;
  model->transform().SetLocalScale(glm::vec3(scale));
  // The contact radius stays the same whatever the visual size.
  collider->SetRadius(Constant::DefaultBallCollideRadius / scale);
  ballProxy = Ensure<BallProxy>(*model);
  ballProxy->SetData(this, rigidbody);
}

void BallView::BeComeRainBow() {
  if (isRainbow || BallModle == nullptr) return;
  gf::GameObject* rainbow = ViewDistribute::GetRainbowBallModel();
  if (rainbow == nullptr) return;
  // Set only once a rainbow model is in hand, so a failed take can be tried again.
  isRainbow = true;
  gf::GameObject* old = BallModle;
  gf::Rigidbody* oldBody = rigidbody;
  // Read before SetModle, which points rigidbody at the new body and zeroes its motion.
  const glm::vec3 velocity = oldBody->velocity();
  const glm::vec3 spin = oldBody->angularVelocity();
  SetModle(rainbow, old->transform().position(), LV);
  rigidbody->SetVelocity(velocity);
  rigidbody->SetAngularVelocity(spin);
  old->GetComponent<BallProxy>()->SetData(nullptr, nullptr);
  ObjectPool::Instance().Recycle(old, false);
}

void BallView::Update() {
  // The timer is asked first, so it keeps running while there is no model.
  if (!updateTimer.Update(gf::time::DeltaTime()) || BallModle == nullptr) return;
  if (BallModle->transform().position().y <= logMinY) isOver = true;
}

void BallView::ClearView() {
  isOver = true;
  // A second call stops here, so a model is recycled only once.
  if (BallModle == nullptr) return;
  ballProxy->SetData(nullptr, nullptr);
  ObjectPool::Instance().Recycle(BallModle, false);
  BallModle = nullptr;
  ballProxy = nullptr;
  rigidbody = nullptr;
}
