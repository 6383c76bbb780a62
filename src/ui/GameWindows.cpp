/*
 * Ties the component names used in window templates to their C++ classes. Windows register under
 * their own WindowName, while KeeyFlyUIZpos is given its name here. FlyObjMes goes through a
 * function of its own because it also reads a field from the template.
 */
#include "ui/GameWindows.h"

#include "persistence/RefEnums.h"
#include "platform/EnumNames.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "ui/FlyObjMes.h"
#include "ui/FlyRewardProxyWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GearStoreWindow.h"
#include "ui/KeeyFlyUIZpos.h"
#include "ui/GearUpgradeWindow.h"
#include "ui/IAPWaitWindow.h"
#include "ui/MainWindow.h"
#include "ui/MovePropTipWindow.h"
#include "ui/NewGearWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/RateWindow.h"
#include "ui/ShopWindow.h"
#include "ui/TipUnlockWindow.h"
#include "ui/UiWindows.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {
template <class T>
void RegisterWindow() {
  // WindowName is a string_view and the registration takes a C string, so a terminated copy is
  // needed. Being static, there is one per window type and its pointer stays valid until the
  // program ends.
  static const std::string name(T::WindowName);
  RegisterWindowComponent<T>(name.c_str());
}
// {"type": "FlyObjMes", "propType": "Split"}: the prop a claim-window icon stands for.
void AddFlyObjMes(gf::GameObject& object, const nlohmann::json& desc) {
  auto* mes = object.AddComponent<FlyObjMes>();
  const std::string name = desc.value("propType", std::string());
  // A name that does not parse is logged and no more: the component stays on the object with its
  // default propType.
  if (const auto type = gf::ParseEnumExact<PropType>(name)) {
    mes->propType = *type;
  } else {
    gf::log::Error("{0}: FlyObjMes has no prop type \"{1}\"", object.name(), name);
  }
}
}  // namespace

void RegisterGameWindows() {
  RegisterWindow<MainWindow>();
  RegisterWindow<GearStoreWindow>();
  RegisterWindow<GearUpgradeWindow>();
  RegisterWindow<MovePropTipWindow>();
  RegisterWindow<FlyRewardProxyWindow>();
  RegisterWindow<FlyRewardWindow>();
  RegisterWindow<NewGearWindow>();
  RegisterWindow<NewWorldWindow>();
  RegisterWindow<ShopWindow>();
  RegisterWindow<IAPWaitWindow>();
  RegisterWindow<RateWindow>();
  RegisterWindow<TipUnlockWindow>();
  RegisterWindowComponent<KeeyFlyUIZpos>("KeeyFlyUIZpos");
  gf::TemplateLibrary::Get().RegisterComponent("FlyObjMes", AddFlyObjMes);
}
