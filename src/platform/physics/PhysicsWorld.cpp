#include "platform/physics/PhysicsWorld.h"

#include "platform/FrameStats.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactEvents.h"
#include "platform/physics/ConvexShortcuts.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <vector>

namespace gf {
namespace {

constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// The broadphase's fixed bounds: the board above, a tower of many bought layers below.
const btVector3 kWorldMin{-200.0f, -3000.0f, -100.0f};
const btVector3 kWorldMax{200.0f, 300.0f, 100.0f};
// Bullet's pools; past them each new contact would reach the heap.
constexpr int kPoolSize = 16384;

// Bullet's memory goes through operator new, so the allocation-counting tests see it too.
// Installed before main, ahead of any Bullet object.
void* BulletAlloc(size_t size) { return ::operator new(size); }
void BulletFree(void* p) { ::operator delete(p); }
[[maybe_unused]] const bool kAllocatorInstalled = (btAlignedAllocSetCustom(BulletAlloc, BulletFree), true);

btCollisionConfiguration* MakeConfiguration() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return new btDefaultCollisionConfiguration(info);
}

// Bullet's list of touching pairs' manifolds grows by doubling on a new high of contacts; sized
// to the manifold pool, it never does.
class PresizedDispatcher : public btCollisionDispatcher {
 public:
  explicit PresizedDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    m_manifoldsPtr.reserve(kPoolSize);
  }
};

// Bullet's solver sizes some of its scratch arrays to the exact count of the step, so every new
// high of touching bodies would reach the heap; sized ahead, warm steps stay off it.
class PresizedSolver : public btSequentialImpulseConstraintSolver {
 public:
  PresizedSolver() {
    constexpr int kBodies = 4096;
    constexpr int kContacts = 8192;
    m_tmpSolverBodyPool.reserve(kBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(kContacts);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(kContacts);
  }
};

// Bullet's pair cache, told when a proxy about to leave is known to have no pairs: Bullet then
// skips the two walks over every pair of the world that each removal would make.
class PairCache : public btHashedOverlappingPairCache {
 public:
  void SetPairless(btBroadphaseProxy* proxy) { pairless_ = proxy; }
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    if (proxy != pairless_) btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
  }
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    if (proxy != pairless_) btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
  }

 private:
  btBroadphaseProxy* pairless_ = nullptr;
};

static_assert(PhysicsWorld::kMaxBodies <= Broadphase::kMostProxies);

// A box far below every tower, where a leaving body's bounds go first.
constexpr float kParkingY = -2500.0f;

}  // namespace

struct PhysicsWorld::Impl {
  // Bullet wants its parts alive for the world's whole life; declared in the order they are needed.
  std::unique_ptr<btCollisionConfiguration> configuration{MakeConfiguration()};
  std::unique_ptr<btCollisionDispatcher> dispatcher{new PresizedDispatcher(configuration.get())};
  // A sweep-and-prune broadphase suits a tower of fixed pegs; the ray accelerator only costs.
  PairCache pairCache;
  std::unique_ptr<btBroadphaseInterface> broadphase{
      new Broadphase(kWorldMin, kWorldMax, static_cast<unsigned>(kMaxBodies), &pairCache)};
  std::unique_ptr<btConstraintSolver> solver{new PresizedSolver};
  std::unique_ptr<btDiscreteDynamicsWorld> world{
      new DynamicsWorld(dispatcher.get(), broadphase.get(), solver.get(), configuration.get())};
  std::vector<Collider*> colliders;
  // By the colliders' slots: 1 where the collider has a rigidbody. The pose write-back reads this
  // rather than every collider, most of which are the tower's static pieces.
  std::vector<uint8_t> moving;
  std::vector<Collider*> movers;  // the pose write-back's list, kept for its room
  // Attached but not yet in Bullet: see EnterWaiting.
  std::vector<Collider*> waiting;
  ContactEvents contacts;
  glm::vec3 gravity = kDefaultGravity;
  float leftover = 0.0f;
  uint32_t nextSerial = 1;
  bool refusedLogged = false;

  Impl() {
    UseConvexShortcuts(*dispatcher);
    world->setGravity(ToBt(gravity));
    // Sleeping bodies keep their boxes; only moving ones are refreshed.
    world->setForceUpdateAllAabbs(false);
    // Bullet sizes the island finder's table to the world's bodies exactly at every step, so each
    // new high of bodies would reach the heap; sized up front, like the solver's pools.
    world->getSimulationIslandManager()->getUnionFind().allocate(8192);
    colliders.reserve(4096);
    moving.reserve(4096);
    movers.reserve(4096);
    waiting.reserve(256);
  }

  void EnterWaiting();
  void Enter(Collider& c);
  void EnterAt(Collider& c);
  void ReadPoses();
  void WritePoses();
  void RemoveBody(btRigidBody& body);
};

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Colliders outlive the world at exit; park them so they do not reach back into it.
  while (!impl_->colliders.empty()) Detach(*impl_->colliders.back());
}

