/*
 * Keeps the transform tree linked and turns local poses into world matrices only when they are
 * read. Setters store a local value and call Changed, which marks this transform and its
 * descendants dirty through Invalidate and tells the interface. localToWorld later rebuilds the
 * matrix from the parent chain, and worldToLocal inverts it on demand. The shortcuts rest on
 * childrenDirty_: it may be true only while no child has a valid matrix or a kept version, so
 * whatever gives a child either one clears it on the parent.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UiChanges.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace gf {

glm::quat EulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // z first, then x, then y: the order the game's authored rotations assume.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// For an object in neither list, such as one just detached, find reaches the end and the result is
// the list's size.
int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  const auto& roots = Scene::Get().roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), &owner_) - roots.begin());
}

// The index counts places after this transform is taken out: with A, B, C, moving A to 1 gives B,
// A, C, and moving it to 9 is clamped to 2 and gives B, C, A. Roots keep their order.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
  ui_changes::TouchIfWalked(owner_);
}

void Transform::DetachFromParent() {
  ui_changes::TouchIfWalked(owner_);
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    Scene::Get().RemoveRoot(&owner_);
  }
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read before detaching, since all three go through the old parent. position() also leaves the
  // matrix clean, so the Invalidate below gets past its early return.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    newParent->childrenDirty_ = false;
    ui_changes::TouchIfWalked(newParent->owner_);
  } else {
    Scene::Get().AddRoot(&owner_);
  }
  Invalidate();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 1 under a parent of scale 2 becomes local scale 0.5.
    const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    SetLocalScale(worldScale / parentScale);
  }
  owner_.RefreshActiveInHierarchy();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  // An exact match leaves the caches and the version as they are.
  if (p == localPosition_) return;
  localPosition_ = p;
  Changed();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  if (q == localRotation_) return;
  localRotation_ = q;
  Changed();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  if (s == localScale_) return;
  localScale_ = s;
  Changed();
}

void Transform::Changed() {
  Invalidate();
  ui_changes::TouchIfPlaced(owner_);
}

glm::vec3 Transform::localEulerAngles() const {
  // Inverse of EulerDegrees (y * x * z order).
  const glm::mat3 m = glm::mat3_cast(localRotation_);
  // m[2][1] is -sin(x); rounding can push it just past 1, where asin would give NaN.
  const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = ±90 degrees, y and z turn about the same axis, so z is set to 0 and y takes the
    // whole turn: (90, 50, 20) reads back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0.0f) deg[i] += 360.0f;
  }
  return deg;
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation) {
  const bool placed = parent_ != nullptr && parent_->PlacesChildren();
  const glm::vec3 p = placed ? parent_->InverseTransformPoint(world) : world;
  const glm::quat q = placed ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
  if (p == localPosition_ && q == localRotation_) return;
  localPosition_ = p;
  localRotation_ = q;
  Changed();
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::LocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  glm::mat4 local = glm::mat4_cast(rotation);
  local[0] *= scale.x;
  local[1] *= scale.y;
  local[2] *= scale.z;
  local[3] = glm::vec4(position, 1.0f);
  return local;
}

const glm::mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    // Translation * rotation * scale, and the parent's matrix times it, written out for affine
    // matrices: the same sums in the same order as the full products, without their zero terms.
    const glm::mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
    if (parent_) {
      // Summed into a local: the parent's matrix cannot alias it, so no overlap checks.
      const glm::mat4& p = parent_->localToWorld();
      glm::mat4 world;
      for (int c = 0; c < 3; ++c) world[c] = p[0] * local[c].x + p[1] * local[c].y + p[2] * local[c].z;
      world[3] = p[0] * local[3].x + p[1] * local[3].y + p[2] * local[3].z + p[3];
      world_ = world;
    } else {
      world_ = local;
    }
    worldIdentity_ = world_ == glm::mat4(1.0f);
    worldDirty_ = false;
    inverseDirty_ = true;
    // This matrix is valid again, so the parent's next change must visit it; with the flag left
    // set, Invalidate would stop at the parent and this matrix would go stale.
    if (parent_) parent_->childrenDirty_ = false;
  }
  return world_;
}

const glm::mat4& Transform::worldToLocal() const {
  // Must come before the test: a rebuild in localToWorld is what sets inverseDirty_.
  const glm::mat4& world = localToWorld();
  if (inverseDirty_) {
    inverse_ = glm::inverse(world);
    inverseDirty_ = false;
  }
  return inverse_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

// Arms the chain up to the first armed ancestor as working the matrix out would: each one's next
// change moves the version on and reaches down to this transform.
uint16_t Transform::KeepWorldVersion() {
  // Stopping at a clean or kept transform is enough, because its ancestors are then clean or kept
  // too.
  for (Transform* t = this; t != nullptr && t->worldDirty_ && !t->versionKept_; t = t->parent_) {
    t->versionKept_ = true;
    if (t->parent_ != nullptr) t->parent_->childrenDirty_ = false;
  }
  return worldVersion_;
}

void Transform::Invalidate() {
  // Children of a dirty node are already dirty, unless its version was kept since.
  if (worldDirty_ && !versionKept_) return;
  // One kept version is good for one change: kept at 7, the first move makes it 8, and a second
  // move returns early above unless the version was kept or the matrix read in between.
  versionKept_ = false;
  worldDirty_ = true;
  if (++worldVersion_ == 0) worldVersion_ = 1;
  if (childrenDirty_) return;
  for (Transform* child : children_) child->Invalidate();
  childrenDirty_ = true;
}

}  // namespace gf
