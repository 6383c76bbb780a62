// Reading the fields of a component description in template JSON, the one way every loader
// reads them. A missing field gives the default; a field of the wrong form logs a warning naming
// the key and gives the default too, so one bad field never loses the rest of the description.
// Nothing here throws.
//
//   c.speed = json_fields::Value(desc, "speed", c.speed);
//   c.ease = json_fields::Choice(desc, "easeType", c.ease);   // enum names, any letter case
#pragma once

#include "platform/EnumNames.h"
#include "platform/Log.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace gf::json_fields {

// A list of minCount to maxCount numbers into out; false when absent or of another form.
inline bool Numbers(const nlohmann::json& j, const char* key, size_t minCount, size_t maxCount, float* out) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  bool ok = it->is_array() && it->size() >= minCount && it->size() <= maxCount;
  for (size_t i = 0; ok && i < it->size(); ++i) ok = it->at(i).is_number();
  if (!ok) {
    log::Warn("\"{0}\" should be a list of {1} to {2} numbers; using the default", key, minCount, maxCount);
    return false;
  }
  for (size_t i = 0; i < it->size(); ++i) out[i] = it->at(i).get<float>();
  return true;
}

// [r, g, b] or [r, g, b, a].
inline glm::vec4 Color(const nlohmann::json& j, const char* key, glm::vec4 fallback) {
  float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  return Numbers(j, key, 3, 4, v) ? glm::vec4(v[0], v[1], v[2], v[3]) : fallback;
}

inline glm::vec4 Vec4(const nlohmann::json& j, const char* key, glm::vec4 fallback) {
  float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  return Numbers(j, key, 4, 4, v) ? glm::vec4(v[0], v[1], v[2], v[3]) : fallback;
}

inline glm::vec3 Vec3(const nlohmann::json& j, const char* key, glm::vec3 fallback) {
  float v[3] = {0.0f, 0.0f, 0.0f};
  return Numbers(j, key, 3, 3, v) ? glm::vec3(v[0], v[1], v[2]) : fallback;
}

inline glm::vec2 Vec2(const nlohmann::json& j, const char* key, glm::vec2 fallback) {
  float v[2] = {0.0f, 0.0f};
  return Numbers(j, key, 2, 2, v) ? glm::vec2(v[0], v[1]) : fallback;
}

// A number, a bool, a string, or anything nlohmann converts to T (a list of cells, say).
template <class T>
  requires(!std::is_enum_v<T>)
T Value(const nlohmann::json& j, const char* key, T fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const nlohmann::json::exception&) {
    log::Warn("\"{0}\" has the wrong type; using the default", key);
    return fallback;
  }
}

// A list of T; empty when absent, and when of the wrong form (with the warning).
template <class T>
std::vector<T> List(const nlohmann::json& j, const char* key) {
  return Value(j, key, std::vector<T>());
}

// The name of a member of E (EnumNames), compared without regard to letter case.
template <class E>
  requires std::is_enum_v<E>
E Choice(const nlohmann::json& j, const char* key, E fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  const auto parsed = it->is_string() ? ParseEnumIgnoreCase<E>(it->get<std::string>()) : std::nullopt;
  if (!parsed) {
    log::Warn("\"{0}\" has no choice {1}; using the default", key, it->dump());
    return fallback;
  }
  return *parsed;
}

}  // namespace gf::json_fields
