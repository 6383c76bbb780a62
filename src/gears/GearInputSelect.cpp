/*
 * Runs selecting, buying and dragging as three states of one machine and gives them the hints they
 * share. SetCurDragShadow picks the ghost model, CheckShowShadow then puts it on a cell through
 * MirageRenderCTR, and ClearShadow ends it. ShowCanPlacePos enlarges the possible targets and
 * HiddenCanPlacePos shrinks that same list again. LastPoint holds the gear last found under the
 * finger, so outlines change only when the finger reaches another gear or leaves one.
 */
#include "gears/GearInputSelect.h"

#include "animation/EaseAnimMgr.h"
#include "frame/CameraTool.h"
#include "frame/ObjectPool.h"
#include "gears/BuyGearInput.h"
#include "gears/GearInputLinks.h"
#include "gears/GearMgr.h"
#include "gears/GearModle.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/MoveGearInput.h"
#include "gears/SelectInputState.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Template.h"
#include "platform/render/TextMesh.h"
#include "rendering/MirageRenderCTR.h"

#include <string>

namespace {
constexpr const char* LVTipName = "txtNum";

int32_t CurWorld() { return GearWorldInfoMgr::Instance().CurWorldIndex(); }

void ShowOutline(BaseGearView* view, bool show) {
  if (view != nullptr && view->gearOutline() != nullptr) view->gearOutline()->SetActive(show);
}

void Show(gf::GameObject* object, bool show) {
  if (object != nullptr) object->SetActive(show);
}
}  // namespace

// Instance is cleared only while it still points here, since another object may have been entered
// later and taken it over.
GearInputSelect::~GearInputSelect() {
  if (Instance == this) Instance = nullptr;
}

// Instance is set before the machine is touched because the sub-states reach this object through
// it. Init runs on the first entry only, so the states and ghosts survive leaving and re-entering.
void GearInputSelect::Start() {
  Instance = this;
  if (!isInit) Init();
  if (CurState() != GearInputState::Select) ChangeState(GearInputState::Select);
}

void GearInputSelect::Init() {
  isInit = true;
  GetStateMachine.AddState(GearInputState::Select, std::make_unique<SelectInputState>());
  GetStateMachine.AddState(GearInputState::Buy, std::make_unique<BuyGearInput>());
  GetStateMachine.AddState(GearInputState::Drag, std::make_unique<MoveGearInput>());
  // One income ghost serves every level, as SetCurDragShadow rewrites its label. Without a model
  // both pointers stay null, and no income ghost is shown.
  if (IncomeGear == nullptr) {
    IncomeGear = GearModle(GearType::Income, 1);
    if (IncomeGear != nullptr) {
      gf::GameObject* label = IncomeGear->Find("txtNum");
      IncomeGearLV = label != nullptr ? label->GetComponent<gf::TextMesh>() : nullptr;
      IncomeGear->SetActive(false);
    }
  }
}

void GearInputSelect::Update(float mul) { GetStateMachine.Update(mul); }

void GearInputSelect::Over() {
  // The outline goes off before LastPoint is dropped, since afterwards nothing here remembers
  // which gear was lit.
  ShowOutline(LastPoint, false);
  LastPoint = nullptr;
  GetStateMachine.Over();
}

// Forgets the merge target without unlighting it, so a state that has lit an outline calls
// ClearMergeTip before changing state.
void GearInputSelect::ChangeState(GearInputState state) {
  LastPoint = nullptr;
  GetStateMachine.ChangeState(state);
}

// Ball ghosts are made once per level and kept in ShadowLog. A model that can't be made is not
// recorded, so the next request tries again.
gf::GameObject* GearInputSelect::GetLvBlueMapModle(int32_t lv) {
  if (const auto it = ShadowLog.find(lv); it != ShadowLog.end()) return it->second;
  gf::GameObject* ghost = GearModle(GearType::Ball, lv);
  if (ghost == nullptr) return nullptr;
  Show(ghost->FindChild("Ball"), false);
  ghost->SetActive(false);
  ShadowLog[lv] = ghost;
  return ghost;
}

void GearInputSelect::SetCurDragShadow(GearType gearType, int32_t lv) {
  if (gearType == GearType::Ball) {
    CurDragShadow = GetLvBlueMapModle(lv);
    return;
  }
  CurDragShadow = IncomeGear;
  if (IncomeGearLV != nullptr) IncomeGearLV->SetText(std::to_string(lv));
}

void GearInputSelect::CheckShowShadow(CellIndex index, const gf::Transform* CopyTrans) {
  MirageRenderCTR* mirage = MirageRenderCTR::Instance;
  if (mirage == nullptr || CurDragShadow == nullptr) return;
  // Clearing comes before the checks, so the ghost vanishes as soon as the finger moves onto a
  // closed or occupied cell.
  mirage->ClearAll(CurDragShadow);
  GearPosMgr& cells = GearPosMgr::Instance();
  if (!cells.ContainPos(index, CurWorld()) || GearMgr::Instance().HasView(index)) return;
  gf::Transform& ghost = CurDragShadow->transform();
  if (CopyTrans != nullptr && CopyTrans->childCount() > 0 && ghost.childCount() > 0) {
    // Only the first child takes over the dragged gear's angle; the ghost's root keeps its own
    // rotation.
    ghost.GetChild(0)->SetLocalRotation(CopyTrans->GetChild(0)->localRotation());
  }
  mirage->AddGoal(CurDragShadow, cells.Index2Pos(index), ghost.rotation());
}

