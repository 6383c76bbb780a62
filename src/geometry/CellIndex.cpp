/*
 * Writes a cell as a JSON object and reads it back, replacing both coordinates.
 */
#include "geometry/CellIndex.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const CellIndex& cell) {
  j = nlohmann::json{{"x", cell.x}, {"y", cell.y}};
}

void from_json(const nlohmann::json& j, CellIndex& cell) {
  cell.x = j.value("x", 0);
  cell.y = j.value("y", 0);
}
