// Creates windows from their templates ("ui/Win_" + key) on first request, keeps them for the
// run, opens and closes them by class or by key, keeps the windows of one group mutually
// exclusive, and lends out the dimming masks. A window class names its key with
// `static constexpr std::string_view WindowName`.
#pragma once

#include "frame/Singleton.h"
#include "ui/BaseWindow.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class MaskItemView;

class WindowMgr : public Singleton<WindowMgr> {
 public:
  void Init() {}
  // Forgets every window and mask; the objects stay.
  void Clear();

  // The window of that key, created on first request; nullptr when its template is missing.
  BaseWindow* GetWindow(std::string_view name);
  template <class T>
  T* GetWindow() { return dynamic_cast<T*>(GetWindow(T::WindowName)); }

  template <class T>
  void OpenWindow() { OpenWindow(T::WindowName); }
  template <class T>
  void CloseWindow() { CloseWindow(T::WindowName); }
  void OpenWindow(std::string_view name);
  void CloseWindow(std::string_view winName);
  // Closes every open window of the group.
  void CloseGroupWindow(int32_t group);

  // A free mask from the pool (or a new one), placed behind the window.
  MaskItemView* GetMaskView(gf::Transform& winTR);

  bool IsOpen(std::string_view name) const;
  const std::vector<std::string_view>& OpenList() const { return openList; }
  const std::vector<MaskItemView*>& MaskList() const { return maskItemViewList; }

 private:
  BaseWindow* CreateWindow(std::string_view name);
  void WinSetParent(BaseWindow& window);

  std::map<std::string, BaseWindow*, std::less<>> allList;
  std::vector<std::string_view> openList;  // in opening order; allList's keys, kept while listed
  std::vector<MaskItemView*> maskItemViewList;
};