void PhysicsWorld::Reset() {
  while (!impl_->colliders.empty()) Detach(*impl_->colliders.back());
  impl_ = std::make_unique<Impl>();
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  impl_->gravity = g;
  impl_->world->setGravity(ToBt(g));
  for (Collider* c : impl_->colliders) {
    if (c->rigidbody_ != nullptr) c->body_->activate(true);
  }
}

size_t PhysicsWorld::bodyCount() const { return impl_->colliders.size(); }

int PhysicsWorld::Simulate(float frameTime) {
  impl_->leftover = std::min(impl_->leftover + std::max(frameTime, 0.0f), kFixedStep * kMaxStepsPerFrame);
  int steps = 0;
  // The small slack keeps a frame of exactly 0.02 s from drifting to zero steps by rounding.
  while (impl_->leftover >= kFixedStep * 0.9999f) {
    impl_->leftover = std::max(impl_->leftover - kFixedStep, 0.0f);
    Step();
    ++steps;
  }
  return steps;
}

void PhysicsWorld::Step() {
  impl_->ReadPoses();
  const auto start = std::chrono::steady_clock::now();
  impl_->world->stepSimulation(kFixedStep, 0, kFixedStep);
  frame_stats::AddPhysicsSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  impl_->WritePoses();
  impl_->contacts.Gather(*impl_->dispatcher);
  impl_->contacts.Dispatch();
}

void PhysicsWorld::Impl::ReadPoses() {
  // Static pieces enter first, in the order they came; moving bodies below, in the colliders' order.
  for (Collider* c : waiting) {
    if (c->rigidbody_ == nullptr && c->body_->getBroadphaseHandle() == nullptr) EnterAt(*c);
  }
  for (Collider* c : colliders) {
    // Only dynamic and kinematic bodies change speed; a static one's speed was taken as it was
    // configured, which spares every rod of the tower a visit to its Bullet body.
    if (c->rigidbody_ != nullptr) {
      // A waiting body enters where a body placed after entering would have been moved.
      if (c->body_->getBroadphaseHandle() == nullptr) EnterAt(*c);
      c->velocityBeforeStep_ = ToGlm(c->body_->getLinearVelocity());
    }
    const Transform& t = c->transform();
    if (t.worldVersion() == c->syncedVersion_ && c->synced_ != Collider::Synced::kNone) continue;
    const glm::mat4& pose = t.localToWorld();
    c->syncedVersion_ = t.worldVersion();
    if (c->SyncedTo(pose)) continue;
    c->SyncMatrix(pose);
    btRigidBody& body = *c->body_;
    body.setWorldTransform(btTransform(ToBt(t.rotation()), ToBt(t.position())));
    const glm::vec3 scale = t.lossyScale();
    if (scale != c->fittedScale_) c->RefitShape();
    if (body.isKinematicObject()) continue;  // Bullet derives its velocity from the move
    body.setInterpolationWorldTransform(body.getWorldTransform());
    if (c->rigidbody_ != nullptr) body.activate(true);
    world->updateSingleAabb(&body);
  }
  waiting.clear();
}

// Moving the bounds away first lets the sweep drop the body's pairs one by one, as it passes
// them; the removal then has none left to search the whole cache for.
void PhysicsWorld::Impl::RemoveBody(btRigidBody& body) {
  btBroadphaseProxy* proxy = body.getBroadphaseHandle();
  const btVector3 centre = 0.5f * (proxy->m_aabbMin + proxy->m_aabbMax);
  const btVector3 parking(centre.x(), kParkingY, centre.z());
  const btVector3 size(0.01f, 0.01f, 0.01f);
  proxy->m_collisionFilterMask = 0;  // meets nothing on the way down
  broadphase->setAabb(proxy, parking - size, parking + size, dispatcher.get());
  pairCache.SetPairless(proxy);
  world->removeRigidBody(&body);
  pairCache.SetPairless(nullptr);
}

void PhysicsWorld::Impl::WritePoses() {
  movers.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (moving[i] != 0) movers.push_back(colliders[i]);
  }
  // A mover's collider, body and transform lie apart on the heap and far from the last mover's:
  // their lines are asked for a few movers ahead, so that the misses overlap.
  constexpr size_t kColliderAhead = 8;
  constexpr size_t kPartsAhead = 4;
  auto lines = [](const void* object, size_t bytes) {
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(static_cast<const char*>(object) + at);
  };
  for (size_t i = 0; i < movers.size(); ++i) {
    if (i + kColliderAhead < movers.size()) __builtin_prefetch(movers[i + kColliderAhead]);
    if (i + kPartsAhead < movers.size()) {
      const Collider& ahead = *movers[i + kPartsAhead];
      lines(&ahead, sizeof(Collider));
      lines(ahead.body_.get(), 256);  // its pose, flags and activation
      lines(&ahead.gameObject().transform(), sizeof(Transform));
    }
    Collider* c = movers[i];
    const btRigidBody& body = *c->body_;
    if (body.isKinematicObject() || !body.isActive()) continue;
    Transform& t = c->transform();
    const btTransform& pose = body.getWorldTransform();
    t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    if (t.parent() == nullptr || !t.parent()->PlacesChildren()) {
      c->SyncParts(t.localRotation(), t.localPosition(), t.localScale());
    } else {
      c->SyncMatrix(t.localToWorld());
    }
    c->syncedVersion_ = t.KeepWorldVersion();
  }
}

