// The store's JSON form, for "save export" and "save import": every key with its type and value.
// JSON carries only UTF-8, so bytes that are not UTF-8 travel as hexadecimal text under the
// "bytes" type (values) or behind the "bytes:" prefix (keys); import turns them back.
#include "platform/KeyValueStore.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gf {
namespace {

// Indexed like the alternatives of KeyValueStore::Value.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};
constexpr std::string_view kBytesType = "bytes";
constexpr std::string_view kBytesKey = "bytes:";

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF): what JSON may carry.
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The lead byte tells the length, its first bits and the least point that needs it.
    struct Form {
      unsigned char mask, bits;
      size_t length;
      uint32_t least;
    };
    constexpr Form forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& f : forms) {
      if ((lead & f.mask) == f.bits) form = &f;
    }
    if (form == nullptr) return false;
    const size_t length = form->length;
    uint32_t point = lead & static_cast<unsigned char>(~form->mask);
    const uint32_t least = form->least;
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3Fu);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string ToHex(std::string_view bytes) {
  constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += digits[b >> 4];
    hex += digits[b & 0x0F];
  }
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes(hex.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t b = 0;
    const char* first = hex.data() + 2 * i;
    const auto [end, ec] = std::from_chars(first, first + 2, b, 16);
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    bytes[i] = static_cast<char>(b);
  }
  return bytes;
}

std::string ExportKey(const std::string& key) {
  if (IsUtf8(key) && !key.starts_with(kBytesKey)) return key;
  return std::string(kBytesKey) + ToHex(key);
}

bool ImportKey(const std::string& name, std::string& key, std::string& error) {
  if (name.starts_with(kBytesKey)) {
    std::optional<std::string> bytes = FromHex(std::string_view(name).substr(kBytesKey.size()));
    if (!bytes) {
      error = "is not \"bytes:\" followed by hexadecimal digits in pairs";
      return false;
    }
    key = std::move(*bytes);
  } else {
    key = name;
  }
  // The database's text would end at the NUL: another key than the one imported.
  if (key.find('\0') != std::string::npos) {
    error = "holds a NUL byte, which no key may hold";
    return false;
  }
  return true;
}

// The shortest decimal that reads back as the same float, so exports show 0.1 and not
// 0.10000000149011612.
double ShortestDouble(float f) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  double d = 0.0;
  std::from_chars(buffer, end, d);
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

nlohmann::ordered_json ExportValue(const KeyValueStore::Value& value) {
  nlohmann::ordered_json member;
  if (const auto* i = std::get_if<int32_t>(&value)) {
    member["type"] = kTypeNames[value.index()];
    member["value"] = *i;
  } else if (const auto* f = std::get_if<float>(&value)) {
    member["type"] = kTypeNames[value.index()];
    member["value"] = ShortestDouble(*f);
  } else if (const auto& text = std::get<std::string>(value); IsUtf8(text)) {
    member["type"] = kTypeNames[value.index()];
    member["value"] = text;
  } else {
    member["type"] = kBytesType;
    member["value"] = ToHex(text);
  }
  return member;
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
  } else if (name == kBytesType) {
    std::optional<std::string> bytes =
        value->is_string() ? FromHex(value->get_ref<const std::string&>()) : std::nullopt;
    if (!bytes) {
      error = "\"bytes\" value is not hexadecimal digits in pairs";
      return false;
    }
    out = std::move(*bytes);
  } else {
    error = fmt::format("has an unknown type \"{}\"", name);
    return false;
  }
  return true;
}

// A key of the document as JSON writes it: in quotes, with control bytes escaped.
std::string Quoted(const std::string& name) { return nlohmann::json(name).dump(); }

// The first answer of SQLite's quick check, which is "ok" for a sound file.
bool PassesQuickCheck(sqlite3* db, std::string& why) {
  std::string answer;
  auto first = [](void* out, int, char** values, char**) {
    auto& text = *static_cast<std::string*>(out);
    if (text.empty() && values[0] != nullptr) text = values[0];
    return 0;
  };
  char* message = nullptr;
  if (sqlite3_exec(db, "PRAGMA quick_check", first, &answer, &message) != SQLITE_OK) {
    why = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
  }
  if (answer != "ok") {
    why = fmt::format("integrity check: {}", answer.empty() ? "no answer" : answer);
    return false;
  }
  return true;
}

}  // namespace

nlohmann::ordered_json KeyValueStore::Export() const {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  // Keys come sorted and unique, so they are appended: ordered_json's own insert first searches
  // every member, which made an export of n keys take time in n².
  auto& members = doc.get_ref<nlohmann::ordered_json::object_t&>();
  members.reserve(values_.size());
  for (const auto& [key, value] : values_) members.emplace_back(ExportKey(key), ExportValue(value));
  return doc;
}

std::optional<nlohmann::ordered_json> KeyValueStore::ExportFile(const std::filesystem::path& file,
                                                                std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = fmt::format("there is no save at {}", file.string());
    return std::nullopt;
  }
  KeyValueStore store;  // its own, read-only: the export leaves the save as it found it
  std::string why;
  const bool read =
      sqlite3_open_v2(file.c_str(), &store.db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_busy_timeout(store.db_, 2000) == SQLITE_OK && PassesQuickCheck(store.db_, why) &&
      store.LoadRows(why) == OpenResult::Ok;
  if (!read) {
    if (why.empty()) why = sqlite3_errmsg(store.db_);
    error = fmt::format("{} cannot be read ({})", file.string(), why);
    return std::nullopt;
  }
  for (const auto& [key, value] : store.values_) {
    const auto* f = std::get_if<float>(&value);
    if (f != nullptr && !std::isfinite(*f)) {
      error = fmt::format("{} is damaged: key {} holds the float {}, which JSON cannot carry",
                          file.string(), ExportKey(key), *f);
      return std::nullopt;
    }
  }
  return store.Export();
}

bool KeyValueStore::Import(const nlohmann::json& doc, std::string& error) {
  if (!doc.is_object()) {
    error = "the document is not a JSON object";
    return false;
  }
  std::map<std::string, Value, std::less<>> next;
  for (const auto& [name, member] : doc.items()) {
    std::string key;
    Value value;
    std::string problem;
    if (!ImportKey(name, key, problem) || !ParseMember(member, value, problem)) {
      error = fmt::format("key {0} {1}", Quoted(name), problem);
      return false;
    }
    if (!next.emplace(std::move(key), std::move(value)).second) {
      error = fmt::format("key {0} names a key that is already in the document", Quoted(name));
      return false;
    }
  }
  values_ = std::move(next);
  dirty_.clear();
  for (auto it = values_.begin(); it != values_.end(); ++it) dirty_.push_back(it);
  cleared_ = true;
  if (!SaveAll()) {
    error = "the imported store could not be written; it stays pending in memory";
    return false;
  }
  return true;
}

}  // namespace gf
