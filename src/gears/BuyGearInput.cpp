/*
 * Drags an offer from the store window onto the board. Start finds the slot under the pointer and
 * its stone, and Update moves the model, previews the cell below it and, on release, either buys
 * through GearMgr or slides the model back. Finish forgets the model, which is how Over tells a
 * completed drag from one broken off. Leaving the state through Over clears the remaining hints
 * and references.
 */
#include "gears/BuyGearInput.h"

#include "animation/EaseAnimMgr.h"
#include "economy/CurrencyMgr.h"
#include "gears/Constant.h"
#include "gears/GearInputLinks.h"
#include "gears/GearInputSelect.h"
#include "gears/GearMgr.h"
#include "gears/GearStoneItem.h"
#include "gears/GearStoneMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace {
// A gear from outside the board: no board cell is its own.
constexpr CellIndex FromStore{0, -1};
}  // namespace

void BuyGearInput::Start() {
  GearInputSelect& owner = *GearInputSelect::Instance;
  DragTimer = 0.0f;
  BelongRectTR = GearInputLinks::Instance().storeWindow;
  gf::GameObject* model = nullptr;
  BuyIndex = BelongRectTR != nullptr ? BelongRectTR->isStartDrag(GearInputSelect::Pointer(), model) : -1;
  gearStoneItem = BuyIndex >= 0 ? GearStoneMgr::Instance().GetStone(BuyIndex) : nullptr;
  if (gearStoneItem == nullptr) return;  // Update hands back to Select
  // Gold is compared once, at the start; the answer holds for the whole drag.
  HasEnoughMoney = CurrencyMgr::Instance().Gold() >= gearStoneItem->Price();
  owner.SetCurDragShadow(gearStoneItem->GeatType(), gearStoneItem->LV());
  if (model != nullptr) StartDrag(model);
  owner.ShowCanPlacePos(gearStoneItem->GeatType(), gearStoneItem->LV());
}

void BuyGearInput::StartDrag(gf::GameObject* dragObj) {
  DragObj = dragObj;
  DragObjRectTr = &dragObj->transform();
  OutLine = dragObj->Find("gear-wheel/gearOutline");
  OriPos = glm::vec2(Constant::GearStoneGearViewLocalPos);
  // Keeps the grabbed point under the finger. With the model resting at (0, 0) and grabbed at (5,
  // 3) the offset is (-5, -3), so a pointer at (15, 3) puts the model at (10, 0).
  PosOffset = OriPos - BelongRectTR->ScreenToSlotLocal(BuyIndex, GearInputSelect::Pointer());
  if (gearStoneItem->GeatType() != GearType::Ball) return;
  LVTip = GearInputSelect::TakeLVTip(dragObj, gearStoneItem->LV());
  if (LVTip == nullptr) return;
  LVTip->transform().SetLocalScale(glm::vec3(0.8f));
  LVTip->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  LVTip->transform().SetLocalPosition({0.0f, 0.3f, 0.65f});
}

void BuyGearInput::Update(float mul) {
  GearInputSelect& owner = *GearInputSelect::Instance;
  // No offer, or the store window closed under the finger: nothing to buy.
  if (gearStoneItem == nullptr || BelongRectTR != GearInputLinks::Instance().storeWindow) {
    // Over plays the price animation through this pointer, so it must not keep naming a window
    // that has closed.
    BelongRectTR = GearInputLinks::Instance().storeWindow;
    owner.ClearMergeTip(OutLine);
    // With the model forgotten, Over does not try to slide it back.
    Finish();
    owner.ChangeState(GearInputState::Select);
    return;
  }
  DragTimer += mul;
  // The cell is taken from where the model is drawn, not from the raw pointer.
  const glm::vec3 board = GearInputSelect::BoardPoint(FollowPointer());
  const CellIndex cell = GearInputSelect::CellAt(board);
  owner.CheckShowShadow(cell, DragObjRectTr);
  owner.MergeTipShow(FromStore, cell, gearStoneItem->GeatType(), gearStoneItem->LV(), OutLine);

  // Without enough gold the drag ends after NoMoneyMaxDragTime even if the finger stays down.
  const bool cutShort = !HasEnoughMoney && DragTimer >= NoMoneyMaxDragTime;
  if (!gf::input::PointerReleased() && !cutShort) return;
  owner.ClearMergeTip(OutLine);
  // GearMgr is asked only when the gold sufficed; if it refuses the drop, the model slides back as
  // well.
  if (HasEnoughMoney && GearMgr::Instance().OnEndDrag(BuyIndex, cell, board)) {
    // The store fills the slot anew: the model is back in its place at once.
    if (DragObjRectTr != nullptr) DragObjRectTr->SetLocalPosition(glm::vec3(OriPos, 0.0f));
  } else {
    SlideBack();
  }
  // Must follow SlideBack, which still needs DragObjRectTr.
  Finish();
  owner.ChangeState(GearInputState::Select);
}

glm::vec2 BuyGearInput::FollowPointer() {
  const glm::vec2 pointer = GearInputSelect::Pointer();
  if (DragObjRectTr == nullptr) return pointer;
  const glm::vec2 local = BelongRectTR->ScreenToSlotLocal(BuyIndex, pointer) + PosOffset;
  DragObjRectTr->SetLocalPosition(glm::vec3(local, 0.0f));
  return BelongRectTR->SlotLocalToScreen(BuyIndex, local);
}

void BuyGearInput::SlideBack() {
  if (DragObjRectTr == nullptr) return;
  // The animation captures this copy, since Finish clears the member while the slide is still
  // running.
  gf::Transform* tr = DragObjRectTr;
  const glm::vec3 from = tr->localPosition();
  const glm::vec3 to(OriPos, 0.0f);
  EaseAnimMgr::Instance().Ease(
      SlideBackTime, EaseType::Line,
      [tr, from, to](float v) { tr->SetLocalPosition(from + (to - from) * v); }, {},
      &tr->gameObject());
}

void BuyGearInput::Finish() {
  DragObj = nullptr;
  DragObjRectTr = nullptr;
  OutLine = nullptr;
  GearInputSelect::Instance->ClearShadow();
}

void BuyGearInput::Over() {
  GearInputSelect& owner = *GearInputSelect::Instance;
  // Left in mid-drag (input blocked, battle over): nothing is bought.
  if (DragObj != nullptr) {
    owner.ClearMergeTip(OutLine);
    SlideBack();
    Finish();
  }
  owner.HiddenCanPlacePos();
  // Runs before BelongRectTR is cleared below, and is skipped when no slot was hit.
  if (BelongRectTR != nullptr && BuyIndex >= 0) BelongRectTR->PriceAnim(BuyIndex);
  GearInputSelect::ReturnLVTip(LVTip);
  gearStoneItem = nullptr;
  BelongRectTR = nullptr;
}
