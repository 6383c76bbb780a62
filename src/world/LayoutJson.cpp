/*
 * Overwrites all four fields, so a missing one becomes an empty name, zero position or rotation,
 * or scale one.
 */
#include "world/LayoutJson.h"

#include "platform/JsonFields.h"

#include <string>

void from_json(const nlohmann::json& j, TransData& data) {
  using namespace gf::json_fields;
  data.Name = Value(j, "Name", std::string());
  data.LocalPos = Vec3(j, "LocalPos", glm::vec3(0.0f));
  data.LocalRotate = Vec3(j, "LocalRotate", glm::vec3(0.0f));
  data.LocalScale = Vec3(j, "LocalScale", glm::vec3(1.0f));
}
