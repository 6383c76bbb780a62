// Behaviour attached to a scene object. The engine calls the hooks below; a component overrides
// the ones it needs. Updates run only while the component is enabled and its object is active.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace gf {

class GameObject;
class Transform;
struct Collision;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Called once when the component is added (the object's creation step).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called once before the component's first Update.
  virtual void Start() {}
  // The defaults tell the scene that this kind has no such hook, so its walk skips it from then on.
  virtual void Update(float /*dt*/) { noUpdate_ = true; }
  // Called after the frame has been drawn.
  virtual void LateUpdate(float /*dt*/) { noLateUpdate_ = true; }
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // Likewise: most resting contacts stay for many steps, and few kinds listen to them.
  virtual void OnCollisionStay(const Collision& /*collision*/) { noCollisionStay_ = true; }
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 protected:
  // Reports a change of what the interface draws (see ui/UiChanges.h).
  void InterfaceChanged() const;
  // Sets a field that the interface draws; reports and returns true when the value changed.
  template <class T>
  bool ChangeDrawn(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    InterfaceChanged();
    return true;
  }

 private:
  friend class GameObject;
  friend class Scene;
  friend class ContactEvents;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool wasActive_ = false;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  bool noCollisionStay_ = false;
  // In the scene's update walks, which a component enters when it becomes active and leaves when
  // found inactive before its first update.
  bool listed_ = false;
  // Creation order, which the walks keep.
  uint64_t order_ = 0;
};

}  // namespace gf
