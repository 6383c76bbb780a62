// Looks up a window's controls by path under its root: the object, or a component on it. A
// missing control is a broken template: it is logged and the caller gets nullptr.
#pragma once

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string_view>

inline gf::GameObject* FindObj(const gf::GameObject& root, std::string_view path) {
  gf::GameObject* found = root.Find(path);
  if (found == nullptr) gf::log::Error("{0}: no control at {1}", root.name(), path);
  return found;
}

template <class T>
T* FindCtrl(const gf::GameObject& root, std::string_view path) {
  gf::GameObject* found = FindObj(root, path);
  if (found == nullptr) return nullptr;
  T* component = found->GetComponent<T>();
  if (component == nullptr) gf::log::Error("{0}: the control at {1} lacks its component", root.name(), path);
  return component;
}

// Shows or hides an optional control.
inline void SetShown(gf::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
