// The world model around the board for the current world: built from the model of its world
// type when play starts, it shows the decoration of every open cell and carries the area locks.
// Given back to the pool when play stops.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "gears/Constant.h"
#include "gears/GearInputLinks.h"
#include "geometry/CellIndex.h"
#include "platform/Routine.h"
#include "world/UnlockAreaCtr.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace gf {
class GameObject;
}

class SceneMgr : public Singleton<SceneMgr>, public GearCellModels {
 public:
  // The pool folder of the world models.
  static constexpr const char* ModelFolder = "SceneModule";
  // One world model per world type.
  static constexpr int32_t HasWorldModleNum = Constant::MaxWorldModleType;

  // "Scene_01" for worlds 0, 3, 6, 9; "Scene_02" for 1, 4, 7, 10; "Scene_03" for 2, 5, 8.
  static std::string ModelName(int32_t worldIndex);

  void Init() {}
  void SetUp();
  void SetOff();
  // Only the decorations of the current world's open cells are shown.
  void Refresh();
  // The waiting lock's price pulse.
  void Update();
  void InitMsg();
  void ClearMsg();
  void OnAreaUnlock(const MsgArgs& args);

  gf::GameObject* CellModel(CellIndex cell) override;

  gf::GameObject* SceneObj = nullptr;
  UnlockAreaCtr unlockAreaCtr;
  std::unordered_map<CellIndex, gf::GameObject*> Modle;

 private:
  gf::RoutineHandle tipCall_;  // the pending unlock tip; dropped when play stops
};
