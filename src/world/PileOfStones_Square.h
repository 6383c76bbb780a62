// The gear board's layout: one placement per cell, with the cell of each placement, and the
// conversion from a world point to the board cell under it.
#pragma once

#include "geometry/CellIndex.h"
#include "world/PileOfStones_Single.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

// Which local plane the grid lies in: the named axis is the grid's normal.
enum class PileOfStones_Plane : int32_t { X = 0, Y = 1, Z = 2 };

class PileOfStones_Square : public PileOfStones_Single {
 public:
  glm::vec3 OriPos{0.0f};  // local point of cell (0, 0)
  float GridLenght = 1.0f;
  PileOfStones_Plane plane = PileOfStones_Plane::X;
  std::vector<CellIndex> Index;  // the cell of each placement, parallel to TranDatas

  // The cell whose square contains the world point; ties round to even.
  CellIndex WorldPos2Index(glm::vec3 worldPos) const;
  // World position of the first placement of the cell, or (0, 0, 0) when it has none.
  glm::vec3 Index2Pos(CellIndex index) const;

  // Also reads "OriPos", "GridLenght", "plane" ("X", "Y" or "Z") and "Index" ([{"x", "y"}]).
  void Load(const nlohmann::json& desc) override;
};
