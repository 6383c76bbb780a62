// The device's key-value store: string keys holding a 32-bit int, a 32-bit float or a string.
// Reads and writes work on memory; a write marks its key changed and SaveAll() commits every
// changed key in one SQLite transaction. A database that cannot be opened or fails its integrity
// check is moved aside with a timestamp and the store starts empty: nothing is ever deleted.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace gf {

class KeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // The process-wide store.
  static KeyValueStore& Get();

  KeyValueStore() = default;
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Opens (or creates) the database at file and loads every key. False when even a fresh
  // database could not be made; the store then works in memory only.
  bool Open(const std::filesystem::path& file);
  // Forgets everything and works in memory only, with no file (tests).
  void OpenInMemory();
  // Commits what is pending, then forgets everything.
  void Close();
  const std::filesystem::path& file() const { return file_; }

  std::optional<int32_t> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Every key that starts with prefix, in key order.
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
  // A non-finite float is refused with an error line: it could not be exported.
  void Set(std::string_view key, Value value);
  void DeleteAll();

  // Commits every changed key in one transaction; false (and an error line) on failure, in
  // which case the changes stay pending.
  bool SaveAll();
  size_t PendingCount() const { return dirty_.size() + (cleared_ ? 1 : 0); }

  // The whole store as one JSON object sorted by key: {"key": {"type": "int", "value": 3}, ...}.
  // A string that is not valid UTF-8 is written {"type": "bytes", "value": "<hex of its bytes>"},
  // and such a key (or one that starts with "bytes:") as "bytes:<hex>", so every save exports.
  nlohmann::ordered_json Export() const;
  // Reads the database at file, read-only (no repair, no move aside), and exports it;
  // nothing, with the reason in error, for a missing, unreadable or damaged file.
  static std::optional<nlohmann::ordered_json> ExportFile(const std::filesystem::path& file,
                                                          std::string& error);
  // Replaces the store with doc (the Export form) and commits it. A document that is not valid
  // (a key with a NUL byte, a number that is not finite or out of its type's range, ...) changes
  // nothing; error then says what is wrong.
  bool Import(const nlohmann::json& doc, std::string& error);

 private:
  enum class OpenResult { Ok, Damaged, Unavailable };
  OpenResult OpenFile(const std::filesystem::path& file, std::string& why);
  bool LoadRows(std::string& why);
  bool Commit(std::string& error);

  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  bool cleared_ = false;  // DeleteAll since the last commit
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

}  // namespace gf
