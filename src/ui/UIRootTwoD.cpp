/*
 * Creates the single interface root on demand, finds its layer canvases and parents windows under
 * them. Ensure instantiates the template, Awake records the instance, and InitCanvas then
 * completes the set-up. SortWindow repeats InitCanvas before it picks a canvas, so that method
 * must stay repeatable. Update watches the screen size and rescales the canvases when it changes.
 */
#include "ui/UIRootTwoD.h"

#include "frame/InterfaceScale.h"
#include "persistence/LocalAssetMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace {

// Gives null both when the panel is absent and when it has no canvas; users of the layer pointers
// check for that.
gf::Canvas* PanelCanvas(gf::GameObject& root, std::string_view name) {
  gf::GameObject* panel = root.FindChild(name);
  return panel ? panel->GetComponent<gf::Canvas>() : nullptr;
}

}  // namespace

UIRootTwoD* UIRootTwoD::Ensure() {
  if (instance_ != nullptr) return instance_;
  const gf::Template* tmpl = LocalAssetMgr::Instance().LoadUITemplate("UIRoot");
  if (tmpl == nullptr) return nullptr;
  gf::GameObject* object = tmpl->Instantiate(nullptr);
  if (object->GetComponent<UIRootTwoD>() == nullptr) {
    gf::log::Error("ui/UIRoot has no UIRootTwoD component");
    gf::GameObject::Destroy(object);
    return nullptr;
  }
  // Awake has to have set instance_ while the template was instantiated, since it is used here
  // unchecked.
  instance_->InitCanvas();
  return instance_;
}

void UIRootTwoD::Awake() {
  // The first root wins; a later one does not take its place.
  if (instance_ == nullptr) instance_ = this;
}

void UIRootTwoD::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void UIRootTwoD::InitCanvas() {
  // The display's refresh rate is the host's business; the game only asks for at most MaxRate.
  int& rate = gf::app::GetSettings().targetFrameRate;
  // With MaxRate 60, a setting of 144 becomes 60, 30 stays, and 0 or less becomes 60.
  rate = rate > 0 ? std::min(rate, MaxRate) : MaxRate;
  gameObject().SetPersistent(true);
  // The lookup is skipped once normalCanvas is known, so repeated calls do not search again.
  if (normalCanvas == nullptr) {
    normalCanvas = PanelCanvas(gameObject(), "NormalPanel");
    modalCanvas = PanelCanvas(gameObject(), "ModalPanel");
    tipCanvas = PanelCanvas(gameObject(), "TipsPanel");
    systemCanvas = PanelCanvas(gameObject(), "SystemPanel");
  }
  RefreshRatios();
  UICamera = gameObject().GetComponentInChildren<gf::Camera>(true);
}

void UIRootTwoD::RefreshRatios() {
  const glm::ivec2 screen = gf::app::ScreenSize();
  // Stored before the size check, so a zero-sized screen is not retried each frame; the next real
  // size differs and triggers the update. The check also guards the division below.
  ratioScreen_ = screen;
  if (screen.x <= 0 || screen.y <= 0) return;
  const float m = InterfaceMatch(static_cast<float>(screen.x) / static_cast<float>(screen.y));
  for (gf::Canvas* c : {normalCanvas, modalCanvas, tipCanvas, systemCanvas}) {
    if (c != nullptr) c->SetMatchWidthOrHeight(m);
  }
}

void UIRootTwoD::Update(float) {
  // The desktop window can be resized at any time.
  if (gf::app::ScreenSize() != ratioScreen_) RefreshRatios();
}

gf::Canvas* UIRootTwoD::CanvasOf(WindowType type) const {
  switch (type) {
    case WindowType::Normal: return normalCanvas;
    case WindowType::Modal: return modalCanvas;
    case WindowType::Tips: return tipCanvas;
    case WindowType::System: return systemCanvas;
  }
  return normalCanvas;
}

void UIRootTwoD::SortWindow(gf::Transform& trans, WindowType type) {
  InitCanvas();
  gf::Canvas* canvas = CanvasOf(type);
  if (canvas == nullptr) {
    gf::log::Error("the interface root has no canvas for the {0} layer", gf::EnumName(type));
    return;
  }
  trans.SetParent(&canvas->transform(), false);
}
