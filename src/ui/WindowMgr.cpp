#include "ui/WindowMgr.h"

#include "persistence/LocalAssetMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"

#include <algorithm>

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
  if (const auto it = allList.find(name); it != allList.end()) return it->second;
  const gf::Template* tmpl = LocalAssetMgr::Instance().Load_UI(std::string(name));
  if (tmpl == nullptr) {
    gf::log::Error("无法获得窗口{0}资源！", name);
    return nullptr;
  }
  gf::GameObject* object = tmpl->Instantiate(nullptr);
  object->SetName("Win_" + std::string(name));
  object->SetActive(false);
  object->SetPersistent(true);
  auto* window = object->GetComponent<BaseWindow>();
  if (window == nullptr) {
    gf::log::Error("预制上没有挂对应的脚本:{0}", name);
    return nullptr;
  }
  window->InitCtrl();
  allList.emplace(std::string(name), window);
  return window;
}

void WindowMgr::OpenWindow(std::string_view name) {
  BaseWindow* window = GetWindow(name);
  if (window == nullptr) {
    gf::log::Error("open window fail window is null {0}", name);
    return;
  }
  if (window->hasOpen) return;
  openList.emplace_back(name);
  window->transform().SetSiblingIndex(1 << 30);
  window->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view name) {
  BaseWindow* window = GetWindow(name);
  if (window == nullptr) {
    gf::log::Error("open window fail window is null {0}", name);
    return;
  }
  if (!window->hasOpen) return;
  std::erase(openList, name);
  window->DoClose();
}

bool WindowMgr::IsOpen(std::string_view name) const {
  return std::find(openList.begin(), openList.end(), name) != openList.end();
}
