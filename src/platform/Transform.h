// Placement of a scene object: local position, rotation and scale relative to its parent, with
// the world matrix cached and invalidated down the tree when anything above changes.
// Axes: x right, y up, z away from the camera.
#pragma once

#include "platform/ui/UiChanges.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace gf {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  // Moves under newParent (nullptr: a scene root). worldPositionStays keeps the world placement.
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  // Euler angles in degrees, applied z, then x, then y.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  // Both at once, as SetPosition then SetRotation would leave them, with one invalidation: the
  // physics write-back places every moving body so.
  void SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation);
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorld() const;
  // Moves on whenever localToWorld may change, and is never 0: a reader that kept the value since
  // the matrix was last worked out can tell, without comparing matrices, that it is still the
  // same. It wraps after 65535 changes, which between two physics steps never happen.
  uint16_t worldVersion() const { return worldVersion_; }
  // worldVersion, for a reader that has not worked the matrix out: the next change moves it on
  // all the same. The physics write-back keeps every moving body's so, and no matrix is made
  // for a ball that nothing reads between two steps.
  uint16_t KeepWorldVersion();
  // Cached like localToWorld: the physics write-back converts every moving ball through it.
  const glm::mat4& worldToLocal() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  // Whether a child's world pose must go through this world matrix to become local: not when it
  // is the identity (the pool's object, under which every ball moves), which spares the physics
  // write-back an inverse and a product per ball. A child's localToWorld then equals (==) its
  // LocalMatrix.
  bool PlacesChildren() const {
    if (worldDirty_) localToWorld();
    return !worldIdentity_;
  }
  // Translation * rotation * scale, as localToWorld makes it.
  static glm::mat4 LocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

 private:
  friend class GameObject;
  friend class Scene;
  friend void ui_changes::TouchIfWalked(const GameObject&);
  friend void ui_changes::TouchIfPlaced(const GameObject&);
  friend void ui_changes::MarkWalked(GameObject&, bool);
  void Invalidate();
  // After a local value changed: the world matrices below, and the interface.
  void Changed();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // Beside the local values that a move writes anyway: which interface build last walked the
  // object (see ui/UiChanges.h), and whether as the root of its canvas.
  uint64_t interfaceBuild_ = 0;
  bool interfaceRoot_ = false;
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  // Every child is dirty already: moving again need not visit them. Balls move every step and
  // nothing reads their children's matrices between steps (headless), so this saves a cache
  // miss per child per step.
  mutable bool childrenDirty_ = false;
  uint16_t worldVersion_ = 1;  // in the padding before inverse_: the transform keeps its size
  mutable glm::mat4 inverse_{1.0f};
  mutable bool inverseDirty_ = true;
  // world_ is the identity (see PlacesChildren); in the tail padding, like worldVersion_.
  mutable bool worldIdentity_ = false;
  // A reader kept worldVersion_ while world_ was dirty (see KeepWorldVersion); in the padding too.
  bool versionKept_ = false;
};

glm::quat EulerDegrees(const glm::vec3& degrees);

}  // namespace gf
