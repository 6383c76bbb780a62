// Plain records kept as JSON text in string values of the save. Writing is compact, with the
// members in declaration order and enumerations as their numbers. Reading ignores unknown
// members and leaves missing ones at their defaults; text that is not JSON, or a member of the
// wrong kind, is reported with an error line and read as no record, so the owner falls back to
// its default state exactly as for a fresh install.
//
// A record opts in by listing its fields once:
//
//   struct CylinderPropInfo { PropType propType{}; int belong = 0; };
//   template <> struct JsonFields<CylinderPropInfo> {
//     static constexpr auto fields = std::tuple{JsonField{"propType", &CylinderPropInfo::propType},
//                                               JsonField{"belong", &CylinderPropInfo::belong}};
//   };
//
// Fields may be numbers, bools, strings, enumerations, std::vector of any of these, and other
// records.
#pragma once

#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

template <class Owner, class Member>
struct JsonField {
  std::string_view name;
  Member Owner::*member;
};
// Spelled out for compilers without deduction for aggregates (Clang before 17).
template <class Owner, class Member>
JsonField(std::string_view, Member Owner::*) -> JsonField<Owner, Member>;

template <class T>
struct JsonFields;

template <class T>
concept JsonRecordType = requires { JsonFields<T>::fields; };

namespace json_record_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

template <class T>
nlohmann::ordered_json ToValue(const T& value) {
  if constexpr (JsonRecordType<T>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
          ((object[std::string(field.name)] = ToValue(value.*(field.member))), ...);
        },
        JsonFields<T>::fields);
    return object;
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(ToValue(element));
    return array;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return value;
  }
}

// False, with what was expected at which member in error, when j does not fit T.
template <class T>
bool FromValue(const nlohmann::json& j, T& out, const std::string& path, std::string& error) {
  auto fail = [&](std::string_view expected) {
    error = (path.empty() ? std::string("the record") : path) + ": expected " + std::string(expected);
    return false;
  };
  if constexpr (JsonRecordType<T>) {
    if (!j.is_object()) return fail("an object");
    return std::apply(
        [&](const auto&... field) {
          auto read = [&](const auto& f) {
            const auto it = j.find(f.name);
            if (it == j.end()) return true;
            const std::string at = path.empty() ? std::string(f.name) : path + "." + std::string(f.name);
            return FromValue(*it, out.*(f.member), at, error);
          };
          return (read(field) && ...);
        },
        JsonFields<T>::fields);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return fail("an array");
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      if (!FromValue(j[i], element, path + "[" + std::to_string(i) + "]", error)) return false;
      out.push_back(std::move(element));
    }
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!FromValue(j, number, path, error)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return fail("true or false");
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    const bool fits = j.is_number_unsigned()
                          ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                          : j.is_number_integer() &&
                                j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max());
    if (!fits) return fail("an integer in range");
    out = static_cast<T>(j.get<int64_t>());
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return fail("a number");
    out = j.get<T>();
    return true;
  } else {
    static_assert(std::is_same_v<T, std::string>, "no JSON form for this field type");
    if (!j.is_string()) return fail("a string");
    out = j.get<std::string>();
    return true;
  }
}

}  // namespace json_record_detail

template <JsonRecordType T>
std::string WriteRecord(const T& record) {
  return json_record_detail::ToValue(record).dump();
}

// No record for empty text (nothing saved yet) and for malformed text; what names the text's
// source (its save key) in the error line.
template <JsonRecordType T>
std::optional<T> ReadRecord(std::string_view text, std::string_view what) {
  if (text.empty()) return std::nullopt;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    gf::log::Error("Record {0} is not valid JSON; it is read as no record", what);
    return std::nullopt;
  }
  T record{};
  std::string error;
  if (!json_record_detail::FromValue(doc, record, std::string(), error)) {
    gf::log::Error("Record {0} is malformed ({1}); it is read as no record", what, error);
    return std::nullopt;
  }
  return record;
}

template <JsonRecordType T>
std::optional<T> LoadRecord(std::string_view key) {
  return ReadRecord<T>(LocalSave::GetString(key), key);
}

template <JsonRecordType T>
void SaveRecord(std::string_view key, const T& record) {
  LocalSave::SetString(key, WriteRecord(record));
}
