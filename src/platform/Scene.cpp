#include "platform/Scene.h"

#include <algorithm>

namespace gf {

Scene& Scene::Get() {
  // Never destroyed: at exit its objects would reach registries (routine hosts, cameras,
  // canvases) that static destruction may have freed already. Engine::Shutdown empties it first.
  static Scene* scene = new Scene;
  return *scene;
}

// Free slots are reused before the array grows: with 5 slots of which slot 2 is free, the next
// object goes into slot 2 and the array stays at 5. The object starts out as a root.
GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  if (free_.empty()) {
    raw->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
  } else {
    raw->sceneSlot_ = free_.back();
    free_.pop_back();
    objects_[raw->sceneSlot_] = std::move(object);
  }
  roots_.push_back(raw);
  return raw;
}

void Scene::RemoveRoot(GameObject* object) { std::erase(roots_, object); }

void Scene::Kill(GameObject* object) {
  // Children first, so that every OnDestroy still sees its parent alive.
  while (!object->transform_.children().empty()) {
    // Killing the last child detaches it from this list, which is what ends the loop.
    GameObject* child = &object->transform_.children().back()->gameObject();
    Kill(child);
  }
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->wasActive_) {
      c->wasActive_ = false;
      c->OnDisable();
    }
    c->OnDestroy();
  }
  object->dead_ = true;
  object->activeInHierarchy_ = false;
  object->transform_.DetachFromParent();
  // Leaves a null in the slot, which FindObjectOfType skips.
  graveyard_.push_back(std::move(objects_[object->sceneSlot_]));
  free_.push_back(object->sceneSlot_);
  behavioursDirty_ = true;
}

template <class Fn, class Skipped>
void Scene::ForEachLive(std::vector<Component*>& list, Fn&& fn, Skipped&& skipped) {
  // Components added during the walk are reached from the next frame on.
  const Walk outer = walk_;
  walk_ = {&list, 0, list.size(), nextOrder_};
  for (; walk_.at < walk_.end; ++walk_.at) {
    Component* c = list[walk_.at];
    const GameObject& o = *c->gameObject_;
    if (o.dead_ || !c->enabled_ || !o.activeInHierarchy_) {  // isActiveAndEnabled, inlined: hot
      skipped(*c);
      continue;
    }
    fn(*c);
  }
  walk_ = outer;
}

template <class Fn>
void Scene::ForEachLive(std::vector<Component*>& list, Fn&& fn) {
  ForEachLive(list, fn, [](Component&) {});
}

void Scene::List(Component* component) {
  if (component->listed_) return;
  component->listed_ = true;
  ListInOrder(updaters_, component);
  ListInOrder(lateUpdaters_, component);
}

void Scene::ListInOrder(std::vector<Component*>& list, Component* component) {
  const uint64_t order = component->order_;
  const auto it = std::upper_bound(list.begin(), list.end(), order,
                                   [](uint64_t o, const Component* c) { return o < c->order_; });
  const auto at = static_cast<size_t>(it - list.begin());
  list.insert(it, component);
  if (walk_.list != &list) return;
  // As if it had stood there all along: reached this walk when it lies ahead, unless it is new.
  if (at <= walk_.at) ++walk_.at;
  if (order < walk_.firstNew) ++walk_.end;
}

template <class Fn>
void Scene::ForEachLiveBehaviour(Fn&& fn) {
  ForEachLive(behaviours_, fn);
}

void Scene::Update(float dt) {
  ForEachLive(
      updaters_,
      [this, dt](Component& c) {
        if (!c.started_) {
          c.started_ = true;
          c.Start();
          if (c.gameObject_->dead_ || !c.isActiveAndEnabled()) return;
        }
        c.Update(dt);
        if (c.noUpdate_) updatersDirty_ = true;
      },
      [this](Component& c) {
        if (!c.started_) updatersDirty_ = true;
      });
  if (!updatersDirty_) return;
  updatersDirty_ = false;
  // A component switched off before its first update leaves both walks until it is switched on
  // again (pooled spares that were out for a moment, most of them).
  for (Component* c : updaters_) {
    if (!c->started_ && !c->isActiveAndEnabled()) c->listed_ = false;
  }
  // Kept in order of creation: the entry behaviour still runs first.
  std::erase_if(updaters_, [](Component* c) { return c->noUpdate_ || !c->listed_; });
  std::erase_if(lateUpdaters_, [](Component* c) { return !c->listed_; });
}

void Scene::LateUpdate(float dt) {
  bool dropped = false;
  ForEachLive(lateUpdaters_, [dt, &dropped](Component& c) {
    // A component added during this frame's Update has not had its Start yet; it waits for the
    // next frame.
    if (!c.started_) return;
    c.LateUpdate(dt);
    dropped = dropped || c.noLateUpdate_;
  });
  if (dropped) std::erase_if(lateUpdaters_, [](Component* c) { return c->noLateUpdate_; });
}

void Scene::BroadcastFocus(bool focus) {
  ForEachLiveBehaviour([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void Scene::BroadcastQuit() {
  ForEachLiveBehaviour([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::FreeDestroyed() {
  if (!behavioursDirty_) return;
  behavioursDirty_ = false;
  auto dead = [](Component* c) { return c->gameObject_->dead_; };
  // The lists go before the graveyard, since the test reads the object that the graveyard frees.
  std::erase_if(behaviours_, dead);
  std::erase_if(updaters_, dead);
  std::erase_if(lateUpdaters_, dead);
  graveyard_.clear();
}

// Kill takes each root out of roots_, so a root created by an OnDestroy along the way is killed
// too.
void Scene::Reset() {
  while (!roots_.empty()) Kill(roots_.back());
  FreeDestroyed();
  objects_.clear();
  free_.clear();
  behaviours_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
}

}  // namespace gf
