/*
 * Teaches the template library to build the interface components from JSON and lets scripts aim
 * input at interface elements by path. The Add functions attach a component and copy its settings,
 * while plain window classes are attached without reading any. ResolveUiTarget works later, on
 * live objects: it needs the interface root and searches its canvases for the named window.
 * RegisterUiWindows ties all of this together.
 */
#include "ui/UiWindows.h"

#include "platform/JsonFields.h"
#include "platform/TargetResolvers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/BlackFocusWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MaskItemView.h"
#include "ui/MsgTipWindow.h"
#include "ui/OnEnableAnim.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

#include <string>

namespace {

using nlohmann::json;

using gf::json_fields::Choice;
using gf::json_fields::Value;
using gf::json_fields::Vec3;

// Each field passes its own present value as the fallback, so a key left out of the JSON keeps the
// class default.
void AddWindowInfo(gf::GameObject& o, const json& j) {
  auto* info = o.AddComponent<WindowInfo>();
  info->windowType = Choice(j, "windowType", info->windowType);
  info->openAnimType = Choice(j, "openAnimType", info->openAnimType);
  info->closeAnimType = Choice(j, "closeAnimType", info->closeAnimType);
  info->animTime = Value(j, "animTime", info->animTime);
  info->closeOnEmpty = Value(j, "closeOnEmpty", info->closeOnEmpty);
  info->mask = Value(j, "mask", info->mask);
  info->defaultPos = Vec3(j, "defaultPos", info->defaultPos);
  info->openPos = Vec3(j, "openPos", info->openPos);
  info->group = Value(j, "group", info->group);
}

void AddOnEnableAnim(gf::GameObject& o, const json& j) {
  auto* anim = o.AddComponent<OnEnableAnim>();
  anim->initOffset = Vec3(j, "initOffset", anim->initOffset);
  anim->Timer = Value(j, "Timer", anim->Timer);
  anim->easeType = Choice(j, "easeType", anim->easeType);
  // The template has placed the object already.
  anim->LocalPosition = Vec3(j, "LocalPosition", o.transform().localPosition());
}

void AddUIRoot(gf::GameObject& o, const json& j) {
  auto* root = o.AddComponent<UIRootTwoD>();
  root->MaxRate = Value(j, "MaxRate", root->MaxRate);
}

// "ui Win_X/Root/btn": words after the kind are joined again, since names may hold spaces.
std::optional<glm::vec2> ResolveUiTarget(std::span<const std::string> args) {
  std::string path;
  // The words "Win_X/Image" and "(1)/tip" become "Win_X/Image (1)/tip". Exactly one space is put
  // back between words.
  for (const std::string& word : args) path += (path.empty() ? "" : " ") + word;
  const size_t slash = path.find('/');
  // Without a slash the position is npos, so substr takes the whole path and the window itself is
  // the target.
  const std::string_view windowObject = std::string_view(path).substr(0, slash);
  UIRootTwoD* root = UIRootTwoD::Instance();
  if (root == nullptr) return std::nullopt;
  // Layers are searched from normal to system, and the first canvas holding a window of that name
  // decides: if the element is not found there, later layers are not tried.
  for (gf::Canvas* canvas : {root->normalCanvas, root->modalCanvas, root->tipCanvas, root->systemCanvas}) {
    if (canvas == nullptr) continue;
    gf::GameObject* window = canvas->gameObject().FindChild(windowObject);
    if (window == nullptr) continue;
    gf::GameObject* element = slash == std::string::npos ? window : window->Find(path.substr(slash + 1));
    // An element that is inactive, or sits under an inactive parent, gives no target, so a script
    // cannot aim at something hidden.
    if (element == nullptr || !element->activeInHierarchy()) return std::nullopt;
    const auto* rect = element->GetComponent<gf::RectTransform>();
    // An element without a RectTransform, or whose rectangle is not available, has no centre to
    // return.
    const auto screen = rect ? rect->ScreenRect() : std::nullopt;
    if (!screen) return std::nullopt;
    return screen->center();
  }
  return std::nullopt;
}

}  // namespace

void RegisterUiWindows() {
  gf::TemplateLibrary& library = gf::TemplateLibrary::Get();
  library.RegisterComponent("WindowInfo", AddWindowInfo);
  library.RegisterComponent("UIRootTwoD", AddUIRoot);
  library.RegisterComponent("OnEnableAnim", AddOnEnableAnim);
  RegisterWindowComponent<MaskItemView>("MaskItemView");
  RegisterWindowComponent<BlackFocusWindow>("BlackFocusWindow");
  RegisterWindowComponent<LoadingWindow>("LoadingWindow");
  RegisterWindowComponent<MsgTipWindow>("MsgTipWindow");
  gf::script::SetTargetResolver("ui", ResolveUiTarget);
}
