// Colour indexes painted onto cells of a SquareArea: Colors[i] is the colour of Lattices[i].
#pragma once

#include "geometry/CellIndex.h"
#include "geometry/SquareArea.h"
#include "platform/Component.h"

#include <cstdint>
#include <vector>

class SquareArtBoard final : public gf::Component {
 public:
  SquareArea* squareArea = nullptr;
  std::vector<CellIndex> Lattices;
  std::vector<int32_t> Colors;  // parallel to Lattices

  // Paints the cell, or repaints it when already present.
  void AddLattice(CellIndex index, int32_t ColorIndex);
  // Removes the cell and its colour; ColorIndex is not consulted.
  void RemoveLattice(CellIndex index, int32_t ColorIndex);
};
