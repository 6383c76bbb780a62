/*
 * Shows the current world's cylinders and sells the next layer. The saved record holds the count,
 * and AddView brings the views and the decoration up to it, both at set-up and after a purchase. A
 * click leads to BuyCyliner, which pays, grows the record, adds the missing views and moves the
 * button down. Cash changes only repaint the button, using a cached price and the last painted
 * answer to skip needless work.
 */
#include "tower/CylinderViewMgr.h"

#include "animation/ViewDistribute.h"
#include "economy/CurrencyMgr.h"
#include "frame/AffordLook.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "gears/GearWorldInfoMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderShapeBlockData.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace {

CylinderWorldInfo& CurWorldInfo() { return CylinderWorldInfoMgr::Instance().GetCurWorldInfo(); }

glm::vec3 CameraForward() {
  const gf::Camera* camera = gf::Camera::Main();
  return camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace

// The layer object comes before SetView, because AddView sets the decoration through it, and the
// button before InitMsg, which hooks its click. World type 0 takes "ObjLayer_W1".
void CylinderViewMgr::SetUp() {
  const int32_t type = Constant::GetWorldType(GearWorldInfoMgr::Instance().CurWorldIndex());
  ShapeCylinderRoot =
      ObjectPool::Instance().Get("BallModule", fmt::format("ObjLayer_W{0}", type + 1), false);
  cylinderShapeBlockData = ShapeCylinderRoot != nullptr
                               ? ShapeCylinderRoot->GetComponent<CylinderShapeBlockData>()
                               : nullptr;
  SetView(CurWorldInfo());
  UnlockNewCylinder = ObjectPool::Instance().Get("BallModule", "NewFloor", false);
  if (UnlockNewCylinder != nullptr) {
    UnBuyBlock = UnlockNewCylinder->Find("Canvas/btnUnlock/unable");
    gf::GameObject* label = UnlockNewCylinder->Find("Canvas/btnUnlock/txtCash");
    text = label != nullptr ? label->GetComponent<gf::Text>() : nullptr;
    gf::GameObject* name = UnlockNewCylinder->Find("Canvas/btnUnlock/txtTitle");
    title = name != nullptr ? name->GetComponent<gf::Text>() : nullptr;
    gf::GameObject* btn = UnlockNewCylinder->Find("Canvas/btnUnlock");
    button = btn != nullptr ? btn->GetComponent<gf::Button>() : nullptr;
    pill_ = button != nullptr ? btn->GetComponent<gf::Image>() : nullptr;
    if (button == nullptr) {
      gf::log::Error("NewFloor has no Button on Canvas/btnUnlock: the next layer cannot be bought");
    }
  }
  RefreshBuyBtn();
  InitMsg();
}

void CylinderViewMgr::SetOff() {
  // The click listener is removed through button, which ClearView sets to null, so this goes
  // first.
  ClearMsg();
  ClearView();
}

// Drops nothing: views still standing from another world would be kept as the first orders, so
// ClearView has to come before a change of world.
void CylinderViewMgr::SetView(const CylinderWorldInfo& worldInfo) { AddView(worldInfo); }

void CylinderViewMgr::AddView(const CylinderWorldInfo& worldInfo) {
  // An order is also the index in cylinderViews, so filling starts at the current size: growing
  // from 9 to 14 cylinders adds orders 9 to 13 and leaves 0 to 8 alone.
  for (int32_t order = HasNum(); order < worldInfo.HasCylineder(); ++order) {
    auto& view = cylinderViews.emplace_back(std::make_unique<CylinderView>());
    view->SetData(order);
  }
  if (cylinderShapeBlockData != nullptr) cylinderShapeBlockData->SetLayer(worldInfo.TrueLayerNum());
}

void CylinderViewMgr::ClearView() {
  for (auto& view : cylinderViews) view->Clear();
  cylinderViews.clear();
  if (UnlockNewCylinder != nullptr) ObjectPool::Instance().Recycle(UnlockNewCylinder, false);
  if (ShapeCylinderRoot != nullptr) ObjectPool::Instance().Recycle(ShapeCylinderRoot, false);
  // UnBuyBlock and the widgets below belong to the recycled objects, which the pool may hand out
  // again.
  UnlockNewCylinder = UnBuyBlock = ShapeCylinderRoot = nullptr;
  title = nullptr;
  text = nullptr;
  button = nullptr;
  pill_ = nullptr;
  shownCanPay_.reset();
  cylinderShapeBlockData = nullptr;
}

void CylinderViewMgr::InitMsg() {
  SystemSend::RegisterMsg(SystemSendType::GoldChange,
                          BroadcastCallBack::Of<&CylinderViewMgr::OnGoaldChange>(this));
  SystemSend::RegisterMsg(SystemSendType::SaveGame,
                          BroadcastCallBack::Of<&CylinderViewMgr::OnSaveGame>(this));
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&CylinderViewMgr::OnLangChange>(this));
  // Fills the title now; the message only brings later changes.
  OnLangChange(MsgArgs::Empty());
  if (button == nullptr) return;
  button->onClick.RemoveListener(clickToken);  // set up twice: still one purchase a click
  clickToken = button->onClick.AddListener([this] { BuyCyliner(); });
}

