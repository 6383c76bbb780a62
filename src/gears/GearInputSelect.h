// The board's input while the game is in its normal playing input mode: a press on a store
// slot buys (BuyGearInput), a press on a board gear drags it (MoveGearInput), a press on empty
// board scrolls the camera or, released within ClickRadius, clicks (SelectInputState). While a
// gear is dragged it shows the placement hints: a ghost on the free cell under the finger,
// enlarged tiles and twins where the gear may go, and outlines on the gear it would merge with.
//
// The sub-states reach it through Instance (the last one entered).
#pragma once

#include "frame/BaseState.h"
#include "frame/StateMachine.h"
#include "gears/GearInputState.h"
#include "gears/GearType.h"
#include "geometry/CellIndex.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <vector>

class BaseGearView;

namespace gf {
class GameObject;
class TextMesh;
class Transform;
}  // namespace gf

class GearInputSelect : public BaseState {
 public:
  static constexpr float HintScale = 1.1f;
  static constexpr float HintTime = 0.2f;  // seconds

  static inline GearInputSelect* Instance = nullptr;

  ~GearInputSelect() override;

  void Start() override;
  void Update(float mul) override;
  void Over() override;

  // Registers the three sub-states and makes the income gear's ghost.
  void Init();
  void ChangeState(GearInputState state);
  GearInputState CurState() const { return GetStateMachine.CurState(); }

  // Ghosts.
  gf::GameObject* GetLvBlueMapModle(int32_t lv);
  void SetCurDragShadow(GearType gearType, int32_t lv);
  // The ghost on index when it is an open free cell, turned like CopyTrans's turning part.
  void CheckShowShadow(CellIndex index, const gf::Transform* CopyTrans);
  void ClearShadow();

  // Placement hints.
  void ShowCanPlacePos(GearType gearType, int32_t lv);
  void HiddenCanPlacePos();
  void MergeTipShow(CellIndex OriIndex, CellIndex CurPointIndex, GearType gearType, int32_t lv,
                    gf::GameObject* OutLine);
  // Unlights the merge target before the board changes under it.
  void ClearMergeTip(gf::GameObject* OutLine);

  // The pointer, its board point and the cell of a board point.
  static glm::vec2 Pointer();
  static glm::vec3 BoardPoint(glm::vec2 screen);
  static CellIndex CellAt(glm::vec3 boardPoint);
  // The pooled level label of a dragged ball gear, under model; nullptr when the game has none.
  static gf::GameObject* TakeLVTip(gf::GameObject* model, int32_t lv);
  static void ReturnLVTip(gf::GameObject*& LVTip);

  StateMachine<GearInputState> GetStateMachine;
  bool isInit = false;
  std::map<int32_t, gf::GameObject*> ShadowLog;
  gf::GameObject* IncomeGear = nullptr;
  gf::TextMesh* IncomeGearLV = nullptr;
  gf::GameObject* CurDragShadow = nullptr;
  std::vector<gf::Transform*> ShowCanPlaceObj;
  BaseGearView* LastPoint = nullptr;

 private:
  static void EaseScale(gf::Transform* tr, float to);
};
