// A scene behaviour that exists once: Instance() takes the live T in the scene, or makes an
// object named after T with a T on it. A second T destroys itself (and its object) when created.
//
//   class CoDelegator : public SingletonBehavior<CoDelegator> { ... };
//
// A scene reset destroys the objects; OnDestroy forgets the instance so nothing dangles.
#pragma once

#include "frame/TypeName.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <string>

template <class T>
class SingletonBehavior : public gf::Component {
 public:
  static T& Instance() {
    if (_Instance == nullptr) _Instance = gf::Scene::Get().FindObjectOfType<T>();
    if (_Instance == nullptr) {
      // The new T's creation step (CheckInstance) records it as the instance.
      T* made = gf::GameObject::Create(std::string(BareTypeName<T>()))->template AddComponent<T>();
      _Instance = made;
    }
    return *_Instance;
  }
  static bool HasInstance() { return _Instance != nullptr; }

  // The creation step. A subclass that replaces it calls CheckInstance() first, unless it is
  // meant to skip the duplicate check.
  void Awake() override { CheckInstance(); }
  // A subclass that replaces it calls this too.
  void OnDestroy() override {
    if (_Instance == this) _Instance = nullptr;
  }

 protected:
  // False, with the behaviour and its object destroyed, when another T is the instance.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    if (_Instance == nullptr) _Instance = gf::Scene::Get().FindObjectOfType<T>();
    if (_Instance == nullptr) _Instance = self;
    if (_Instance == self) return true;
    gf::log::Warn("has instance destory {0}", BareTypeName<T>());
    gf::GameObject::Destroy(&gameObject());
    return false;
  }

 private:
  static inline T* _Instance = nullptr;
};