void CylinderViewMgr::ClearMsg() {
  SystemSend::UnregisterMsg(SystemSendType::GoldChange,
                            BroadcastCallBack::Of<&CylinderViewMgr::OnGoaldChange>(this));
  SystemSend::UnregisterMsg(SystemSendType::SaveGame,
                            BroadcastCallBack::Of<&CylinderViewMgr::OnSaveGame>(this));
  Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Of<&CylinderViewMgr::OnLangChange>(this));
  if (button != nullptr) button->onClick.RemoveListener(clickToken);
  clickToken = 0;
}

void CylinderViewMgr::OnLangChange(const MsgArgs&) {
  if (title != nullptr) title->SetText(RefLanguage::GetValue(NewLayerKey));
}

int32_t CylinderViewMgr::NearPos(glm::vec3 worldPos) const {
  for (const auto& view : cylinderViews) {
    const gf::Transform* t = view->trans();
    if (t != nullptr && glm::distance(t->position(), worldPos) <= Constant::PropDragDistance) {
      return view->Order();
    }
  }
  return -1;
}

void CylinderViewMgr::BuyCyliner() {
  CylinderWorldInfo& info = CurWorldInfo();
  const double price = info.BuyPrice();
  // A price equal to the cash still buys, as in OnGoaldChange.
  if (price > CurrencyMgr::Instance().Gold()) return;
  if (button != nullptr) ViewDistribute::GetFloorUnlockFX(button->transform().position());
  CurrencyMgr::Instance().MinusCoin(price);
  CylinderWorldInfoMgr::Instance().CurWorldAddCylinder();
  // Taken before AddView, so that only the bought cylinders rise.
  const int32_t shown = HasNum();
  AddView(info);
  for (int32_t order = shown; order < HasNum(); ++order) cylinderViews[order]->RiseIn();
  RefreshBuyBtn();
}

void CylinderViewMgr::RefreshBuyBtn() {
  const CylinderWorldInfo& info = CurWorldInfo();
  if (UnlockNewCylinder != nullptr) {
    // With 9 cylinders, orders 0 to 8 are built, so order 10 lies beyond the tower and gives the
    // button its height and depth. It is then drawn back 2 units against the camera's view; x
    // stays 0 to keep it centred.
    const glm::vec3 pos = CylinderPosMgr::Instance().GetPos(info.HasCylineder() + 1);
    const glm::vec3 f = CameraForward();
    UnlockNewCylinder->transform().SetPosition(
        glm::vec3(0.0f, pos.y - 2.0f * f.y, pos.z - 2.0f * f.z));
  }
  shownCanPay_.reset();  // painted again, whatever it showed
  OnGoaldChange(MsgArgs::Empty());
  if (text != nullptr) text->SetText(ToolMgr::Instance().ACNum(info.BuyPrice(), false, 3));
}

// An empty shownCanPay_ equals neither true nor false, so the first call after a reset paints.
// While the button is hidden no answer is recorded, so a later call can still paint it.
void CylinderViewMgr::OnGoaldChange(const MsgArgs&) {
  if (UnlockNewCylinder == nullptr || !UnlockNewCylinder->activeInHierarchy()) return;
  const bool canPay = NextLayerPrice() <= CurrencyMgr::Instance().Gold();
  // Nothing else paints the button: while the answer stays, so does its look.
  if (shownCanPay_ == canPay) return;
  shownCanPay_ = canPay;
  ShowAffordable(canPay, pill_, text, UnBuyBlock);
}

// Both keys are compared because two worlds can have the same cylinder count. They start at -1, so
// the first call works the price out.
double CylinderViewMgr::NextLayerPrice() {
  const CylinderWorldInfo& info = CurWorldInfo();
  // The count, not the layers it makes: those take a walk along the world's layout.
  if (info.WorldIndex != pricedWorld_ || info.HasCylineder() != pricedCylinders_) {
    pricedWorld_ = info.WorldIndex;
    pricedCylinders_ = info.HasCylineder();
    nextLayerPrice_ = info.BuyPrice();
  }
  return nextLayerPrice_;
}

// Saving does not reset the views' counts, so successive log lines are running totals; they start
// again from zero when ClearView drops the views.
void CylinderViewMgr::OnSaveGame(const MsgArgs&) {
  int64_t contacts = 0;
  double paid = 0.0;
  for (const auto& view : cylinderViews) {
    contacts += view->Contacts();
    paid += view->ContactPaid();
  }
  gf::log::Info("Tower: {0} cylinder contacts paid {1}", contacts, paid);
}
