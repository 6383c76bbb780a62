// The area colouring of a square layout's cells: which board area (0 to 5) each cell belongs
// to, for one world type. Lives on a child of the layout object ("Groups/GroupW1" ...).
#pragma once

#include "geometry/CellIndex.h"
#include "platform/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

class PileOfStones_Square;

class PileOfStones_SquareColorMask final : public gf::Component {
 public:
  std::vector<CellIndex> Selects;
  std::vector<int32_t> ColorMask;  // the area number of each cell, parallel to Selects

  // The square layout it colours: the nearest one on this object or above it.
  PileOfStones_Square* Root() const;

  // The cell's area number, or -1 (with an error) for a cell the mask does not hold. The lookup
  // table is built from Selects on first use and not rebuilt afterwards.
  int32_t GetColor(CellIndex cell) const;

  // Reads "Selects" ([{"x", "y"}]) and "ColorMask" ([int]); a list of the wrong form warns and
  // reads as empty.
  void Load(const nlohmann::json& desc);

 private:
  void BuildColorDic() const;

  mutable std::unordered_map<CellIndex, int32_t> colorDic;
};
