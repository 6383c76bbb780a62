// How a layout placement reads from template JSON, for lists of placements read with
// json_fields::List<TransData>: an unusable field warns and keeps its default.
#pragma once

#include "world/PileOfStones.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, TransData& data);
