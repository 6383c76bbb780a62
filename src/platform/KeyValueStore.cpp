#include "platform/KeyValueStore.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace gf {
namespace {

// Indexed like the alternatives of KeyValueStore::Value.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message != nullptr ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
  return std::filesystem::path(p.string() + std::string(suffix));
}

// "<file>.corrupt-YYYYmmdd-HHMMSS", with "-2", "-3" ... when that name is taken.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
  const LocalDateTime t = GetClock().Now();
  const std::string base = fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", file.string(),
                                       t.year, t.month, t.day, t.hour, t.minute, t.second);
  std::filesystem::path candidate(base);
  for (int n = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++n) {
    candidate = fmt::format("{}-{}", base, n);
  }
  return candidate;
}

// The journal files go along, so that a new database never replays the old one's log.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::string& error) {
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const std::string_view suffix : {"-wal", "-shm"}) {
    const auto journal = WithSuffix(file, suffix);
    if (Exists(journal)) std::filesystem::rename(journal, WithSuffix(aside, suffix), ec);
  }
  return true;
}

}  // namespace

KeyValueStore& KeyValueStore::Get() {
  static KeyValueStore store;
  return store;
}

KeyValueStore::~KeyValueStore() { Close(); }

bool KeyValueStore::Open(const std::filesystem::path& file) {
  Close();
  file_ = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  std::string why;
  const OpenResult first = OpenFile(file, why);
  if (first == OpenResult::Ok) return true;
  if (first == OpenResult::Unavailable) {
    log::Error("Save store: cannot open {0} ({1}); changes are kept in memory only",
               file.string(), why);
    return false;
  }
  const std::filesystem::path aside = AsidePath(file);
  std::string moveError;
  if (!MoveAside(file, aside, moveError)) {
    log::Error("Save store: {0} is damaged ({1}) and could not be moved to {2} ({3}); it is left "
               "untouched and changes are kept in memory only",
               file.string(), why, aside.string(), moveError);
    return false;
  }
  log::Error("Save store: {0} is damaged ({1}); moved it to {2} and started a new save",
             file.string(), why, aside.string());
  if (OpenFile(file, why) == OpenResult::Ok) return true;
  log::Error("Save store: cannot create {0} ({1}); changes are kept in memory only",
             file.string(), why);
  return false;
}

KeyValueStore::OpenResult KeyValueStore::OpenFile(const std::filesystem::path& file,
                                                  std::string& why) {
  const bool existed = Exists(file);
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  OpenResult result = OpenResult::Ok;
  if (rc != SQLITE_OK) {
    why = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    result = existed && !IsBusy(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  } else {
    sqlite3_busy_timeout(db_, 2000);
    Statement check(db_, "PRAGMA quick_check");
    const int step = check.ok() ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
    if (step == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
      if (text == nullptr || std::string_view(text) != "ok") {
        why = fmt::format("integrity check: {}", text != nullptr ? text : "no answer");
        result = OpenResult::Damaged;
      }
    } else {
      why = sqlite3_errmsg(db_);
      result = IsBusy(step) ? OpenResult::Unavailable : OpenResult::Damaged;
    }
  }
  if (result == OpenResult::Ok) {
    // WAL and a full sync per commit: a commit is rare (focus loss, quit, purchase) and must last.
    const bool ready =
        Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", why) &&
        Exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
                  "type TEXT NOT NULL, value)", why) &&
        LoadRows(why);
    if (!ready) result = OpenResult::Damaged;
  }
  if (result != OpenResult::Ok) {
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    return result;
  }
  log::Info("Save store: {0} opened, {1} keys", file.string(), values_.size());
  return result;
}

bool KeyValueStore::LoadRows(std::string& why) {
  Statement select(db_, "SELECT key, type, value FROM kv");
  if (!select.ok()) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  sqlite3_stmt* s = select.get();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    const std::string key = keyText != nullptr ? keyText : "";
    const std::string_view type = typeText != nullptr ? typeText : "";
    const int storage = sqlite3_column_type(s, 2);
    const int64_t i = sqlite3_column_int64(s, 2);
    if (type == "int" && storage == SQLITE_INTEGER && i >= std::numeric_limits<int32_t>::min() &&
        i <= std::numeric_limits<int32_t>::max()) {
      values_.emplace(key, static_cast<int32_t>(i));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      values_.emplace(key, static_cast<float>(sqlite3_column_double(s, 2)));
    } else if (type == "string" && storage == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      values_.emplace(key, std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 2))));
    } else {
      log::Warn("Save store: key {0} holds no valid {1} value; it is ignored", key, type);
    }
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void KeyValueStore::OpenInMemory() { Close(); }

void KeyValueStore::Close() {
  if (db_ != nullptr) {
    SaveAll();  // an orderly close keeps what was written
    sqlite3_close(db_);
    db_ = nullptr;
  }
  values_.clear();
  dirty_.clear();
  cleared_ = false;
  file_.clear();
}

std::optional<int32_t> KeyValueStore::GetInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v != nullptr ? std::optional<int32_t>(*v) : std::nullopt;
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const auto* v = std::get_if<float>(&it->second);
  return v != nullptr ? std::optional<float>(*v) : std::nullopt;
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const auto* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? std::optional<std::string>(*v) : std::nullopt;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::Set(std::string_view key, Value value) {
  if (const auto* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) {
    log::Error("Save store: refused to store the non-finite float {0} under {1}", *f, key);
    return;
  }
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  cleared_ = true;
}

bool KeyValueStore::SaveAll() {
  if (PendingCount() == 0) return true;
  if (db_ == nullptr) {
    if (file_.empty()) {  // in memory by choice: nothing to write
      dirty_.clear();
      cleared_ = false;
      return true;
    }
    log::Error("Save store: {0} is not open; {1} changes are not saved", file_.string(),
               PendingCount());
    return false;
  }
  std::string error;
  if (!Commit(error)) {
    std::string ignored;
    Exec(db_, "ROLLBACK", ignored);
    log::Error("Save store: could not write {0} ({1}); the changes stay pending", file_.string(),
               error);
    return false;
  }
  dirty_.clear();
  cleared_ = false;
  return true;
}

bool KeyValueStore::Commit(std::string& error) {
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
  if (cleared_ && !Exec(db_, "DELETE FROM kv", error)) return false;
  Statement insert(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)");
  if (!insert.ok()) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  sqlite3_stmt* s = insert.get();
  for (const std::string& key : dirty_) {
    const Value& value = values_.find(key)->second;
    const std::string_view type = kTypeNames[value.index()];
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(s) != SQLITE_DONE) {
      error = sqlite3_errmsg(db_);
      return false;
    }
    sqlite3_reset(s);
  }
  return Exec(db_, "COMMIT", error);
}

}  // namespace gf
