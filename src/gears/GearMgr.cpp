/*
 * Runs the gear board from two structures: the list that owns each live view, and the ordered cell
 * map, which a dragged gear leaves while it is still owned. Each frame the start gear's angle
 * picks one cell, and a cached breadth-first walk from there turns the gears joined to it. A drop
 * passes its checks, then changes the map and the shared records, aligns teeth and refreshes what
 * the gears know about their pieces. The map has to be updated before aligning or refreshing,
 * since both look gears up by cell. The walks share scratch lists, so one must finish before
 * another begins.
 */
#include "gears/GearMgr.h"

#include "animation/FlashAnim.h"
#include "animation/UtilScaleAnim.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "frame/SoundMgr.h"
#include "gears/BallGearView.h"
#include "gears/Constant.h"
#include "gears/GearModle.h"
#include "gears/GearPosMgr.h"
#include "animation/ViewDistribute.h"
#include "gears/GearStore.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/IncomeGearView.h"
#include "geometry/SquareTool.h"
#include "persistence/AutoSave.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Seconds a placed model takes per world unit of its way to the cell.
constexpr float kSlideSecondsPerUnit = 0.125f;
// Seconds a dropped model takes to settle on its cell.
constexpr float kDropSlideTime = 0.1f;
// Angle of a gear meshing with nothing turned yet; its neighbours take 67.5 minus theirs.
constexpr float kFreeGearAngle = 22.5f;
// The angles of two meshing gears add up to this: a gear at 22.5 puts its neighbour at 45, and the
// next one is at 22.5 again. Effect turns neighbours by opposite amounts, which leaves the sum of
// an aligned pair unchanged.
constexpr float kMeshSum = 67.5f;
// Half of the 45-degree window in which the start gear is engaged. Around the direction at 90 the
// window runs from 67.5 to 112.5.
constexpr float kHalfWindow = 22.5f;
// A bought gear lands: it starts this much larger, as if held above the board, and settles on
// its cell with a bump (OutBack dips below rest once).
constexpr float kLandScale = 1.4f;
constexpr float kLandTime = 0.35f;

bool Contains(const std::vector<CellIndex>& list, CellIndex cell) {
  return std::find(list.begin(), list.end(), cell) != list.end();
}

int32_t CurWorld() { return GearWorldInfoMgr::Instance().CurWorldIndex(); }

void Land(const BaseGearView& view) {
  gf::GameObject* model = view.Root();
  if (model == nullptr) return;
  model->transform().SetLocalScale(glm::vec3(kLandScale));
  Util::DoScaleToAnim(model, 1.0f, kLandTime, {}, EaseType::OutBack);
}

}  // namespace

// ---- Life cycle --------------------------------------------------------------------------------

void GearMgr::SetUp() {
  StartGear = ObjectPool::Instance().Get(GearModelPath, "GearStart", false);
  StartGearRotateTr = nullptr;
  if (StartGear != nullptr) {
    if (gf::GameObject* turning = StartGear->Find("GearStart")) {
      StartGearRotateTr = &turning->transform();
    }
    StartGear->transform().SetPosition(GearPosMgr::Instance().Index2Pos(GearPosMgr::Instance().Center()));
  }
  GearAngle = InitAngle;
  LogDragIndex = Constant::InvalidGeatIndex;
  // Gears are built without alignment or refresh, so the two calls below do both once for the full
  // board instead of once per gear.
  BuildView(GearWorldInfoMgr::Instance().GetCurWorldInfo());
  AllSetRotate();
  CallRefreshAllMes();
}

// Uses creatGearView, not CreatGearView: the records are already in the world's list, and adding
// them again would change the list being looped over. Each model starts at its own cell, so its
// slide has zero length.
void GearMgr::BuildView(GearWorldInfo& gearworldinfo) {
  maxLevel = 0;
  for (const auto& info : gearworldinfo.gearInfos) {
    if (HasView(info->PosIndex)) continue;  // a second saved gear on one cell
    creatGearView(info, info->PosIndex, GearPosMgr::Instance().Index2Pos(info->PosIndex), false);
  }
}

