// Base of every window: a component on the window's root object. The manager opens and closes
// it by class; the hooks let a window find its controls, fill itself and listen to messages
// while it is open.
#pragma once

#include "platform/Component.h"

class BaseWindow : public gf::Component {
 public:
  bool hasOpen = false;

  // Finds the window's controls by path under its root; called once when it is created.
  virtual void InitCtrl() {}
  virtual void OnPreOpen() {}
  virtual void OnOpen() {}
  virtual void OnPreClose() {}
  virtual void OnClose() {}
  virtual void InitMsg() {}
  virtual void ClearMsg() {}

  void DoOpen();
  void DoClose();
};
