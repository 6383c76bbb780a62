// Creates windows from their templates ("ui/Win_" + class name) on first request, keeps them,
// and opens and closes them by class or by name. A window class names itself with
// `static constexpr std::string_view WindowName`.
#pragma once

#include "frame/Singleton.h"
#include "ui/BaseWindow.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class WindowMgr : public Singleton<WindowMgr> {
 public:
  // The window of that name, created on first request; nullptr when its template is missing.
  BaseWindow* GetWindow(std::string_view name);

  template <class T>
  void OpenWindow() { OpenWindow(T::WindowName); }
  template <class T>
  void CloseWindow() { CloseWindow(T::WindowName); }
  template <class T>
  T* GetWindow() { return dynamic_cast<T*>(GetWindow(T::WindowName)); }

  void OpenWindow(std::string_view name);
  void CloseWindow(std::string_view name);
  bool IsOpen(std::string_view name) const;
  const std::vector<std::string>& OpenList() const { return openList; }

 private:
  std::map<std::string, BaseWindow*, std::less<>> allList;
  std::vector<std::string> openList;
};
