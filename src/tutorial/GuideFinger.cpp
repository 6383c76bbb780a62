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
#include "ui/UIRootTwoD.h"

#include <glm/common.hpp>

GuideFinger::GuideFinger(std::string_view name) {
  UIRootTwoD* root = UIRootTwoD::Ensure();
  gf::Transform* parent = root != nullptr && root->tipCanvas != nullptr ? &root->tipCanvas->gameObject().transform()
                                                                         : nullptr;
  Guide = ObjectPool::Instance().Get("item", name, parent, true);
  if (Guide != nullptr) tip = FindObj(*Guide, "imgFinger");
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
}

namespace {
// A window over the board (the shop) takes the input; the finger waits under it.
bool BoardTakesInput() {
  return PlayerInputMgr::HasInstance() && PlayerInputMgr::Instance().CurState() == PlayerInputEnum::GameState;
}
}  // namespace

void GuideFinger::PointAt(const gf::GameObject* button) {
  PlaceTip(BoardTakesInput() ? ElementPixels(button) : std::nullopt);
}

void GuideFinger::Drag(float dt, std::optional<glm::vec2> from, std::optional<glm::vec2> to) {
  timer += dt;
  if (timer > 1.0f) timer -= 1.0f;
  if (!from || !to || !BoardTakesInput()) {
    PlaceTip(std::nullopt);
    return;
  }
  const float t = glm::clamp(EaseTool::GetEase(EaseType::InOutCubic, timer), 0.0f, 1.0f);
  PlaceTip(*from + (*to - *from) * t);
}

void GuideFinger::PlaceTip(std::optional<glm::vec2> pixels) {
  if (tip == nullptr || Guide == nullptr) return;
  const glm::ivec2 screen = gf::app::ScreenSize();
  const gf::Canvas* canvas = gf::Canvas::Of(*Guide);
  const std::optional<gf::UiFrame> frame = gf::FrameOf(*Guide, screen);
  std::optional<glm::vec2> point;
  if (pixels && canvas != nullptr && frame) point = canvas->PixelsToCanvas(*pixels, screen);
  tip->SetActive(point.has_value());
  auto* rect = tip->GetComponent<gf::RectTransform>();
  if (point && rect != nullptr) rect->SetAnchoredPosition(frame->ToLocal(*point));
}

std::optional<glm::vec2> GuideFinger::TipPixels() const {
  if (tip == nullptr || !tip->activeInHierarchy()) return std::nullopt;
  return ElementPixels(tip);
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