void PhysicsWorld::Attach(Collider& c) {
  Impl& im = *impl_;
  if (im.colliders.size() >= kMaxBodies) {
    if (!im.refusedLogged) log::Error("physics: more than {0} bodies; {1} is not simulated", kMaxBodies, c.gameObject().name());
    im.refusedLogged = true;
    return;
  }
  c.serial_ = im.nextSerial++;
  if (im.nextSerial == 0) im.nextSerial = 1;
  c.slot_ = im.colliders.size();
  im.colliders.push_back(&c);
  im.moving.push_back(0);
  Configure(c);
  if (c.rigidbody_ == nullptr || !c.rigidbody_->isKinematic()) {
    im.waiting.push_back(&c);
  } else {
    im.EnterWaiting();
    im.Enter(c);
  }
}

// An object is usually placed just after it is switched on (a pooled ball comes back where it last
// fell out, then goes to its gear; a tower piece is built, then put in its row). Entering Bullet
// only then spares the sweep-and-prune a body's journey across the whole tower, and the tower's
// set-up the pairs every piece would make with the others on the spot where they are built.
// Waiting bodies enter before any other change to the world and in the order they came.
void PhysicsWorld::Impl::EnterWaiting() {
  for (Collider* c : waiting) {
    // The pose read may have let some in already.
    if (c->body_->getBroadphaseHandle() == nullptr) EnterAt(*c);
  }
  waiting.clear();
}

void PhysicsWorld::Impl::EnterAt(Collider& c) {
  btRigidBody& body = *c.body_;
  const Transform& t = c.transform();
  body.setWorldTransform(btTransform(ToBt(t.rotation()), ToBt(t.position())));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  Enter(c);
}

void PhysicsWorld::Detach(Collider& c) {
  if (!c.simulated()) return;
  Impl& im = *impl_;
  im.EnterWaiting();
  im.RemoveBody(*c.body_);
  Collider* last = im.colliders.back();
  im.colliders[c.slot_] = last;
  im.moving[c.slot_] = im.moving.back();
  last->slot_ = c.slot_;
  im.colliders.pop_back();
  im.moving.pop_back();
  c.serial_ = 0;
}

void PhysicsWorld::Refresh(Collider& c) {
  if (!c.simulated()) return;
  Impl& im = *impl_;
  // The newest waiting body would enter only to leave again at once; Bullet ends up as it was
  // before either (it was the last body and proxy, its pairs all go), so it skips both sweeps.
  if (!im.waiting.empty() && im.waiting.back() == &c) im.waiting.pop_back();
  im.EnterWaiting();
  if (c.body_->isInWorld()) im.RemoveBody(*c.body_);
  Configure(c);
  im.Enter(c);
}

void PhysicsWorld::Configure(Collider& c) {
  btRigidBody& body = *c.body_;
  Rigidbody* rb = c.gameObject().GetComponent<Rigidbody>();
  if (rb != nullptr) rb->Bind(c);
  c.rigidbody_ = rb;
  impl_->moving[c.slot_] = rb != nullptr;
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);
  c.synced_ = Collider::Synced::kNone;  // read the transform on the next step
  const Transform& t = c.transform();
  body.setWorldTransform(btTransform(ToBt(t.rotation()), ToBt(t.position())));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  c.RefitShape();
  if (rb != nullptr) {
    rb->Configure(impl_->gravity);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    c.velocityBeforeStep_ = ToGlm(body.getLinearVelocity());  // nothing moves a static body
  }
  c.ApplyMaterial();
}

void PhysicsWorld::Impl::Enter(Collider& c) {
  btRigidBody& body = *c.body_;
  world->addRigidBody(&body, static_cast<int>(c.layer()), static_cast<int>(c.mask()));
  if (c.rigidbody_ != nullptr && !c.rigidbody_->isKinematic()) {
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
}

void PhysicsWorld::UpdateBounds(Collider& c) {
  if (c.body_->getBroadphaseHandle() == nullptr) return;  // a waiting body gets its bounds as it enters
  impl_->EnterWaiting();
  impl_->world->updateSingleAabb(c.body_.get());
}

}  // namespace gf
