/*
 * Runs one drag of a gear, from picking it up under the pointer to dropping it on a cell or in the
 * sell bin. Start takes the gear off its cell, Update moves it with the pointer and, on release,
 * goes through Drop and Finish before handing back to Select. Over cleans up and also brings home
 * a gear whose drag was cut short. A null DragingGearView means that no drag is running, and both
 * Update and Over branch on it.
 */
#include "gears/MoveGearInput.h"

#include "animation/ViewDistribute.h"
#include "economy/CurrencyMgr.h"
#include "frame/CameraMgr.h"
#include "gears/Constant.h"
#include "gears/GearInputLinks.h"
#include "gears/GearInputSelect.h"
#include "gears/GearMgr.h"
#include "gears/GearPosMgr.h"
#include "gears/GearStoneItem.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"

#include <algorithm>

void MoveGearInput::Start() {
  GearInputSelect& owner = *GearInputSelect::Instance;
  GearMgr& board = GearMgr::Instance();
  StartDragIndex = GearInputSelect::CellAt(GearInputSelect::BoardPoint(GearInputSelect::Pointer()));
  DragingGearView = board.GetView(StartDragIndex);
  // A view without a root object is treated like an empty cell; clearing the pointer keeps Update
  // and Over from touching it.
  if (DragingGearView == nullptr || DragingGearView->Root() == nullptr) {
    DragingGearView = nullptr;
    return;  // Update hands back to Select
  }
  board.RemoveIndexWhenDrag(StartDragIndex);
  StartDrag(DragingGearView);
  owner.SetCurDragShadow(DragingGearView->GearType(), DragingGearView->LV());
  owner.ShowCanPlacePos(DragingGearView->GearType(), DragingGearView->LV());
  // Fixed once for the whole drag, so the amount given to the bin is the amount paid on release.
  SellPrice = SalePrice(DragingGearView->LV());
  Mask = DragingGearView->GearMask();
  if (Mask != nullptr) Mask->SetActive(false);
}

// Zero makes Drop remove the gear without paying. Otherwise the first term takes the curve at
// purchase count 0, not at the world's real count. Passing Ball is harmless for income gears,
// because GetPrice ignores the type.
double MoveGearInput::SalePrice(int32_t lv) {
  // The next offer of an empty board is free, so selling the only gear would be cash for nothing.
  if (GearWorldInfoMgr::Instance().GetCurWorldInfo().gearInfos.size() <= 1) return 0.0;
  // A poor player's offers are cut to the price limit: a sale never pays more than buying the
  // same level back, or buying and selling would be a cash loop.
  return std::min(Constant::GetGearPrice(lv, 0) * SellShare, GearStoneItem::GetPrice(lv, GearType::Ball));
}

void MoveGearInput::StartDrag(BaseGearView* DragView) {
  DragObj = DragView->Root();
  DragObjRectTr = &DragObj->transform();
  OriPos = GearPosMgr::Instance().Index2Pos(StartDragIndex);
  // Keeps the gear from jumping to the pointer: grabbed at x = 2.3 on a cell centred at 2.0, the
  // offset is −0.3, and with the pointer at 5.3 the gear is at 5.0.
  PosOffset = OriPos - GearInputSelect::BoardPoint(GearInputSelect::Pointer());
  if (DragView->GearType() == GearType::Ball) {
    LVTip = GearInputSelect::TakeLVTip(DragObj, DragView->LV());
    if (LVTip != nullptr) {
      LVTip->transform().SetLocalScale(glm::vec3(1.0f));
      LVTip->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
      LVTip->transform().SetLocalPosition({0.0f, 0.3f, 0.65f});
    }
  }
}

void MoveGearInput::Update(float) {
  GearInputSelect& owner = *GearInputSelect::Instance;
  if (DragingGearView == nullptr) {
    owner.ChangeState(GearInputState::Select);
    return;
  }
  const glm::vec2 pointer = GearInputSelect::Pointer();
  const glm::vec3 p = GearInputSelect::BoardPoint(pointer);
  // Set from the pointer every frame, in the board plane, so the lift added further down neither
  // accumulates nor affects the position the shadow check reads.
  DragObjRectTr->SetPosition(p + PosOffset);
  const CellIndex cell = GearInputSelect::CellAt(p);
  owner.CheckShowShadow(cell, DragObjRectTr);
  owner.MergeTipShow(StartDragIndex, cell, DragingGearView->GearType(), DragingGearView->LV(),
                     DragingGearView->gearOutline());
  if (const gf::Camera* camera = CameraMgr::Instance().CurCamera()) {
    // Moves against the camera's forward direction, which brings the gear nearer to the viewer.
    DragObjRectTr->SetPosition(DragObjRectTr->position() - FloatHeight * camera->forward());
  }
  GearSellWindow* bin = GearInputLinks::Instance().sellWindow;
  // Asked every frame, before the release test, so the bin receives the pointer during the drag
  // too; the answer counts only on the frame of release.
  const bool sell = bin != nullptr && bin->DelectFocustCheck(pointer, SellPrice);
  if (!gf::input::PointerReleased()) return;
  Drop(p, cell, sell);
  // Has to follow Drop, which still needs the view and transform cleared here. With the view null,
  // Over no longer sends the gear home.
  Finish();
  owner.ChangeState(GearInputState::Select);
}

void MoveGearInput::Drop(glm::vec3 boardPoint, CellIndex cell, bool sell) {
  GearMgr& board = GearMgr::Instance();
  GearInputSelect::Instance->ClearMergeTip(DragingGearView->gearOutline());
  if (sell) {
    board.RemoveGear(DragingGearView);
    if (SellPrice <= 0.0) return;
    CurrencyMgr::Instance().AddCoin(SellPrice);
    ViewDistribute::GetSHowIncome(SellPrice, boardPoint, 1.0f, 1.0f);
    return;
  }
  // The gear goes back to its starting cell before the move is tried, so a refused move leaves the
  // board as it was and only the model has to slide back.
  board.BackToIndex(StartDragIndex, DragingGearView);
  if (!board.OnEndMoveGear(StartDragIndex, cell, boardPoint)) ReturnToStart();
}

// Slides from where the model is now, so it must run before Finish clears the transform.
void MoveGearInput::ReturnToStart() {
  DragingGearView->SlideModel(DragObjRectTr->position(), OriPos, SlideBackTime);
  GearMgr::Instance().SingleGearFixedRotate(StartDragIndex);
}

void MoveGearInput::Finish() {
  DragingGearView = nullptr;
  DragObj = nullptr;
  DragObjRectTr = nullptr;
  Mask = nullptr;
  GearInputSelect::Instance->ClearShadow();
}

void MoveGearInput::Over() {
  // Left in mid-drag (input blocked, battle over): the gear goes home rather than vanish.
  if (DragingGearView != nullptr) {
    GearInputSelect::Instance->ClearMergeTip(DragingGearView->gearOutline());
    GearMgr::Instance().BackToIndex(StartDragIndex, DragingGearView);
    ReturnToStart();
    Finish();
  }
  // Reached after a normal drop as well as after an interrupted drag, so the level tip and the
  // placement hints are put away either way.
  GearInputSelect::ReturnLVTip(LVTip);
  GearInputSelect::Instance->HiddenCanPlacePos();
}
