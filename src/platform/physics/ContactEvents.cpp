#include "platform/physics/ContactEvents.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace gf {
namespace {

// Pairs a busy tower holds; the buffers grow past it once and stay grown.
constexpr size_t kReservedPairs = 8192;

// A new contact needs real overlap; a known one lasts while Bullet keeps any point for it, so a
// resting ball that hovers a hair above the surface does not begin again and again.
constexpr float kBeginDistance = 0.0f;

Collider* Owner(const btCollisionObject* body) { return static_cast<Collider*>(body->getUserPointer()); }

// Two solid bodies that no contact can move (a kinematic arm over a static rod) have no collision
// to tell of; a trigger still hears of a kinematic mover.
bool NeitherMoves(const btCollisionObject& a, const btCollisionObject& b) {
  return a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject() && a.hasContactResponse() &&
         b.hasContactResponse();
}

}  // namespace

ContactEvents::ContactEvents() {
  current_.reserve(kReservedPairs);
  byKey_.reserve(kReservedPairs);
  previous_.reserve(kReservedPairs);
  next_.reserve(kReservedPairs);
}

void ContactEvents::Clear() {
  current_.clear();
  byKey_.clear();
  previous_.clear();
  next_.clear();
}

bool ContactEvents::WasTouching(uint64_t key) const {
  return std::binary_search(previous_.begin(), previous_.end(), key);
}

void ContactEvents::Gather(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0 || NeitherMoves(*m->getBody0(), *m->getBody1())) continue;
    int deepest = 0;
    for (int p = 1; p < points; ++p) {
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
    }
    const btManifoldPoint& point = m->getContactPoint(deepest);
    Collider* c0 = Owner(m->getBody0());
    Collider* c1 = Owner(m->getBody1());
    const bool flip = c0->serial_ > c1->serial_;
    Collider* a = flip ? c1 : c0;
    Collider* b = flip ? c0 : c1;
    const uint64_t key = (uint64_t{a->serial_} << 32) | b->serial_;
    if (point.getDistance() > kBeginDistance && !WasTouching(key)) continue;
    // Bullet's normal points from body1 toward body0.
    const glm::vec3 normal0 = ToGlm(point.m_normalWorldOnB);
    current_.push_back({key, a, b, a->serial_, b->serial_,
                        0.5f * ToGlm(point.getPositionWorldOnA() + point.getPositionWorldOnB()),
                        flip ? -normal0 : normal0, b->velocityBeforeStep_ - a->velocityBeforeStep_,
                        a->isTrigger() || b->isTrigger()});
  }
  byKey_.clear();
  for (uint32_t i = 0; i < current_.size(); ++i) byKey_.emplace_back(current_[i].key, i);
  std::sort(byKey_.begin(), byKey_.end());
}

void ContactEvents::Dispatch() {
  next_.clear();
  size_t before = 0;
  for (const auto& [key, index] : byKey_) {
    const Pair& pair = current_[index];
    if (!next_.empty() && next_.back() == pair.key) continue;  // one event per pair and step
    next_.push_back(pair.key);
    while (before < previous_.size() && previous_[before] < pair.key) ++before;
    const bool begins = before == previous_.size() || previous_[before] != pair.key;
    if (pair.trigger && !begins) continue;
    Deliver(pair, begins);
  }
  previous_.swap(next_);
}

bool ContactEvents::Live(const Collider& c, uint32_t serial) { return c.simulated() && c.serial_ == serial; }

bool ContactEvents::HearsNoStays(const Collider& c) {
  return c.staysUnheardAt_ == Scene::Get().componentsAdded();
}

void ContactEvents::Deliver(const Pair& pair, bool begins) {
  Collider& a = *pair.a;
  Collider& b = *pair.b;
  // Most resting contacts are between objects that no component of which listens to stays.
  if (!begins && !pair.trigger && HearsNoStays(a) && HearsNoStays(b)) return;
  const Collision onA{&b.gameObject(), &b, b.attachedRigidbody(), pair.point, pair.normalOnA,
                      pair.velocityOfBRelativeToA};
  CallHooks({a, pair.serialA, b, pair.serialB}, onA, begins, pair.trigger);
  const Collision onB{&a.gameObject(), &a, a.attachedRigidbody(), pair.point, -pair.normalOnA,
                      -pair.velocityOfBRelativeToA};
  CallHooks({b, pair.serialB, a, pair.serialA}, onB, begins, pair.trigger);
}

void ContactEvents::CallHooks(const Side& side, const Collision& collision, bool begins, bool trigger) {
  const auto& components = side.self.gameObject().components();
  const bool stays = !trigger && !begins;
  if (stays && HearsNoStays(side.self)) return;
  bool noneHears = stays;
  // Index loop: a hook may add components.
  for (size_t i = 0; i < components.size(); ++i) {
    // A hook may park or destroy either party; neither is called about this pair after that.
    if (!Live(side.self, side.selfSerial) || !Live(side.other, side.otherSerial)) return;
    Component& c = *components[i];
    if (stays && c.noCollisionStay_) continue;
    if (c.enabled_ && c.gameObject_->activeInHierarchy()) {  // isActiveAndEnabled, inlined: hot
      if (trigger) {
        c.OnTriggerEnter(side.other.gameObject());
      } else if (begins) {
        c.OnCollisionEnter(collision);
      } else {
        c.OnCollisionStay(collision);
      }
    }
    noneHears = noneHears && c.noCollisionStay_;
  }
  if (noneHears) side.self.staysUnheardAt_ = Scene::Get().componentsAdded();
}

}  // namespace gf
