// The live gear board of the current world. It turns the fixed start gear, drives the piece of
// gears the start gear faces (alternating direction gear by gear), keeps the teeth of meshing
// gears interleaved, tells every gear which piece it belongs to and whether that piece reaches
// the start gear, and carries out placing, buying, moving, swapping, merging and removing gears,
// saving the world after each change.
//
// Angles are degrees. A piece is a maximal set of occupied cells joined through side
// neighbours; it is linked when one of its cells is a side neighbour of the start cell.
#pragma once

#include "frame/Singleton.h"
#include "gears/BaseGearView.h"
#include "gears/GearInfo.h"
#include "geometry/CellIndex.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BallGearView;
class GearStore;
class GearWorldInfo;

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

class GearMgr : public Singleton<GearMgr> {
 public:
  static constexpr float InitAngle = 45.0f;
  static constexpr float step = 45.0f;

  // Life cycle (the playing state).
  void SetUp();
  void SetOff();
  // The per-frame step: turns the start gear and the piece it drives.
  void Update();
  void BuildView(GearWorldInfo& gearworldinfo);

  // The store whose offers OnEndDrag places; the store sets itself.
  void SetGearStore(GearStore* store) { gearStore_ = store; }

  // Queries.
  bool HasView(CellIndex index) const { return GetView(index) != nullptr; }
  BaseGearView* GetView(CellIndex index) const;
  int32_t GearNum() const { return static_cast<int32_t>(pos.size()); }
  // Board order (the order gears arrived on their cells).
  const std::vector<BallGearView*>& GetAllBallGearView();
  bool HasEmptyPos(CellIndex& EmptyPos);
  bool isNearToCenter(CellIndex cell) const;
  bool isNearToCenter(const std::vector<CellIndex>& OnePiece) const;
  // The start gear is engaged now and drives exactly this cell.
  bool CurIsLinkWithRotate(CellIndex cell) const;
  // The cell the start gear faces; InEffect tells whether it is engaged.
  CellIndex GetRotatePos(bool& InEffect) const;
  // (GearAngle + 22.5) mod 90: the start gear is engaged while this is at most 45.
  float CenterEffectAngle() const;
  static CellIndex StartGearEffectDir(float angle);
  static float FindNearFixedRotateValue(float GoalRotate) { return 67.5f - GoalRotate; }
  int32_t MaxLevel() const { return maxLevel; }
  float GetGearAngle() const { return GearAngle; }
  CellIndex GetLogDragIndex() const { return LogDragIndex; }

  // Board changes.
  bool OnEndDrag(int32_t DragIndex, CellIndex index, glm::vec3 WorldPos);
  bool OnEndMoveGear(CellIndex DragStartIndex, CellIndex DragEndIndex, glm::vec3 WorldPos);
  void RemoveIndexWhenDrag(CellIndex From);
  void BackToIndex(CellIndex From, BaseGearView* view);
  // Sells the dragged gear; view is gone afterwards.
  void RemoveGear(BaseGearView* CurDragView);
  BaseGearView* CreatGearView(std::shared_ptr<GearInfo> gearInfo, CellIndex CreatPos,
                              glm::vec3 CreatWorldModlePos);
  void CheckMaxLV(const GearInfo& gearInfo);
  void WhenRemoveCheckNeedAllRefreshRotate(CellIndex From);

  // Tooth alignment.
  void AllSetRotate();
  void AllSetRotate(CellIndex StartIndex);
  void SingleGearFixedRotate(CellIndex CurAt);

  // Pieces: recomputed on every board change.
  const std::vector<std::vector<CellIndex>>& GetOnePieceGroup();
  void CallRefreshAllMes();

  gf::GameObject* StartGear = nullptr;
  gf::Transform* StartGearRotateTr = nullptr;  // the child "GearStart", the part that turns

 private:
  BaseGearView* creatGearView(std::shared_ptr<GearInfo> gearInfo, CellIndex CreatPos,
                              glm::vec3 CreatWorldModlePos, bool NeedFixed);
  void Merge(CellIndex From, CellIndex To);
  void Upgrade(CellIndex To);
  void RemoveGear(CellIndex From);
  void SwitchGearView(CellIndex From, CellIndex To, glm::vec3 CurDragPos);
  void MoveGearView(CellIndex From, CellIndex To, glm::vec3 CurDragPos);

  void Effect(CellIndex driven, float RotateRate);
  // The gears a turn from driven reaches, wave by wave, into turned_.
  void FindTurned(CellIndex driven);
  // Alignment walk from the cells in wave_, after the cells already in hasEffect_.
  void FixedRotate();
  // Occupied side neighbours of wave_ not yet in next or in hasEffect_, into next.
  void GetEffectAound_AndHasView(std::vector<CellIndex>& next) const;
  void GetLinkPiece(CellIndex cell, std::vector<CellIndex>& piece) const;

  void SetPos(CellIndex cell, BaseGearView* view);
  void ErasePos(CellIndex cell);
  void DestroyView(BaseGearView* view);

  float GearAngle = InitAngle;  // the start gear's angle, in [0, 360)
  int32_t maxLevel = 0;  // highest ball gear level since set-up; never falls
  // Cell → view in arrival order. A dragged gear is out of it until dropped.
  std::vector<std::pair<CellIndex, BaseGearView*>> pos;
  CellIndex LogDragIndex{-1, 0};
  std::vector<std::unique_ptr<BaseGearView>> views_;  // every live view, on the board or dragged
  GearStore* gearStore_ = nullptr;

  // Scratch lists, reused so that the per-frame step allocates nothing once warm.
  std::vector<CellIndex> wave_;
  std::vector<CellIndex> nextWave_;
  std::vector<CellIndex> hasEffect_;
  std::vector<CellIndex> remaining_;
  std::vector<std::vector<CellIndex>> pieces_;
  std::vector<BallGearView*> ballViews_;
  // Each gear that the start gear's turn reaches, in the order the turn reaches them, and whether
  // it turns against the start gear. Kept until a gear lands on or leaves a cell.
  struct Turned {
    BaseGearView* view;
    bool against;
  };
  std::vector<Turned> turned_;
  CellIndex turnedFrom_;
  bool turnedKept_ = false;
};
