// Registers the window framework's component types with the template library (WindowInfo,
// UIRootTwoD, MaskItemView, OnEnableAnim and the framework's own windows) and the scripted
// input target "ui PATH": the centre, in drawable pixels, of the element at PATH, whose first
// part is the window object's name ("Win_MainWindow/Root/btnBuy"). Called once at start-up.
#pragma once

#include "platform/GameObject.h"
#include "platform/Template.h"

#include <nlohmann/json.hpp>

void RegisterUiWindows();

// For a window class: its template names it with {"type": name}; its settings go in WindowInfo.
template <class T>
void RegisterWindowComponent(const char* name) {
  gf::TemplateLibrary::Get().RegisterComponent(
      name, [](gf::GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
}
