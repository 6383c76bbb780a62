/*
 * Creates windows by name, keeps them for reuse and tracks which are open. GetWindow looks in
 * allList and falls back to CreateWindow, so a window is instantiated on first use and reused
 * afterwards. OpenWindow and CloseWindow keep openList in step with the windows and play the
 * sounds. The names in openList are views of the keys in allList, so an entry must not leave
 * allList while its window is listed as open. Masks are pooled separately and reused once their
 * state is back to None.
 */
#include "ui/WindowMgr.h"

#include "frame/SoundMgr.h"
#include "persistence/LocalAssetMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "ui/MaskItemView.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowInfo.h"

#include <algorithm>
#include <limits>

namespace {

// Windows the player opens and closes make a sound; tips and the game's own screens stay quiet.
void PlayWindowSound(BaseWindow& window, gf::audio::Sound sound) {
  const WindowType type = window.windowInfo().windowType;
  if (type == WindowType::Normal || type == WindowType::Modal) SoundMgr::PlaySound(sound);
}

}  // namespace

// Forgets the pointers without destroying the objects. The first two lists must be emptied
// together, since openList refers to names owned by allList.
void WindowMgr::Clear() {
  allList.clear();
  openList.clear();
  maskItemViewList.clear();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
  if (const auto it = allList.find(name); it != allList.end()) return it->second;
  // A failed creation is not remembered, so the next request for the name tries again.
  return CreateWindow(name);
}

BaseWindow* WindowMgr::CreateWindow(std::string_view name) {
  const gf::Template* tmpl = LocalAssetMgr::Instance().Load_UI(name);
  if (tmpl == nullptr) {
    gf::log::Error("无法获得窗口{0}资源！", name);
    return nullptr;
  }
  gf::GameObject* object = tmpl->Instantiate(nullptr);
  object->SetPersistent(true);
  auto* window = object->GetComponent<BaseWindow>();
  if (window == nullptr) {
    gf::log::Error("预制上没有挂对应的脚本:{0}", name);
    // Nothing can ever use it, and a fresh copy would fail the same way.
    gf::GameObject::Destroy(object);
    return nullptr;
  }
  window->Create(std::string(name));
  object->SetName("Win_" + std::string(name));
  // Starts inactive: GetWindow may create a window without opening it.
  object->SetActive(false);
  WinSetParent(*window);
  allList.emplace(std::string(name), window);
  return window;
}

void WindowMgr::WinSetParent(BaseWindow& window) {
  // Without a root the window stays unparented, yet CreateWindow still keeps and returns it.
  if (UIRootTwoD* root = UIRootTwoD::Ensure()) root->SortWindow(window.transform(), window.windowInfo().windowType);
}

void WindowMgr::OpenWindow(std::string_view name) {
  BaseWindow* window = GetWindow(name);
  if (window == nullptr) {
    gf::log::Error("open window fail window is null {0}", name);
    return;
  }
  if (window->hasOpen) return;
  // Group 0 means no group. This has to run before the new window joins openList, or
  // CloseGroupWindow would pick that window too.
  if (const int32_t group = window->windowInfo().group; group != 0) CloseGroupWindow(group);
  // Takes the key held by allList, not the name argument, whose characters may not outlive the
  // call. The entry exists because GetWindow succeeded.
  openList.emplace_back(allList.find(name)->first);  // a view: the crate opens every 90 s
  // Asks for the last place among the siblings, in front of windows opened earlier on the same
  // canvas.
  window->transform().SetSiblingIndex(std::numeric_limits<int>::max());
  window->DoOpen();
  PlayWindowSound(*window, gf::audio::Sound::WindowOpen);
}

void WindowMgr::CloseWindow(std::string_view winName) {
  BaseWindow* window = GetWindow(winName);
  if (window == nullptr) {
    gf::log::Error("open window fail window is null {0}", winName);
    return;
  }
  if (!window->hasOpen) return;
  // Removed before DoClose, so IsOpen already answers false while the window is closing.
  if (const auto it = std::find(openList.begin(), openList.end(), winName); it != openList.end()) openList.erase(it);
  window->DoClose(true);
  PlayWindowSound(*window, gf::audio::Sound::WindowClose);
}

void WindowMgr::CloseGroupWindow(int32_t group) {
  const std::vector<std::string_view> open = openList;  // closing edits the list
  for (std::string_view name : open) {
    BaseWindow* window = GetWindow(name);
    if (window != nullptr && window->windowInfo().group == group) window->CloseWindow();
  }
}

MaskItemView* WindowMgr::GetMaskView(gf::Transform& winTR) {
  MaskItemView* view = nullptr;
  for (MaskItemView* m : maskItemViewList) {
    if (m->State == UIMaskState::None) {
      view = m;
      break;
    }
  }
  // A new mask is made only when none is free, so the pool grows to the largest number in use at
  // once.
  if (view == nullptr) {
    const gf::Template* tmpl = LocalAssetMgr::Instance().LoadUITemplate("WindowMask");
    if (tmpl == nullptr) return nullptr;
    gf::GameObject* object = tmpl->Instantiate(nullptr);
    object->SetPersistent(true);
    view = object->GetComponent<MaskItemView>();
    // The template may lack the component; it is added here, whereas a window without its script
    // is rejected.
    if (view == nullptr) view = object->AddComponent<MaskItemView>();
    maskItemViewList.push_back(view);
  }
  view->SetData(winTR);
  return view;
}

bool WindowMgr::IsOpen(std::string_view name) const {
  // Reads only the open list, so asking about an unknown name creates nothing.
  return std::find(openList.begin(), openList.end(), name) != openList.end();
}
