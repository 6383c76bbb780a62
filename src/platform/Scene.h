// The one scene: owns every scene object and drives the components' hooks in the frame loop.
// Destroyed objects leave the hierarchy at once and are freed at the end of the frame, so a
// component may destroy objects (even its own) during any hook.
#pragma once

#include "platform/GameObject.h"

#include <memory>
#include <vector>

namespace gf {

class Scene {
 public:
  static Scene& Get();

  // Destroys every object, persistent or not: a fresh scene for the next test or run.
  void Reset();

  template <class T>
  T* FindObjectOfType() const {
    for (const auto& object : objects_) {
      if (object && !object->dead_ && object->activeInHierarchy()) {
        if (T* t = object->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Grows with every component added anywhere: what was found of all components stays true
  // while this has not moved.
  uint64_t componentsAdded() const { return nextOrder_; }
  size_t objectCount() const { return objects_.size() - free_.size(); }

  // Frame-loop entry points, in the order the engine calls them.
  void Update(float dt);
  void LateUpdate(float dt);
  void BroadcastFocus(bool focus);
  void BroadcastQuit();
  void FreeDestroyed();

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  GameObject* Adopt(std::unique_ptr<GameObject> object);
  void Kill(GameObject* object);
  void AddBehaviour(Component* component) {
    component->order_ = nextOrder_++;
    behaviours_.push_back(component);
  }
  // Puts a component that has just become active into the update walks, unless it is in them.
  // Pooled spares that are not active stay out of them.
  void List(Component* component);
  void ListInOrder(std::vector<Component*>& list, Component* component);
  void RemoveRoot(GameObject* object);
  void AddRoot(GameObject* object) { roots_.push_back(object); }
  template <class Fn>
  void ForEachLiveBehaviour(Fn&& fn);
  template <class Fn>
  void ForEachLive(std::vector<Component*>& list, Fn&& fn);
  // skipped hears of each component the walk passes over as not active.
  template <class Fn, class Skipped>
  void ForEachLive(std::vector<Component*>& list, Fn&& fn, Skipped&& skipped);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<size_t> free_;
  std::vector<GameObject*> roots_;
  // In order of addition: the entry behaviour is created first, so it runs first.
  std::vector<Component*> behaviours_;
  // The same, less the components out of the walks (see List) and those found to have no Update
  // or no LateUpdate of their own.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  bool updatersDirty_ = false;
  uint64_t nextOrder_ = 1;
  // The walk under way: a component listed during it shifts the places after its own.
  struct Walk {
    const std::vector<Component*>* list = nullptr;
    size_t at = 0;
    size_t end = 0;
    uint64_t firstNew = 0;  // components from this order on came during the walk
  };
  Walk walk_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  bool behavioursDirty_ = false;
};

}  // namespace gf
