// The shape an object has for physics. Without a Rigidbody on the same object it is a static
// collider that still follows its transform if moved; with one it is that body's shape. A trigger
// reports OnTriggerEnter instead of colliding. Two colliders meet only when each one's layer is
// in the other's mask, so balls on a layer left out of their own mask never touch each other.
// The Bullet body lives as long as the component: deactivating the object only parks it.
#pragma once

#include "platform/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

class btCollisionShape;
class btRigidBody;

namespace gf {

class Rigidbody;

namespace collision_layer {
constexpr uint32_t kDefault = 1u << 0;
constexpr uint32_t kAll = 0xFFFFFFFFu;
}  // namespace collision_layer

class Collider : public Component {
 public:
  // Out of line: the Bullet parts are incomplete here.
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  // Bit sets: this collider's layers, and the layers it meets.
  uint32_t layer() const { return layer_; }
  uint32_t mask() const { return mask_; }
  void SetCollisionLayer(uint32_t layer, uint32_t mask);
  // Multiplied with the other party's value: friction 0…1, bounciness 0 (none) … 1 (elastic).
  float friction() const { return friction_; }
  void SetFriction(float value);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float value);

  // The Rigidbody on this object, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const { return rigidbody_; }
  // In the world now (enabled on an active object).
  bool simulated() const { return serial_ != 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape at unit size, built once.
  virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;
  // Sizes the shape for the object's world scale.
  virtual void FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const = 0;
  // Call after a size field changes.
  void RefitShape();
  // Call after a field that MakeShape reads changes.
  void RebuildShape();

 private:
  friend class PhysicsWorld;
  friend class ContactEvents;
  friend class Rigidbody;
  void ApplyMaterial();

  // What syncedPose_ holds.
  enum class Synced : uint8_t {
    kNone,    // nothing: configuring clears it, so that the next step reads the transform
    kMatrix,  // the transform's world matrix
    // The local rotation (x, y, z, w), position and scale of a pose under an unplaced parent
    // (see Transform::PlacesChildren), in its first three columns: the write-back so spares
    // every moving body a matrix per step.
    kParts,
  };
  void SyncMatrix(const glm::mat4& pose);
  void SyncParts(const glm::quat& rotation, const glm::vec3& position, const glm::vec3& scale);
  // Whether pose is the one last synced.
  bool SyncedTo(const glm::mat4& pose) const;

  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> body_;
  Rigidbody* rigidbody_ = nullptr;
  bool isTrigger_ = false;
  // In the padding after isTrigger_, like syncedVersion_.
  Synced synced_ = Synced::kNone;
  // The transform's worldVersion when syncedPose_ was taken: while they match and the pose is
  // set, the pose read need not compare matrices. In the padding after isTrigger_, so that the
  // collider keeps its size (and the heap its layout).
  uint16_t syncedVersion_ = 0;
  uint32_t layer_ = collision_layer::kDefault;
  uint32_t mask_ = collision_layer::kAll;
  float friction_ = 0.5f;
  float bounciness_ = 0.0f;
  // Unique per stay in the world, so contact history never matches a later life; 0 when parked.
  uint32_t serial_ = 0;
  // Index in the world's list of simulated colliders.
  size_t slot_ = 0;
  // Scene::componentsAdded when no component of the object was found to hear contact stays; 0:
  // not yet.
  uint64_t staysUnheardAt_ = 0;
  // The transform last read from or written to; a difference means game code moved the object.
  glm::mat4 syncedPose_{0.0f};
  glm::vec3 fittedScale_{0.0f};
  // Velocity before the step: what the parties met with, before the solver parts them.
  glm::vec3 velocityBeforeStep_{0.0f};
};

}  // namespace gf
