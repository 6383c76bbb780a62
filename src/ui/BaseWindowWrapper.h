// Typed single-instance access to a window class, so callers can reach a window before or
// after opening it (fill it, then open it):
//   class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> { ... };
//   if (auto* tip = MsgTipWindow::Instance()) tip->ShowTip("AD not ready");
#pragma once

#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

template <class T>
class BaseWindowWrapper : public BaseWindow {
 public:
  // nullptr before the manager exists or when the window cannot be made; creates it otherwise.
  static T* Instance() {
    if (!WindowMgr::HasInstance()) return nullptr;
    if (instance_ == nullptr) instance_ = WindowMgr::Instance().template GetWindow<T>();
    return instance_;
  }

  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
    BaseWindow::OnDestroy();
  }

 private:
  static inline T* instance_ = nullptr;
};
