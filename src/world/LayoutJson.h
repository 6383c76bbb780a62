// Private helpers that read the layout components' authored fields from template JSON. Every
// reader throws std::exception on a field of the wrong form; a missing field keeps its default.
#pragma once

#include "world/PileOfStones.h"

#include <nlohmann/json.hpp>
#include <glm/vec3.hpp>

#include <vector>

void from_json(const nlohmann::json& j, TransData& data);

namespace layoutjson {

// [x, y, z]; fallback when absent.
glm::vec3 Vec3(const nlohmann::json& desc, const char* key, glm::vec3 fallback);

// A JSON array of T; empty when absent.
template <class T>
std::vector<T> List(const nlohmann::json& desc, const char* key) {
  const auto it = desc.find(key);
  if (it == desc.end()) return {};
  return it->get<std::vector<T>>();
}

}  // namespace layoutjson