void GearMgr::SetOff() {
  // Also a gear that is being dragged: it is off the board but its model is ours.
  for (auto& view : views_) view->Clear();
  views_.clear();
  pos.clear();
  // turned_ holds plain pointers to the views just destroyed, so the list must be rebuilt before
  // its next use.
  turnedKept_ = false;
  ballViews_.clear();
  LogDragIndex = Constant::InvalidGeatIndex;
  if (StartGear != nullptr) ObjectPool::Instance().Recycle(StartGear, false);
  StartGear = nullptr;
  StartGearRotateTr = nullptr;
}

void GearMgr::Update() {
  const float dt = gf::time::DeltaTime();
  const float d = Constant::GearCenterRotateSpeed * dt;
  // A tick for each tooth the start gear turns past, so the sound keeps the machine's pace.
  constexpr float kTickAngle = 20.0f;
  // Compares the 20-degree step before and after this frame: 59 to 61 passes from step 2 to step 3
  // and ticks. A frame that crosses several steps still plays one sound. As 360 is 18 whole steps,
  // the wrap below neither adds nor loses a tick.
  if (std::floor((GearAngle + d) / kTickAngle) != std::floor(GearAngle / kTickAngle)) {
    SoundMgr::PlaySound(gf::audio::Sound::Tick, 1.0f, 0.35f);
  }
  GearAngle += d;
  if (StartGearRotateTr != nullptr) {
    StartGearRotateTr->SetLocalEulerAngles(glm::vec3(0.0f, GearAngle, 0.0f));
  }
  if (GearAngle >= 360.0f) GearAngle -= 360.0f;
  bool inEffect = false;
  const CellIndex driven = GetRotatePos(inEffect);
  // The HasView test is required, because FindTurned stores the view of the driven cell without
  // checking it for null.
  if (inEffect && HasView(driven)) Effect(driven, d);
  for (auto& [cell, view] : pos) view->UpdateSlide(dt);
}

// ---- Queries -----------------------------------------------------------------------------------

BaseGearView* GearMgr::GetView(CellIndex index) const {
  for (const auto& [cell, view] : pos) {
    if (cell == index) return view;
  }
  return nullptr;
}

// The result is a reused list that the next call overwrites. The cast relies on creatGearView
// making a BallGearView for each record of type Ball.
const std::vector<BallGearView*>& GearMgr::GetAllBallGearView() {
  ballViews_.clear();
  for (const auto& [cell, view] : pos) {
    if (view->GearType() == GearType::Ball) ballViews_.push_back(static_cast<BallGearView*>(view));
  }
  return ballViews_;
}

// Takes the first free cell in the order of the unlocked list. On failure EmptyPos is (0, 0), so
// callers must go by the return value.
bool GearMgr::HasEmptyPos(CellIndex& EmptyPos) {
  for (CellIndex cell : GearPosMgr::Instance().AllUnlockPosIndex(CurWorld())) {
    if (!HasView(cell)) {
      EmptyPos = cell;
      return true;
    }
  }
  EmptyPos = CellIndex{0, 0};
  return false;
}

bool GearMgr::isNearToCenter(CellIndex cell) const {
  const CellIndex c = GearPosMgr::Instance().Center();
  // Side-step distance below 2 accepts the centre cell and its four side neighbours; a diagonal
  // neighbour is at distance 2 and fails.
  return std::abs(cell.x - c.x) + std::abs(cell.y - c.y) < 2;
}

bool GearMgr::isNearToCenter(const std::vector<CellIndex>& OnePiece) const {
  return std::any_of(OnePiece.begin(), OnePiece.end(),
                     [this](CellIndex cell) { return isNearToCenter(cell); });
}

bool GearMgr::CurIsLinkWithRotate(CellIndex cell) const {
  bool inEffect = false;
  const CellIndex driven = GetRotatePos(inEffect);
  return inEffect && driven == cell;
}

// The returned cell is filled in even when the start gear is not engaged, so it means nothing
// without InEffect. Only geometry is used; the cell may be empty.
CellIndex GearMgr::GetRotatePos(bool& InEffect) const {
  InEffect = CenterEffectAngle() <= step;
  const CellIndex c = GearPosMgr::Instance().Center();
  const CellIndex dir = StartGearEffectDir(GearAngle);
  return CellIndex{c.x + dir.x, c.y + dir.y};
}

// At GearAngle 90 this is 112.5 mod 90 = 22.5, the middle of the window. At the initial 45 it is
// 67.5, above step, so nothing is driven until the start gear has turned another 22.5 degrees.
float GearMgr::CenterEffectAngle() const {
  float a = GearAngle + kHalfWindow;
  if (a <= 0.0f) a += 360.0f;
  return std::fmod(a, 90.0f);
}

