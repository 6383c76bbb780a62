// A set of hexagonal cells placed in the world through the component's transform, with the
// neighbourhood queries over its own cells and the fill from its rectangular extent.
#pragma once

#include "geometry/HexagonTool.h"
#include "geometry/LatticeArea.h"

#include <vector>

class HexagonalArea final : public LatticeArea<HexagonTool> {
 public:
  // The area's cells, in Lattices order, at most Radius steps from center.
  std::vector<CellIndex> GetAround(CellIndex center, int32_t Radius) const;
  // The area's cells, in Lattices order, exactly Radius steps from center.
  std::vector<CellIndex> GetRing(CellIndex center, int32_t Radius) const;
  // Refills Lattices with (0, 0) and every ring of cells whose centre lies within range.
  void ReSetLattices_2Dict();
};
