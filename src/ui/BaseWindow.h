// Base of every window: a component on the window's root object, next to its WindowInfo. The
// manager creates it from its template, opens and closes it by class; the hooks let a window
// find its controls, fill itself, and listen to messages while it is open:
//   created:  InitCtrl (find controls by path), InitBtn
//   opening:  OnPreOpen, InitMsg, shown, open animation, OnOpen when it ends
//   closing:  ClearMsg, OnPreClose, close animation, hidden, OnClose
// A window class declares `static constexpr std::string_view WindowName = "MainWindow";`,
// its key: the template is "ui/Win_" + key and the object "Win_" + key.
#pragma once

#include "platform/Component.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>

namespace gf {
class CanvasGroup;
class GameObject;
}  // namespace gf

class MaskItemView;
class WindowInfo;

class BaseWindow : public gf::Component {
 public:
  gf::GameObject* emptyClose = nullptr;  // the tap-outside area, once made
  MaskItemView* mask = nullptr;          // the mask in use
  bool hasOpen = false;
  gf::Tween tweener;  // the running open or close tween
  gf::CanvasGroup* canvasGroup = nullptr;
  // Child animations still to finish before a Custom close completes.
  int32_t CloseSingal = 0;

  // The settings on the same object; defaults when the template has none.
  WindowInfo& windowInfo();
  // The key the manager knows this window by.
  const std::string& windowName() const { return windowName_; }

  virtual void InitCtrl() {}
  virtual void DestroyUI() {}
  virtual void OnPreOpen() {}
  virtual void OnOpen() {}
  virtual void OnPreClose() {}
  virtual void OnClose() {}
  virtual void InitMsg() {}
  virtual void ClearMsg() {}
  virtual void InitBtn() {}
  // Asks the manager to close this window.
  virtual void CloseWindow();

  // The creation step, run once by the manager after the object is made.
  void Create(std::string name);
  void DoOpen();
  void DoClose(bool needPlay);
  void BaseOnClose();
  void ResetWindow();
  void PlayOpenAnim();
  void PlayCloseAnim();
  void AddMask();
  void AddClose();
  // One child animation has finished closing.
  void CallClose();

  void OnDestroy() override;

 private:
  void KillTweens();
  void ReleaseMask();

  WindowInfo* m_windowInfo = nullptr;
  gf::Tween fader_;  // the untracked fade of ScaleAndAlpha
  std::string windowName_;
};
