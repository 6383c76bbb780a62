#include "ui/GameWindows.h"

#include "ui/GearStoreWindow.h"
#include "ui/GearUpgradeWindow.h"
#include "ui/MainWindow.h"
#include "ui/MovePropTipWindow.h"
#include "ui/UiWindows.h"

#include <string>

namespace {
template <class T>
void RegisterWindow() {
  static const std::string name(T::WindowName);
  RegisterWindowComponent<T>(name.c_str());
}
}  // namespace

void RegisterGameWindows() {
  RegisterWindow<MainWindow>();
  RegisterWindow<GearStoreWindow>();
  RegisterWindow<GearUpgradeWindow>();
  RegisterWindow<MovePropTipWindow>();
}
