// A child animation of a window whose open or close type is Custom: the window starts every
// active one when it opens, and when it closes waits for all of them before hiding.
#pragma once

#include "platform/Component.h"

class BaseWindow;

class BaseUIAnim : public gf::Component {
 public:
  virtual void OnOpen() {}
  // Plays the closing motion; when it ends it calls baseWindow.CallClose() once.
  virtual void CallAtClose(BaseWindow& baseWindow) = 0;
};
