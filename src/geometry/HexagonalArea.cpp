/*
 * Answers neighbourhood queries by filtering the area's own cells by step distance, and refills
 * those cells ring by ring around (0, 0).
 */
#include "geometry/HexagonalArea.h"

namespace {

template <class Keep>
std::vector<CellIndex> Filter(const std::vector<CellIndex>& cells, Keep keep) {
  std::vector<CellIndex> out;
  for (CellIndex c : cells) {
    if (keep(c)) out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<CellIndex> HexagonalArea::GetAround(CellIndex center, int32_t Radius) const {
  return Filter(Lattices,
                [&](CellIndex c) { return HexagonTool::GetDistance(center, c) <= Radius; });
}

std::vector<CellIndex> HexagonalArea::GetRing(CellIndex center, int32_t Radius) const {
  return Filter(Lattices,
                [&](CellIndex c) { return HexagonTool::GetDistance(center, c) == Radius; });
}

void HexagonalArea::ReSetLattices_2Dict() {
  ClearAll();
  AddLattice({0, 0});
  // An extent without width or depth leaves just the cell (0, 0).
  if (range.x <= 0.0f || range.y <= 0.0f) return;
  for (int32_t radius = 1;; ++radius) {
    bool added = false;
    for (CellIndex cell : HexagonTool::GetRing({0, 0}, radius)) {
      if (InEdge(GetPos(cell))) {
        AddLattice(cell);
        added = true;
      }
    }
    // The first ring that adds no cell ends the fill. This needs a non-zero GridLenght, since
    // otherwise every centre would coincide and no ring would fall outside range.
    if (!added) return;
  }
}