// The model itself stays cached. With CurDragShadow null, CheckShowShadow does nothing until
// SetCurDragShadow is called again.
void GearInputSelect::ClearShadow() {
  if (MirageRenderCTR::Instance != nullptr && CurDragShadow != nullptr) {
    MirageRenderCTR::Instance->ClearAll(CurDragShadow);
  }
  CurDragShadow = nullptr;
}

// Collects one transform per fitting open cell: the tile of a free cell, or the gear itself where
// type and level match. The list holds raw pointers that HiddenCanPlacePos follows later, so that
// call must come while the listed objects still exist.
void GearInputSelect::ShowCanPlacePos(GearType gearType, int32_t lv) {
  ShowCanPlaceObj.clear();
  GearCellModels* tiles = GearInputLinks::Instance().cellModels;
  GearMgr& board = GearMgr::Instance();
  for (CellIndex cell : GearPosMgr::Instance().AllUnlockPosIndex(CurWorld())) {
    BaseGearView* view = board.GetView(cell);
    if (view == nullptr) {
      gf::GameObject* tile = tiles != nullptr ? tiles->CellModel(cell) : nullptr;
      if (tile != nullptr) ShowCanPlaceObj.push_back(&tile->transform());
    } else if (view->GearType() == gearType && view->LV() == lv && view->trans() != nullptr) {
      ShowCanPlaceObj.push_back(view->trans());
    }
  }
  for (gf::Transform* tr : ShowCanPlaceObj) EaseScale(tr, HintScale);
}

void GearInputSelect::HiddenCanPlacePos() {
  for (gf::Transform* tr : ShowCanPlaceObj) {
    if (tr->gameObject().activeInHierarchy()) EaseScale(tr, 1.0f);
  }
}

// Starts from the present scale, so a hint reversed halfway carries on without a jump. Going from
// 1 to 1.1, v = 0.5 gives 1.05.
void GearInputSelect::EaseScale(gf::Transform* tr, float to) {
  const float from = tr->localScale().x;
  EaseAnimMgr::Instance().Ease(
      HintTime, EaseType::OutBack,
      [tr, from, to](float v) { tr->SetLocalScale(glm::vec3(from + (to - from) * v)); }, {},
      &tr->gameObject());
}

void GearInputSelect::MergeTipShow(CellIndex OriIndex, CellIndex CurPointIndex,
                                   GearType gearType, int32_t lv, gf::GameObject* OutLine) {
  BaseGearView* view = GearMgr::Instance().GetView(CurPointIndex);
  // The finger has left the previous gear, so both outlines go off before the new cell is judged.
  if (LastPoint != nullptr && LastPoint != view) {
    ShowOutline(LastPoint, false);
    LastPoint = nullptr;
    Show(OutLine, false);
  }
  if (view == nullptr || CurPointIndex == OriIndex) {
    Show(OutLine, false);
  } else if (view != LastPoint && BaseGearView::CheckCanMerge(*view, gearType, lv)) {
    ShowOutline(view, true);
    Show(OutLine, true);
  }
  // Also kept for a gear that can't merge, so CheckCanMerge runs once on arrival and not on each
  // call while the finger rests there.
  LastPoint = view;
}

// LastPoint is a raw pointer to a view that GearMgr owns. Dropping it here keeps a later
// MergeTipShow from touching a view destroyed in between.
void GearInputSelect::ClearMergeTip(gf::GameObject* OutLine) {
  ShowOutline(LastPoint, false);
  LastPoint = nullptr;
  Show(OutLine, false);
}

glm::vec2 GearInputSelect::Pointer() { return gf::input::PointerPosition(); }

glm::vec3 GearInputSelect::BoardPoint(glm::vec2 screen) { return CameraTool::BoardPoint(screen); }

CellIndex GearInputSelect::CellAt(glm::vec3 boardPoint) {
  return GearPosMgr::Instance().GetIndex(boardPoint);
}

gf::GameObject* GearInputSelect::TakeLVTip(gf::GameObject* model, int32_t lv) {
  // Asked first so that a game without the label does not log a missing template per drag.
  if (gf::TemplateLibrary::Get().Find(std::string(GearModelPath) + "/" + LVTipName) == nullptr) {
    return nullptr;
  }
  gf::GameObject* tip = ObjectPool::Instance().Get(GearModelPath, LVTipName, &model->transform(), true);
  if (tip == nullptr) return nullptr;
  if (auto* text = tip->GetComponentInChildren<gf::TextMesh>(true)) text->SetText(std::to_string(lv));
  return tip;
}

// Takes the caller's pointer by reference and nulls it, so a second call does nothing.
void GearInputSelect::ReturnLVTip(gf::GameObject*& LVTip) {
  if (LVTip != nullptr) ObjectPool::Instance().Recycle(LVTip, true);
  LVTip = nullptr;
}
