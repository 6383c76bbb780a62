/*
 * Builds scene objects and carries their active state down the tree. Create hands the new object
 * to the scene, which owns it; Attach adds a component and runs its Awake, then OnEnable if it is
 * active. SetActive changes the object's own flag, and RefreshActiveInHierarchy derives the
 * effective state from it and the parent's, calling the hook of each component whose state
 * flipped.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

namespace gf {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* object = Scene::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  if (parent) {
    object->transform_.SetParent(parent, false);
  }
  // The flag starts true, so under an inactive parent it drops to false here.
  object->RefreshActiveInHierarchy();
  return object;
}

void GameObject::Destroy(GameObject* object) {
  if (object == nullptr || object->dead_) return;
  Scene::Get().Kill(object);
}

GameObject* GameObject::parent() const {
  return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  ui_changes::TouchIfWalked(*this);
  if (const GameObject* up = parent()) ui_changes::TouchIfWalked(*up);
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const GameObject* up = parent();
  activeInHierarchy_ = activeSelf_ && (up == nullptr || up->activeInHierarchy_) && !dead_;
  // Index loops: a hook may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const bool now = c->enabled_ && activeInHierarchy_;  // isActiveAndEnabled, without the call
    if (now == c->wasActive_) continue;
    c->wasActive_ = now;
    if (now) {
      Scene::Get().List(c);
      c->OnEnable();
    } else {
      c->OnDisable();
    }
  }
  // Children come last because each reads this object's updated flag.
  for (size_t i = 0; i < transform_.children().size(); ++i) {
    transform_.children()[i]->gameObject().RefreshActiveInHierarchy();
  }
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (Transform* child : transform_.children()) {
    if (child->gameObject().name_ == name) return &child->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "/a//b" finds the same object as "a/b"; an empty path returns
    // this object.
    if (!part.empty()) {
      at = at->FindChild(part);
      if (at == nullptr) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  // Stored before Awake, so that GetComponent called there already finds it.
  components_.push_back(std::move(component));
  ui_changes::TouchIfWalked(*this);
  Scene::Get().AddBehaviour(c);
  c->Awake();
  if (dead_) return;  // Awake may destroy its own object
  // Read after Awake: a component that disables itself there gets no OnEnable.
  c->wasActive_ = c->isActiveAndEnabled();
  if (!c->wasActive_) return;
  Scene::Get().List(c);
  c->OnEnable();
}

}  // namespace gf
