// The store's JSON form, for "save export" and "save import": every key with its type and value.
#include "platform/KeyValueStore.h"

#include "platform/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace gf {
namespace {

// Indexed like the alternatives of KeyValueStore::Value.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};

// The shortest decimal that reads back as the same float, so exports show 0.1 and not
// 0.10000000149011612.
double ShortestDouble(float f) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  double d = 0.0;
  std::from_chars(buffer, end, d);
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

bool ParseMember(const nlohmann::json& member, KeyValueStore::Value& out, std::string& error) {
  if (!member.is_object()) {
    error = "is not an object";
    return false;
  }
  const auto type = member.find("type");
  const auto value = member.find("value");
  if (type == member.end() || !type->is_string()) {
    error = "has no \"type\" text";
    return false;
  }
  if (value == member.end()) {
    error = "has no \"value\"";
    return false;
  }
  const std::string& name = type->get_ref<const std::string&>();
  if (name == "int") {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    const bool inRange = value->is_number_unsigned()
                             ? value->get<uint64_t>() <= static_cast<uint64_t>(hi)
                             : value->is_number_integer() && value->get<int64_t>() >= lo &&
                                   value->get<int64_t>() <= hi;
    if (!value->is_number_integer() || !inRange) {
      error = "\"int\" value is not an integer in the 32-bit range";
      return false;
    }
    out = static_cast<int32_t>(value->get<int64_t>());
  } else if (name == "float") {
    const double d = value->is_number() ? value->get<double>() : std::nan("");
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
      error = "\"float\" value is not a finite 32-bit number";
      return false;
    }
    out = static_cast<float>(d);
  } else if (name == "string") {
    if (!value->is_string()) {
      error = "\"string\" value is not a string";
      return false;
    }
    out = value->get<std::string>();
  } else {
    error = fmt::format("has an unknown type \"{}\"", name);
    return false;
  }
  return true;
}

}  // namespace

nlohmann::ordered_json KeyValueStore::Export() const {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {  // std::map: already sorted by key
    nlohmann::ordered_json member;
    member["type"] = kTypeNames[value.index()];
    if (const auto* i = std::get_if<int32_t>(&value)) {
      member["value"] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      member["value"] = ShortestDouble(*f);
    } else {
      member["value"] = std::get<std::string>(value);
    }
    doc[key] = std::move(member);
  }
  return doc;
}

bool KeyValueStore::Import(const nlohmann::json& doc, std::string& error) {
  if (!doc.is_object()) {
    error = "the document is not a JSON object";
    return false;
  }
  std::map<std::string, Value, std::less<>> next;
  for (const auto& [key, member] : doc.items()) {
    Value value;
    std::string problem;
    if (!ParseMember(member, value, problem)) {
      error = fmt::format("key \"{0}\" {1}", key, problem);
      return false;
    }
    next.emplace(key, std::move(value));
  }
  values_ = std::move(next);
  dirty_.clear();
  for (const auto& entry : values_) dirty_.insert(entry.first);
  cleared_ = true;
  if (!SaveAll()) {
    error = "the imported store could not be written; it stays pending in memory";
    return false;
  }
  return true;
}

}  // namespace gf
