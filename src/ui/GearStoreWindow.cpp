/*
 * Builds the buy panels and passes store events and drags on to them. InitCtrl creates the panels,
 * and OnPreOpen gives each its current stone and publishes the window in GearInputLinks. The board
 * input can then find the dragged panel with isStartDrag and convert points between the screen and
 * that panel's model space. OnClose withdraws the link again.
 */
#include "ui/GearStoreWindow.h"

#include "frame/FindCtrl.h"
#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"
#include "ui/WindowMgr.h"

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include <algorithm>

namespace {
// Registering and unregistering both build their callback here, so the two calls name the same
// object and method.
BroadcastCallBack ShopListener(GearStoreWindow* w) { return BroadcastCallBack::Of<&GearStoreWindow::OnRefreshShop>(w); }
BroadcastCallBack GoldListener(BuyPanle* p) { return BroadcastCallBack::Of<&BuyPanle::GoldChange>(p); }

// The element's own frame and its canvas, at the current screen size.
struct SpaceOf {
  // Members are initialised in the order they are declared, not in the order written here. screen
  // has to stay declared before frame, which is computed from it.
  explicit SpaceOf(const gf::GameObject* element)
      : screen(gf::app::ScreenSize()),
        canvas(element != nullptr ? gf::Canvas::Of(*element) : nullptr),
        frame(element != nullptr ? gf::FrameOf(*element, screen) : std::nullopt) {}
  bool valid() const { return canvas != nullptr && frame.has_value(); }
  glm::ivec2 screen;
  const gf::Canvas* canvas;
  std::optional<gf::UiFrame> frame;
};
}  // namespace

void GearStoreWindow::InitCtrl() {
  BtnClose = FindCtrl<gf::Button>(gameObject(), "Root/bg/btnClose");
  if (BtnClose != nullptr) BtnClose->onClick.AddListener([this] { CloseWindow(); });
  title = std::make_unique<KeyedLabel>(gameObject(), "Root/bg/title");
  for (int32_t i = 0; i < GearStoneMgr::MaxShopNum; ++i) {
    // Template names count from 1: index 0 is Object_1.
    gf::GameObject* root = FindObj(gameObject(), fmt::format("Root/bg/List/Object_{0}", i + 1));
    // A template without the panel still gets one, over an empty stand-in, so indexes hold.
    if (root == nullptr) root = &gameObject();
    buyPanels[size_t(i)] = std::make_unique<BuyPanle>(*root, i);
  }
}

void GearStoreWindow::OnPreOpen() {
  title->Refresh();
  for (int32_t i = 0; i < GearStoneMgr::MaxShopNum; ++i) {
    buyPanels[size_t(i)]->OnPreOpen(GearStoneMgr::Instance().GetStone(i));
  }
  GearInputLinks::Instance().storeWindow = this;
}

void GearStoreWindow::OnClose() {
  // Clears the link only while it still points here, so closing does not cut off another window
  // that has taken it over.
  if (GearInputLinks::Instance().storeWindow == this) GearInputLinks::Instance().storeWindow = nullptr;
}

void GearStoreWindow::InitMsg() {
  Send::RegisterMsg(SendType::HasBuyOne, ShopListener(this));
  for (auto& panel : buyPanels) SystemSend::RegisterMsg(SystemSendType::GoldChange, GoldListener(panel.get()));
}

void GearStoreWindow::ClearMsg() {
  Send::UnregisterMsg(SendType::HasBuyOne, ShopListener(this));
  for (auto& panel : buyPanels) SystemSend::UnregisterMsg(SystemSendType::GoldChange, GoldListener(panel.get()));
}

void GearStoreWindow::OnRefreshShop(const MsgArgs& obj) {
  if (obj.Length() < 1) return;
  // A slot out of range still refreshes a panel: with three panels, 5 becomes 2 and -1 becomes 0.
  const int32_t i = std::clamp(obj[0].As<int32_t>(), 0, GearStoneMgr::MaxShopNum - 1);
  buyPanels[size_t(i)]->RefreshAnim(GearStoneMgr::Instance().GetStone(i));
  // The first gear is free: once the board holds one, the other offers cost their price.
  for (auto& panel : buyPanels) panel->GoldChange(obj);
}

// The first panel that holds the point wins and fills gearModle. A miss is reported twice, by a
// null model and by -1.
int32_t GearStoreWindow::isStartDrag(glm::vec2 ScenePos, gf::GameObject*& gearModle) {
  for (auto& panel : buyPanels) {
    if (panel->isPoint(ScenePos, gearModle)) return panel->ShopIndex;
  }
  gearModle = nullptr;
  return -1;
}

void GearStoreWindow::PriceAnim(int32_t index) { (*this)[index].PriceAnim(); }

// Goes from pixels to canvas units and then into the model's frame. Without a canvas or frame the
// point comes back unchanged; if only the canvas conversion fails, the result is zero.
glm::vec2 GearStoreWindow::ScreenToSlotLocal(int32_t index, glm::vec2 screen) {
  const SpaceOf space((*this)[index].ModelSpace());
  if (!space.valid()) return screen;
  const std::optional<glm::vec2> point = space.canvas->PixelsToCanvas(screen, space.screen);
  return point ? space.frame->ToLocal(*point) : glm::vec2(0.0f);
}

glm::vec2 GearStoreWindow::SlotLocalToScreen(int32_t index, glm::vec2 local) {
  const SpaceOf space((*this)[index].ModelSpace());
  if (!space.valid()) return local;
  // The w of 1 makes the matrix apply its translation as well; with 0 the slot's position would be
  // lost.
  const glm::vec2 canvasPoint(space.frame->toCanvas * glm::vec4(local, 0.0f, 1.0f));
  return space.canvas->ToPixels(canvasPoint, space.screen).value_or(glm::vec2(0.0f));
}

BuyPanle& GearStoreWindow::operator[](int32_t index) {
  // Dereferences the panel unchecked, so InitCtrl must have run.
  return *buyPanels[size_t(std::clamp(index, 0, GearStoneMgr::MaxShopNum - 1))];
}