CellIndex GearMgr::StartGearEffectDir(float angle) {
  // The second fmod brings negative angles into range: -30 becomes 330, which is nearest to 360
  // and so gives the same arm as 0.
  const float a = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  // The arm directions by the angle they point at; 360 is 0 again.
  static constexpr float kAngles[] = {0.0f, 90.0f, 180.0f, 270.0f, 360.0f};
  static constexpr CellIndex kOffsets[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  size_t nearest = 0;
  for (size_t i = 1; i < std::size(kAngles); ++i) {
    // The strict comparison lets the earlier entry win a tie, so 45 counts as 0.
    if (std::fabs(a - kAngles[i]) < std::fabs(a - kAngles[nearest])) nearest = i;
  }
  return kOffsets[nearest];
}

// ---- Board changes -----------------------------------------------------------------------------

BaseGearView* GearMgr::creatGearView(std::shared_ptr<GearInfo> gearInfo, CellIndex CreatPos,
                                     glm::vec3 CreatWorldModlePos, bool NeedFixed) {
  // The level and cell are written before the record is moved into the view, after which gearInfo
  // is empty here.
  CheckMaxLV(*gearInfo);
  gearInfo->SetNewPosIndex(CreatPos);
  std::unique_ptr<BaseGearView> made;
  if (gearInfo->GearType == GearType::Ball) {
    made = std::make_unique<BallGearView>(0.0f, std::move(gearInfo));
  } else {
    made = std::make_unique<IncomeGearView>(0.0f, std::move(gearInfo));
  }
  BaseGearView* view = made.get();
  views_.push_back(std::move(made));
  view->InitModel();
  const glm::vec3 target = GearPosMgr::Instance().Index2Pos(CreatPos);
  view->SlideModel(CreatWorldModlePos, target,
                   glm::distance(CreatWorldModlePos, target) * kSlideSecondsPerUnit);
  // The map entry must exist before SingleGearFixedRotate, which finds the gear by its cell. That
  // call also refreshes the pieces; with NeedFixed false the caller has to do both.
  SetPos(CreatPos, view);
  if (NeedFixed) SingleGearFixedRotate(CreatPos);
  return view;
}

BaseGearView* GearMgr::CreatGearView(std::shared_ptr<GearInfo> gearInfo, CellIndex CreatPos,
                                     glm::vec3 CreatWorldModlePos) {
  if (HasView(CreatPos)) {
    gf::log::Error("GearMgr: cell {0} already holds a gear; no gear created", CreatPos);
    return nullptr;
  }
  // The record is passed as a copy of the shared pointer, because it is still needed for the
  // world's list on the next line.
  BaseGearView* view = creatGearView(gearInfo, CreatPos, CreatWorldModlePos, true);
  GearWorldInfoMgr::Instance().CurWorldAddGear(std::move(gearInfo));
  return view;
}

// Each refusal comes before any change to the board or the store, so false means that nothing was
// placed or bought. A drop on a gear it can merge with raises that gear and adds no record; a drop
// on any other gear is refused, not swapped.
bool GearMgr::OnEndDrag(int32_t DragIndex, CellIndex index, glm::vec3 WorldPos) {
  if (gearStore_ == nullptr) {
    gf::log::Error("GearMgr: no gear store; the drop on {0} is refused", index);
    return false;
  }
  std::shared_ptr<GearInfo> item = gearStore_->GetStoneGear(DragIndex);
  if (item == nullptr) return false;
  const double price = gearStore_->GetStonePrice(DragIndex);
  if (!GearPosMgr::Instance().ContainPos(index, CurWorld())) return false;
  if (BaseGearView* there = GetView(index)) {
    if (!BaseGearView::CheckCanMerge(*there, item->GearType, item->LV)) return false;
    Upgrade(index);
    // Upgrade does not refresh the pieces itself. The placing branch below gets its refresh from
    // SingleGearFixedRotate.
    CallRefreshAllMes();
    gearStore_->BuyGear(DragIndex, price);
    return true;
  }
  Land(*creatGearView(item, index, WorldPos, true));
  // The record goes in before the purchase is announced: the store's listeners read the prices,
  // and the first gear's free price holds only while the board is empty.
  GearWorldInfoMgr::Instance().CurWorldAddGear(item);
  gearStore_->BuyGear(DragIndex, price);
  return true;
}

// The dragged gear has to be back in the map under DragStartIndex, which BackToIndex does;
// otherwise the lookup fails and the move is refused. An occupied target merges if it can and
// swaps if not.
bool GearMgr::OnEndMoveGear(CellIndex DragStartIndex, CellIndex DragEndIndex, glm::vec3 WorldPos) {
  if (DragStartIndex == DragEndIndex) return false;
  if (!GearPosMgr::Instance().ContainPos(DragEndIndex, CurWorld())) return false;
  BaseGearView* dragged = GetView(DragStartIndex);
  if (dragged == nullptr) {
    gf::log::Error("GearMgr: no gear on {0} to move", DragStartIndex);
    return false;
  }
  if (BaseGearView* there = GetView(DragEndIndex)) {
    if (BaseGearView::CheckCanMerge(*there, *dragged)) {
      Merge(DragStartIndex, DragEndIndex);
    } else {
      SwitchGearView(DragStartIndex, DragEndIndex, WorldPos);
    }
  } else {
    MoveGearView(DragStartIndex, DragEndIndex, WorldPos);
  }
  return true;
}

void GearMgr::Merge(CellIndex From, CellIndex To) {
  Upgrade(To);
  RemoveGear(From);
  CallRefreshAllMes();
}

// To must hold a gear, as the view is used without a null check. The level is changed in the
// shared record, so the highest level and the save both have to come after view->Upgrade().
void GearMgr::Upgrade(CellIndex To) {
  BaseGearView* view = GetView(To);
  view->Upgrade();
  CheckMaxLV(*view->GearInfo());
  GearWorldInfoMgr::Instance().SaveCurWorld();
  if (gf::GameObject* model = view->Root()) {
    model->transform().SetLocalScale(glm::vec3(0.0f));
    Util::DoScaleToAnim(model, 1.0f, 0.5f, {}, EaseType::OutBackPlus);
    gf::GameObject* wheel = model->Find("gear-wheel");
    if (auto* flash = wheel != nullptr ? wheel->GetComponent<FlashAnim>() : nullptr) flash->Play();
  }
  // Merging on the board or from the store: the same burst.
  ViewDistribute::ShowMergeFX(GearPosMgr::Instance().Index2Pos(To));
  Send::SendMsg(SendType::Merge, MsgArgs{view});
}

void GearMgr::RemoveGear(CellIndex From) {
  BaseGearView* view = GetView(From);
  if (view == nullptr) return;
  // The entry goes before the view is destroyed, so neither the map nor the cached turn list can
  // lead to a freed gear.
  ErasePos(From);
  DestroyView(view);
  GearWorldInfoMgr::Instance().RemoveGear(From);
  WhenRemoveCheckNeedAllRefreshRotate(From);
}

void GearMgr::SwitchGearView(CellIndex From, CellIndex To, glm::vec3 CurDragPos) {
  BaseGearView* dragged = GetView(From);
  BaseGearView* other = GetView(To);
  other->MoveTo(From);
  dragged->MoveTo(To);
  const glm::vec3 toPos = GearPosMgr::Instance().Index2Pos(To);
  const glm::vec3 fromPos = GearPosMgr::Instance().Index2Pos(From);
  dragged->SlideModel(CurDragPos, toPos, kDropSlideTime);
  other->SlideModel(toPos, fromPos, glm::distance(toPos, fromPos) * kSlideSecondsPerUnit);
  // Both entries are overwritten in place before either gear is aligned; aligning earlier would
  // read the wrong gear on one of the two cells.
  SetPos(From, other);
  SetPos(To, dragged);
  SingleGearFixedRotate(To);
  SingleGearFixedRotate(From);
  GearWorldInfoMgr::Instance().SaveCurWorld();
}

void GearMgr::MoveGearView(CellIndex From, CellIndex To, glm::vec3 CurDragPos) {
  BaseGearView* view = GetView(From);
  view->MoveTo(To);
  view->SlideModel(CurDragPos, GearPosMgr::Instance().Index2Pos(To), kDropSlideTime);
  // Erasing and adding again moves the gear to the end of the board order, whereas a swap leaves
  // the order of the cells as it was.
  ErasePos(From);
  SetPos(To, view);
  SingleGearFixedRotate(To);
  GearWorldInfoMgr::Instance().SaveCurWorld();
  WhenRemoveCheckNeedAllRefreshRotate(From);
}

// The view stays in views_ and its record keeps the old cell; only the map entry goes. The rest of
// the board then turns and forms pieces as if the gear were absent.
void GearMgr::RemoveIndexWhenDrag(CellIndex From) {
  if (BaseGearView* view = GetView(From)) view->StopSlide();
  ErasePos(From);
  LogDragIndex = From;
  CallRefreshAllMes();
  WhenRemoveCheckNeedAllRefreshRotate(From);
}

void GearMgr::BackToIndex(CellIndex From, BaseGearView* view) {
  SetPos(From, view);
  CallRefreshAllMes();
  LogDragIndex = Constant::InvalidGeatIndex;
}

void GearMgr::RemoveGear(BaseGearView* CurDragView) {
  // The cell is copied first because DestroyView frees the view. The map entry is erased only if
  // it is this very view, so another gear on that cell would stay.
  const CellIndex cell = CurDragView->index();
  if (GetView(cell) == CurDragView) ErasePos(cell);
  DestroyView(CurDragView);
  GearWorldInfoMgr::Instance().RemoveGear(cell);
  LogDragIndex = Constant::InvalidGeatIndex;
  AutoSave::Instance().CommitSoon("sale");
}

void GearMgr::CheckMaxLV(const GearInfo& gearInfo) {
  if (gearInfo.GearType == GearType::Ball) maxLevel = std::max(maxLevel, gearInfo.LV);
}

// Losing a gear that is not being driven leaves the other angles alone. If the driven one goes,
// the pieces around the centre are set again from the free angle.
void GearMgr::WhenRemoveCheckNeedAllRefreshRotate(CellIndex From) {
  if (CurIsLinkWithRotate(From)) AllSetRotate();
}

// ---- Turning and alignment ---------------------------------------------------------------------

void GearMgr::Effect(CellIndex driven, float RotateRate) {
  if (!turnedKept_ || turnedFrom_ != driven) FindTurned(driven);
  for (const Turned& t : turned_) t.view->BeRotate(t.against ? -RotateRate : RotateRate);
}

void GearMgr::FindTurned(CellIndex driven) {
  turned_.clear();
  hasEffect_.clear();
  wave_.assign(1, driven);
  bool against = false;
  while (!wave_.empty()) {
    // Flips once per wave, so the driven gear turns by -RotateRate, its neighbours by +RotateRate
    // and theirs by -RotateRate again.
    against = !against;
    for (CellIndex cell : wave_) turned_.push_back({GetView(cell), against});
    // The current wave is marked as reached before its neighbours are collected; otherwise the
    // walk would step back and never end.
    hasEffect_.insert(hasEffect_.end(), wave_.begin(), wave_.end());
    nextWave_.clear();
    GetEffectAound_AndHasView(nextWave_);
    std::swap(wave_, nextWave_);
  }
  turnedFrom_ = driven;
  turnedKept_ = true;
}

void GearMgr::GetEffectAound_AndHasView(std::vector<CellIndex>& next) const {
  for (CellIndex cell : wave_) {
    for (CellIndex n : SquareTool::GetCross(cell)) {
      if (HasView(n) && !Contains(next, n) && !Contains(hasEffect_, n)) next.push_back(n);
    }
  }
}

void GearMgr::FixedRotate() {
  while (!wave_.empty()) {
    for (CellIndex cell : wave_) {
      const BaseGearView* meshed = nullptr;
      // Looks for a gear already aligned next to this one. The first cell of a walk from
      // AllSetRotate() finds none and takes the free angle.
      for (CellIndex done : hasEffect_) {
        if (SquareTool::GetDistance(done, cell) == 1 && (meshed = GetView(done)) != nullptr) break;
      }
      GetView(cell)->SetCurRotate(meshed ? FindNearFixedRotateValue(meshed->CurRotate())
                                         : kFreeGearAngle);
    }
    hasEffect_.insert(hasEffect_.end(), wave_.begin(), wave_.end());
    nextWave_.clear();
    GetEffectAound_AndHasView(nextWave_);
    std::swap(wave_, nextWave_);
  }
}

void GearMgr::AllSetRotate() {
  hasEffect_.clear();
  for (CellIndex n : SquareTool::GetCross(GearPosMgr::Instance().Center())) {
    // hasEffect_ is kept across the four sides, so a piece that touches the centre on two sides is
    // aligned once, from the first side.
    if (!HasView(n) || Contains(hasEffect_, n)) continue;
    wave_.assign(1, n);
    FixedRotate();
  }
}

// Keeps the angle StartIndex already has and fits the rest of its piece to it: a start at -45
// gives its neighbours 112.5 and the next ring -45.
void GearMgr::AllSetRotate(CellIndex StartIndex) {
  hasEffect_.assign(1, StartIndex);
  wave_.assign(1, StartIndex);
  nextWave_.clear();
  GetEffectAound_AndHasView(nextWave_);
  std::swap(wave_, nextWave_);
  FixedRotate();
}

void GearMgr::SingleGearFixedRotate(CellIndex CurAt) {
  BaseGearView* view = GetView(CurAt);
  if (view == nullptr) {
    gf::log::Error("GearMgr: no gear on {0} to align", CurAt);
  } else if (CurIsLinkWithRotate(CurAt)) {
    // Places the gear where the engaged start gear would have turned it: at GearAngle 90 this is
    // -(22.5 + 22.5) = -45, and each further degree of the start gear takes one off.
    view->SetCurRotate(-(CenterEffectAngle() + kHalfWindow));
    AllSetRotate(CurAt);
  } else if (isNearToCenter(CurAt)) {
    view->SetCurRotate(kFreeGearAngle);
    AllSetRotate(CurAt);
  } else {
    // Away from the centre only this gear is turned, to fit the first occupied neighbour found;
    // the gears around it keep their angles.
    const BaseGearView* meshed = nullptr;
    for (CellIndex n : SquareTool::GetCross(CurAt)) {
      if ((meshed = GetView(n)) != nullptr) break;
    }
    view->SetCurRotate(meshed ? kMeshSum - meshed->CurRotate() : kFreeGearAngle);
  }
  CallRefreshAllMes();
}

// ---- Pieces ------------------------------------------------------------------------------------

void GearMgr::GetLinkPiece(CellIndex cell, std::vector<CellIndex>& piece) const {
  piece.assign(1, cell);
  // The list doubles as the queue and grows while it is read, so it is walked by index; push_back
  // could invalidate an iterator.
  for (size_t i = 0; i < piece.size(); ++i) {
    for (CellIndex n : SquareTool::GetCross(piece[i])) {
      if (HasView(n) && !Contains(piece, n)) piece.push_back(n);
    }
  }
}

const std::vector<std::vector<CellIndex>>& GearMgr::GetOnePieceGroup() {
  remaining_.clear();
  for (const auto& [cell, view] : pos) remaining_.push_back(cell);
  pieces_.clear();
  while (!remaining_.empty()) {
    pieces_.emplace_back();
    GetLinkPiece(remaining_.front(), pieces_.back());
    const auto& piece = pieces_.back();
    // The piece contains the cell it was started from, so each pass removes at least one cell and
    // the loop ends.
    std::erase_if(remaining_, [&piece](CellIndex c) { return Contains(piece, c); });
  }
  return pieces_;
}

void GearMgr::CallRefreshAllMes() {
  for (const auto& piece : GetOnePieceGroup()) {
    const bool HasLinkCenter = isNearToCenter(piece);
    // The loop runs over the reused pieces_ list, so a gear's refresh must not lead to another
    // GetOnePieceGroup call.
    for (CellIndex cell : piece) GetView(cell)->DoRefreshAtGearsChange(piece, HasLinkCenter);
  }
}

// ---- The board map -----------------------------------------------------------------------------

void GearMgr::SetPos(CellIndex cell, BaseGearView* view) {
  turnedKept_ = false;
  for (auto& entry : pos) {
    if (entry.first == cell) {
      entry.second = view;
      return;
    }
  }
  pos.emplace_back(cell, view);
}

void GearMgr::ErasePos(CellIndex cell) {
  turnedKept_ = false;
  std::erase_if(pos, [cell](const auto& entry) { return entry.first == cell; });
}

// Clear runs while the view still exists; the erase then frees it, and the caller's pointer is no
// longer valid.
void GearMgr::DestroyView(BaseGearView* view) {
  view->Clear();
  std::erase_if(views_, [view](const auto& owned) { return owned.get() == view; });
}
