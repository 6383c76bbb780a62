#include "world/PileOfStones_Square.h"

#include "geometry/SquareTool.h"
#include "platform/EnumNames.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "world/LayoutJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

template <>
struct gf::EnumNames<PileOfStones_Plane> {
  static constexpr std::array<std::string_view, 3> names{"X", "Y", "Z"};
};

namespace {

// Puts the grid's two axes first and third, where SquareTool reads columns and rows.
glm::vec3 ToGridAxes(glm::vec3 d, PileOfStones_Plane plane) {
  switch (plane) {
    case PileOfStones_Plane::X: return {d.y, d.x, d.z};
    case PileOfStones_Plane::Z: return {d.x, d.z, d.y};
    case PileOfStones_Plane::Y: break;
  }
  return d;
}

PileOfStones_Plane ReadPlane(const nlohmann::json& desc, PileOfStones_Plane fallback) {
  const auto it = desc.find("plane");
  if (it == desc.end()) return fallback;
  const auto plane =
      it->is_string() ? gf::ParseEnumExact<PileOfStones_Plane>(it->get<std::string>()) : std::nullopt;
  if (!plane) throw std::invalid_argument("\"plane\" must be \"X\", \"Y\" or \"Z\"");
  return *plane;
}

}  // namespace

CellIndex PileOfStones_Square::WorldPos2Index(glm::vec3 worldPos) const {
  const glm::vec3 d = transform().InverseTransformPoint(worldPos) - OriPos;
  return SquareTool::Vector32Index(ToGridAxes(d, plane), GridLenght);
}

glm::vec3 PileOfStones_Square::Index2Pos(CellIndex index) const {
  const size_t n = std::min(Index.size(), TranDatas.size());
  for (size_t i = 0; i < n; ++i) {
    if (Index[i] == index) return GetPileWorldPos(static_cast<int32_t>(i), glm::vec3(1.0f));
  }
  return glm::vec3(0.0f);
}

void PileOfStones_Square::Load(const nlohmann::json& desc) {
  const glm::vec3 oriPos = layoutjson::Vec3(desc, "OriPos", glm::vec3(0.0f));
  const float gridLenght = desc.value("GridLenght", 1.0f);
  if (!(gridLenght > 0.0f)) throw std::invalid_argument("\"GridLenght\" must be positive");
  const PileOfStones_Plane readPlane = ReadPlane(desc, PileOfStones_Plane::X);
  std::vector<CellIndex> cells = layoutjson::List<CellIndex>(desc, "Index");
  PileOfStones_Single::Load(desc);
  if (cells.size() != TranDatas.size()) {
    gf::log::Error("layout {0}: {1} cells for {2} placements", gameObject().name(), cells.size(),
                   TranDatas.size());
  }
  OriPos = oriPos;
  GridLenght = gridLenght;
  plane = readPlane;
  Index = std::move(cells);
}
