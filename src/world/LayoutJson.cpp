#include "world/LayoutJson.h"

#include <fmt/format.h>

#include <stdexcept>

void from_json(const nlohmann::json& j, TransData& data) {
  data.Name = j.value("Name", std::string());
  data.LocalPos = layoutjson::Vec3(j, "LocalPos", glm::vec3(0.0f));
  data.LocalRotate = layoutjson::Vec3(j, "LocalRotate", glm::vec3(0.0f));
  data.LocalScale = layoutjson::Vec3(j, "LocalScale", glm::vec3(1.0f));
}

namespace layoutjson {

glm::vec3 Vec3(const nlohmann::json& desc, const char* key, glm::vec3 fallback) {
  const auto it = desc.find(key);
  if (it == desc.end()) return fallback;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !(*it)[2].is_number()) {
    throw std::invalid_argument(fmt::format("\"{0}\" must be three numbers", key));
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace layoutjson
