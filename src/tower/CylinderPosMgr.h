// Where every cylinder of the tower stands. The authored ball-area layout of each world type
// gives the first positions, layer by layer down the tower; orders past it repeat the last two
// authored layers further down, one world unit per layer, so the tower can grow without end.
// Positions are read once per world type and run.
#pragma once

#include "frame/Singleton.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class PileOfStones;

class CylinderPosMgr : public Singleton<CylinderPosMgr> {
 public:
  // Props stand this far in front of their cylinder.
  static constexpr float PropFrontOffset = 0.7f;

  // Reads the current world type's layout ("BallModule/BallAreaW{type + 1}") the first time.
  void SetUp();
  void InitMsg() {}
  void ClearMsg() {}
  void SetOff() {}

  glm::vec3 GetPos(int32_t order);
  glm::vec3 GetPos(int32_t order, int32_t WorldIndex);
  glm::vec3 GetPropPos(int32_t order);
  glm::vec3 GetPropPos(int32_t order, int32_t WorldIndex);
  // The height of the current world's lowest built cylinder; nothing while none is built.
  std::optional<float> LowestCylinderY();

  std::map<int32_t, PileOfStones*> pileOfStones_Hexagons;
  std::map<int32_t, std::vector<glm::vec3>> UnlockOrders;
};
