#include "ui/UiWindows.h"

#include "platform/Log.h"
#include "platform/TargetResolvers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/LoadingWindow.h"
#include "ui/MaskItemView.h"
#include "ui/MsgTipWindow.h"
#include "ui/OnEnableAnim.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

#include <string>
#include <type_traits>

namespace {

using nlohmann::json;

// A number or a bool; a value of another form warns and gives the fallback.
template <class T>
T Value(const json& j, const char* key, T fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number();
  if (!fits) {
    gf::log::Warn("\"{0}\" should be {1}; using the default", key, std::is_same_v<T, bool> ? "true or false" : "a number");
    return fallback;
  }
  return it->get<T>();
}

glm::vec3 Vec3(const json& j, const char* key, glm::vec3 fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
    gf::log::Warn("\"{0}\" should be a list of 3 numbers; using the default", key);
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

template <class E>
E Choice(const json& j, const char* key, E fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  const auto parsed = it->is_string() ? gf::ParseEnumIgnoreCase<E>(it->get<std::string>()) : std::nullopt;
  if (!parsed) {
    gf::log::Warn("\"{0}\" has no choice {1}; using the default", key, it->dump());
    return fallback;
  }
  return *parsed;
}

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
  for (const std::string& word : args) path += (path.empty() ? "" : " ") + word;
  const size_t slash = path.find('/');
  const std::string_view windowObject = std::string_view(path).substr(0, slash);
  UIRootTwoD* root = UIRootTwoD::Instance();
  if (root == nullptr) return std::nullopt;
  for (gf::Canvas* canvas : {root->normalCanvas, root->modalCanvas, root->tipCanvas, root->systemCanvas}) {
    if (canvas == nullptr) continue;
    gf::GameObject* window = canvas->gameObject().FindChild(windowObject);
    if (window == nullptr) continue;
    gf::GameObject* element = slash == std::string::npos ? window : window->Find(path.substr(slash + 1));
    if (element == nullptr || !element->activeInHierarchy()) return std::nullopt;
    const auto* rect = element->GetComponent<gf::RectTransform>();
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
  RegisterWindowComponent<LoadingWindow>("LoadingWindow");
  RegisterWindowComponent<MsgTipWindow>("MsgTipWindow");
  gf::script::SetTargetResolver("ui", ResolveUiTarget);
}
