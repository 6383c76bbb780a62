/*
 * Keeps painted cells as two vectors in step: a linear search finds a cell's position in Lattices,
 * and the same position serves Colors.
 */
#include "geometry/SquareArtBoard.h"

#include <algorithm>

void SquareArtBoard::AddLattice(CellIndex index, int32_t ColorIndex) {
  const auto it = std::find(Lattices.begin(), Lattices.end(), index);
  if (it == Lattices.end()) {
    Lattices.push_back(index);
    Colors.push_back(ColorIndex);
    return;
  }
  Colors[static_cast<size_t>(it - Lattices.begin())] = ColorIndex;
}

void SquareArtBoard::RemoveLattice(CellIndex index, int32_t /*ColorIndex*/) {
  const auto it = std::find(Lattices.begin(), Lattices.end(), index);
  if (it == Lattices.end()) return;
  // Taken before the erase, which invalidates it; the colour at this position must go too, or
  // later cells would take their neighbours' colours.
  const auto at = it - Lattices.begin();
  Lattices.erase(it);
  Colors.erase(Colors.begin() + at);
}
