/*
 * Converts between world points and board cells in both directions. Point to cell is arithmetic on
 * OriPos, GridLenght and plane, while cell to point searches Index and takes the placement at the
 * same position in TranDatas. The two directions agree only as far as the authored lists match the
 * grid values.
 */
#include "world/PileOfStones_Square.h"

#include "geometry/SquareTool.h"
#include "platform/EnumNames.h"
#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

template <>
struct gf::EnumNames<PileOfStones_Plane> {
  static constexpr std::array<std::string_view, 3> names{"X", "Y", "Z"};
};

namespace {

// Puts the grid's two axes first and third, where SquareTool reads columns and rows.
glm::vec3 ToGridAxes(glm::vec3 d, PileOfStones_Plane plane) {
  // With plane Z, (2, 3, 0.1) becomes (2, 0.1, 3): the offset along the normal lands in the
  // middle.
  switch (plane) {
    case PileOfStones_Plane::X: return {d.y, d.x, d.z};
    case PileOfStones_Plane::Z: return {d.x, d.z, d.y};
    case PileOfStones_Plane::Y: break;
  }
  return d;
}

}  // namespace

CellIndex PileOfStones_Square::WorldPos2Index(glm::vec3 worldPos) const {
  const glm::vec3 d = transform().InverseTransformPoint(worldPos) - OriPos;
  return SquareTool::Vector32Index(ToGridAxes(d, plane), GridLenght);
}

glm::vec3 PileOfStones_Square::Index2Pos(CellIndex index) const {
  // Load only logs lists of unequal length, so the search stops at the shorter one.
  const size_t n = std::min(Index.size(), TranDatas.size());
  for (size_t i = 0; i < n; ++i) {
    if (Index[i] == index) return GetPileWorldPos(static_cast<int32_t>(i), glm::vec3(1.0f));
  }
  return glm::vec3(0.0f);
}

void PileOfStones_Square::Load(const nlohmann::json& desc) {
  using namespace gf::json_fields;
  OriPos = Vec3(desc, "OriPos", OriPos);
  const float gridLenght = Value(desc, "GridLenght", GridLenght);
  // Zero, negative and NaN all fail this test and leave the previous length in place.
  if (gridLenght > 0.0f) {
    GridLenght = gridLenght;
  } else {
    gf::log::Warn("layout {0}: \"GridLenght\" must be positive, not {1}; using {2}",
                  gameObject().name(), gridLenght, GridLenght);
  }
  plane = Choice(desc, "plane", plane);
  Index = List<CellIndex>(desc, "Index");
  PileOfStones_Single::Load(desc);
  // The base Load fills TranDatas, so the lengths can be compared only after it.
  if (Index.size() != TranDatas.size()) {
    gf::log::Error("layout {0}: {1} cells for {2} placements", gameObject().name(), Index.size(),
                   TranDatas.size());
  }
}
