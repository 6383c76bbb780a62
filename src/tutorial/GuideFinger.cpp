#include "tutorial/GuideFinger.h"

#include "animation/EaseTool.h"
#include "frame/FindCtrl.h"
#include "frame/ObjectPool.h"
#include "frame/PlayerInputMgr.h"
#include "gears/GearPosMgr.h"
#include "localization/UtilText.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiTrail.h"
#include "ui/BaseWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <string>

GuideFinger::GuideFinger(std::string_view name) {
  UIRootTwoD* root = UIRootTwoD::Ensure();
  gf::Transform* parent = root != nullptr && root->tipCanvas != nullptr ? &root->tipCanvas->gameObject().transform()
                                                                         : nullptr;
  Guide = ObjectPool::Instance().Get("item", name, parent, true);
  if (Guide != nullptr) tip = FindObj(*Guide, "imgFinger");
  gf::GameObject* trail = Guide != nullptr && name == FingerTrail ? FindObj(*Guide, "imgFinger/Trail") : nullptr;
  if (trail != nullptr) {
    trailRenderer = trail->GetComponent<gf::UiTrail>();
    if (trailRenderer == nullptr) trailRenderer = trail->AddComponent<gf::UiTrail>();
    trailRenderer->SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    trailRenderer->Clear();  // a pooled finger comes back with its last streak
  }
  PlaceTip(std::nullopt);
}

void GuideFinger::SetTip(std::string_view key) {
  if (Guide == nullptr) return;
  gf::GameObject* banner = FindObj(*Guide, "tip");
  if (banner == nullptr) return;
  banner->SetActive(!key.empty());
  if (!key.empty()) Util::SetText(FindCtrl<gf::Text>(*banner, "txtTip"), key);
}

void GuideFinger::Release() {
  if (Guide != nullptr && ObjectPool::HasInstance()) ObjectPool::Instance().Recycle(Guide, true);
  Guide = nullptr;
  tip = nullptr;
  trailRenderer = nullptr;
}

namespace {
// A window over the board takes the input (the shop) or dims it (a dialog with a mask, such as
// the area tip): the guide waits under it.
bool BoardShown() {
  if (!PlayerInputMgr::HasInstance() || PlayerInputMgr::Instance().CurState() != PlayerInputEnum::GameState) {
    return false;
  }
  if (!WindowMgr::HasInstance()) return true;
  WindowMgr& windows = WindowMgr::Instance();
  for (std::string_view name : windows.OpenList()) {
    BaseWindow* window = windows.GetWindow(name);
    if (window != nullptr && window->windowInfo().mask) return false;
  }
  return true;
}
}  // namespace

bool GuideFinger::ShowGuide() {
  const bool shown = BoardShown();
  if (Guide != nullptr) Guide->SetActive(shown);  // the banner waits with the finger
  return shown;
}

void GuideFinger::PointAt(const gf::GameObject* button) {
  PlaceTip(ShowGuide() ? ButtonFingerPixels(button) : std::nullopt);
}

void GuideFinger::Drag(float dt, std::optional<glm::vec2> from, std::optional<glm::vec2> to) {
  timer += dt;
  if (timer > 1.0f) {
    timer -= 1.0f;
    if (trailRenderer != nullptr) trailRenderer->Clear();  // the finger jumps back to the start
  }
  std::optional<glm::vec2> point;
  if (from && to && ShowGuide()) {
    const float t = glm::clamp(EaseTool::GetEase(EaseType::InOutCubic, timer), 0.0f, 1.0f);
    point = PlaceTip(*from + (*to - *from) * t);
  } else {
    PlaceTip(std::nullopt);
  }
  if (trailRenderer == nullptr) return;
  if (point) {
    trailRenderer->Advance(dt, *point);
  } else {
    trailRenderer->Clear();  // shown again, it starts where the finger is
  }
}

std::optional<glm::vec2> GuideFinger::PlaceTip(std::optional<glm::vec2> pixels) {
  if (tip == nullptr || Guide == nullptr) return std::nullopt;
  const glm::ivec2 screen = gf::app::ScreenSize();
  const gf::Canvas* canvas = gf::Canvas::Of(*Guide);
  const std::optional<gf::UiFrame> frame = gf::FrameOf(*Guide, screen);
  std::optional<glm::vec2> point;
  if (pixels && canvas != nullptr && frame) point = canvas->PixelsToCanvas(*pixels, screen);
  tip->SetActive(point.has_value());
  auto* rect = tip->GetComponent<gf::RectTransform>();
  if (point && rect != nullptr) rect->SetAnchoredPosition(frame->ToLocal(*point));
  return point;
}

std::optional<glm::vec2> GuideFinger::TipPixels() const {
  if (tip == nullptr || !tip->activeInHierarchy()) return std::nullopt;
  return ElementPixels(tip);
}

float ButtonDrop(float buttonHeight, int screenHeight) {
  return screenHeight > 0 ? buttonHeight / float(screenHeight) * 3.0f : 0.0f;
}

// Where the button sits (the middle of its rectangle: our buttons pivot on their edges), then
// down along the canvas's up direction.
std::optional<glm::vec2> ButtonFingerPixels(const gf::GameObject* button) {
  if (button == nullptr || !button->activeInHierarchy()) return std::nullopt;
  const glm::ivec2 screen = gf::app::ScreenSize();
  const std::optional<gf::UiFrame> frame = gf::FrameOf(*button, screen);
  if (!frame || frame->canvas == nullptr) return std::nullopt;
  const glm::vec2 at(frame->toCanvas * glm::vec4(frame->rect.center(), 0.0f, 1.0f));
  // The interface has no world units of its own: read in canvas units, the drop keeps the
  // fingertip on the button's face (a larger reading pushed the hand off the screen).
  const float drop = ButtonDrop(frame->rect.size.y, screen.y);
  return frame->canvas->ToPixels(at - glm::vec2(0.0f, drop), screen);
}

std::optional<glm::vec2> CellPixels(int x, int y) {
  const gf::Camera* camera = gf::Camera::Main();
  const GearPosMgr& board = GearPosMgr::Instance();
  const CellIndex cell{x, y};
  if (camera == nullptr || !board.pos.contains(cell)) return std::nullopt;
  return glm::vec2(camera->WorldToScreenPoint(board.Index2Pos(cell)));
}

std::optional<glm::vec2> ElementPixels(const gf::GameObject* element) {
  if (element == nullptr || !element->activeInHierarchy()) return std::nullopt;
  const auto* rect = element->GetComponent<gf::RectTransform>();
  const auto screenRect = rect != nullptr ? rect->ScreenRect() : std::nullopt;
  if (!screenRect) return std::nullopt;
  return screenRect->center();
}
