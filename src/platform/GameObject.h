// A scene object: a name, an active flag, a layer, a transform with ordered children, and the
// components that give it behaviour. Objects are owned by the Scene; the hierarchy only links.
#pragma once

#include "platform/Component.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace gf {

class GameObject {
 public:
  // Creates an active object under parent (nullptr: a scene root).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Destroys the object, its components and every descendant at once.
  static void Destroy(GameObject* object);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Survives world rebuilds; only a full scene reset removes it.
  bool persistent() const { return persistent_; }
  void SetPersistent(bool value) { persistent_ = value; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  // A descendant by slash-separated path of child names ("Root/bg/btnClose"); nullptr if absent.
  GameObject* Find(std::string_view path) const;
  // A direct child by name; nullptr if absent.
  GameObject* FindChild(std::string_view name) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if constexpr (std::is_final_v<T>) {
        // Nothing derives from a final type: its exact type decides, without a cast per component
        // (a ball's contacts look its proxy up so).
        const Component& component = *c;
        if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        return t;
      }
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  size_t sceneSlot_ = 0;
  bool dead_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children()) {
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (Transform* child : transform_.children()) {
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
}

}  // namespace gf
