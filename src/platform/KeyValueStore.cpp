/*
 * Keeps typed key/value pairs in a sorted map and mirrors them to a one-table SQLite file. Reads
 * are answered from the map alone; a setter changes the map and notes the entry in dirty_. A
 * commit copies the noted entries into batch_ and writes them in one transaction, either on the
 * caller's thread or on a writer thread whose answer the main thread collects by polling. While a
 * batch is in flight, db_ and batch_ belong to the writer, so whatever else needs them waits
 * first. A failed batch is noted as dirty again, so nothing is lost from memory.
 */
#include "platform/KeyValueStore.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

namespace gf {
namespace {

// Indexed like the alternatives of KeyValueStore::Value.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};

// Finalizes the prepared statement on every way out of a scope. SQLite will not close a connection
// that still has live statements, so each one must end before sqlite3_close.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  // Declared before rc_ on purpose: members are initialized in this order, so the nullptr is set
  // first and sqlite3_prepare_v2, run while rc_ is initialized, then fills it.
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// How long opening and the last commit at quit wait for another process's lock; commits during
// play do not wait (a frame must not stall) and are tried again later.
constexpr int kLockWaitMs = 2000;

// SQLite's message with the system's reason where there is one: "disk I/O error" alone does
// not tell a full disk.
std::string ErrorText(sqlite3* db) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  const int primary = sqlite3_errcode(db) & 0xff;
  const bool fromSystem =
      primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
  const int err = sqlite3_system_errno(db);
  if (!fromSystem || err == 0) return sqlite3_errmsg(db);
  return fmt::format("{}: {}", sqlite3_errmsg(db), std::strerror(err));
}

// Hands back SQLite's own code so that CheckFile can tell damage from trouble. The text may hold
// several statements; the first failure stops the rest. error is left alone on success.
int ExecRc(sqlite3* db, const char* sql, std::string& error) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = ErrorText(db);
  return rc;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  return ExecRc(db, sql, error) == SQLITE_OK;
}

// Damage is a file that is not a database or whose pages are broken. Any other failure (a full
// disk, an I/O error, a lock, no permission, no memory) is trouble: the file may well be sound.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A key as a log line can show it: a NUL byte as "\0".
std::string Printable(std::string_view key) {
  std::string out;
  for (const char c : key) {
    if (c == '\0') {
      out += "\\0";
    } else {
      out += c;
    }
  }
  return out;
}

// "file:PATH?immutable=1", with the characters a URI reserves escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // "%" must be escaped too, or a "%41" in a folder name would be read as "A". A file "save#1.db"
  // becomes "file:save%231.db?immutable=1".
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// The "kv" table as this store writes it: the three columns, the key alone its primary key.
// Empty when it is so; else what is wrong.
std::string KvFormProblem(sqlite3* db) {
  // Each row describes one column: field 1 is its name, field 5 its place in the primary key
  // counted from 1, or 0 when it is not part of it.
  Statement info(db, "PRAGMA table_info(kv)");
  if (!info.ok()) return ErrorText(db);
  std::set<std::string, std::less<>> columns;
  bool keyIsPrimary = false;
  int primaryColumns = 0;
  while (sqlite3_step(info.get()) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
    const int pk = sqlite3_column_int(info.get(), 5);
    const std::string column = name != nullptr ? name : "";
    if (pk != 0) ++primaryColumns;
    if (column == "key" && pk == 1) keyIsPrimary = true;
    columns.insert(column);
  }
  for (const char* needed : {"key", "type", "value"}) {
    if (columns.find(needed) == columns.end()) {
      return fmt::format("the kv table has no \"{}\" column", needed);
    }
  }
  // A key made of two columns, say (key, type), counts 2 here and is refused: Commit's INSERT OR
  // REPLACE replaces the old row only if key alone is unique. Extra columns outside the primary
  // key are accepted.
  if (!keyIsPrimary || primaryColumns != 1) return "the kv table's key is not its primary key";
  return {};
}

// Looks at the link itself, not its target, so a dangling symbolic link counts as taken. A path
// whose status cannot be read counts as absent.
bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
  return std::filesystem::path(p.string() + std::string(suffix));
}

// Another connection holds a lock. OpenFile asks this because a file in use by someone else must
// not be read as immutable.
bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A write-ahead log with commits not yet folded into the file.
bool HasUnmergedLog(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing log sets ec, and file_size then returns a huge value, so ec has to be tested before
  // the size.
  const auto size = std::filesystem::file_size(WithSuffix(file, "-wal"), ec);
  return !ec && size > 0;
}

// "<file>.corrupt-YYYYmmdd-HHMMSS", with "-2", "-3" ... when that name is taken.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
  const LocalDateTime t = GetClock().Now();
  const std::string base = fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", file.string(),
                                       t.year, t.month, t.day, t.hour, t.minute, t.second);
  std::filesystem::path candidate(base);
  // The "-wal" name is tested as well because MoveAside renames the journal next to the file, and
  // a rename would replace an older one kept there.
  for (int n = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++n) {
    candidate = fmt::format("{}-{}", base, n);
  }
  return candidate;
}

// The journal files go along, so that a new database never replays the old one's log.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::string& error) {
  std::error_code ec;
  // The database goes first: if this rename fails, no journal has moved yet and the file still has
  // its log beside it.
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

// Close saves what is pending and joins the writer; a std::thread destroyed while still joinable
// would end the program.
KeyValueStore::~KeyValueStore() { Close(); }

// On false the store still works, in memory: file_ stays set while db_ is null, which is how
// SaveAll tells an unread file from a store opened in memory. True can also mean a fresh, blank
// file after a damaged one was moved aside.
bool KeyValueStore::Open(const std::filesystem::path& file) {
  // Saves and closes an earlier file first. It also clears file_, so the new name is set after it.
  Close();
  file_ = file;
  std::error_code ec;
  // ec is not looked at: if the folder cannot be made, opening the file fails and gives the
  // reason.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  std::string why;
  const OpenResult first = OpenFile(file, why);
  if (first == OpenResult::Ok) return true;
  // Remembered so that Close can warn about changes that had nowhere to go; taken back below if a
  // new file opens.
  unread_ = true;
  if (first == OpenResult::Unavailable) {
    trouble_ = why;
    log::Error("Save store: cannot read {0} ({1}); it is left as it was, and this game starts "
               "from a blank save that is not saved",
               file.string(), why);
    return false;
  }
  const std::filesystem::path aside = AsidePath(file);
  std::string moveError;
  if (!MoveAside(file, aside, moveError)) {
    trouble_ = fmt::format("damaged, and it could not be moved aside: {}", moveError);
    log::Error("Save store: {0} is damaged ({1}) and could not be moved to {2} ({3}); it is left "
               "untouched and changes are kept in memory only",
               file.string(), why, aside.string(), moveError);
    return false;
  }
  log::Error("Save store: {0} is damaged ({1}); moved it to {2} and started a new save",
             file.string(), why, aside.string());
  if (OpenFile(file, why) == OpenResult::Ok) {
    unread_ = false;
    return true;
  }
  trouble_ = why;
  log::Error("Save store: cannot create {0} ({1}); changes are kept in memory only",
             file.string(), why);
  return false;
}

// Tries a normal read-write connection, then for some failures a read-only one on the file as it
// stands. Ok can therefore mean a store that loads but cannot save yet; the trouble is noted here
// and later commits try ReopenWritable.
KeyValueStore::OpenResult KeyValueStore::OpenFile(const std::filesystem::path& file,
                                                  std::string& why) {
  int code = SQLITE_OK;
  OpenResult result =
      OpenConnection(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why, code);
  // An immutable connection ignores both locks and the write-ahead log. With a lock held the file
  // might change while it is read, and with an unmerged log the newest commits would be missing,
  // so either case stays Unavailable.
  if (result == OpenResult::Unavailable && !IsBusy(code) && Exists(file) &&
      !HasUnmergedLog(file)) {
    // A full disk or a read-only medium: a WAL database cannot make its shared-memory file, but
    // with no log to replay the file alone holds the save, and it can be read as it stands.
    std::string ignored;
    // The second attempt's message goes to ignored, so why keeps the reason the normal open
    // failed, which is the one reported below.
    if (OpenConnection(ImmutableUri(file).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                       ignored, code) == OpenResult::Ok) {
      result = OpenResult::Ok;
    }
  }
  if (result != OpenResult::Ok) return result;
  log::Info("Save store: {0} opened, {1} keys", file.string(), values_.size());
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // A file without write permission is called read-only; otherwise the first failure, such as a
    // full disk, is named. The wording matches ReopenWritable's, so NoteTrouble does not log the
    // same reason again at the next commit.
    NoteTrouble(access(file.c_str(), W_OK) != 0 || why.empty() ? "the file is read-only" : why);
  }
  return result;
}

// All or nothing: on Ok db_ is open and values_ is loaded; on any other result db_ is null and
// values_ is empty, so the caller can try again with another name.
KeyValueStore::OpenResult KeyValueStore::OpenConnection(const char* name, int flags,
                                                        std::string& why, int& code) {
  const int rc = sqlite3_open_v2(name, &db_, flags, nullptr);
  OpenResult result = OpenResult::Ok;
  if (rc != SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails. It carries the message, and it still
    // has to be closed below.
    why = db_ != nullptr ? ErrorText(db_) : sqlite3_errstr(rc);
    result = IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  } else {
    sqlite3_busy_timeout(db_, kLockWaitMs);
    result = CheckFile(why);
    if (result == OpenResult::Ok) result = LoadRows(why);
  }
  // Taken before sqlite3_close, because the error code goes away with the handle.
  code = rc != SQLITE_OK || db_ == nullptr ? rc : sqlite3_errcode(db_);
  if (result != OpenResult::Ok) {
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    return result;
  }
  // From here a locked file fails a commit at once instead of holding up the frame; Close turns
  // the waiting on again.
  sqlite3_busy_timeout(db_, 0);
  return result;
}

// Goes from reading to writing: page integrity, the table's form, and only then the journal mode
// and a missing table. Each Statement sits in its own block because the journal mode cannot change
// to WAL while a read is still open.
KeyValueStore::OpenResult KeyValueStore::CheckFile(std::string& why) {
  auto failed = [&](int rc) {
    why = ErrorText(db_);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  };
  {
    // SQLite does not read the file on opening it, so a file that is not a database is first
    // noticed here. A sound file gives a single row, "ok"; otherwise the first row describes a
    // problem.
    Statement check(db_, "PRAGMA integrity_check");
    const int step = check.ok() ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
    if (step != SQLITE_ROW) return failed(step);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (text == nullptr || std::string_view(text) != "ok") {
      why = fmt::format("integrity check: {}", text != nullptr ? text : "no answer");
      return OpenResult::Damaged;
    }
  }
  bool hasTable = false;
  {
    Statement exists(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
    const int step = exists.ok() ? sqlite3_step(exists.get()) : sqlite3_errcode(db_);
    if (step != SQLITE_ROW && step != SQLITE_DONE) return failed(step);
    // No row only means the table is not there yet, as in a newly created file; it is not damage.
    hasTable = step == SQLITE_ROW;
  }
  if (hasTable) {
    why = KvFormProblem(db_);
    if (!why.empty()) return OpenResult::Damaged;
  }
  // Only now that the file is known sound may it change. WAL and a full sync per commit: a
  // commit that returned has reached the disk. On a read-only file the journal mode stays.
  int rc = ExecRc(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", why);
  if (rc == SQLITE_OK && !hasTable) {
    // The value column has no declared type, so SQLite keeps integers, reals and texts as they
    // were bound, and LoadRows can check the stored type against the type column.
    rc = ExecRc(db_, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                why);
  }
  if (rc == SQLITE_OK) return OpenResult::Ok;
  return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
}

// A row that does not fit is skipped with a warning, not treated as damage. It is not marked dirty
// either, so it stays in the file until its key is set again or everything is deleted.
KeyValueStore::OpenResult KeyValueStore::LoadRows(std::string& why) {
  Statement select(db_, "SELECT key, type, value FROM kv");
  if (!select.ok()) {
    why = ErrorText(db_);
    return IsDamage(sqlite3_errcode(db_)) ? OpenResult::Damaged : OpenResult::Unavailable;
  }
  sqlite3_stmt* s = select.get();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    // The byte count is used, not the terminating zero, so a key with a NUL inside arrives whole
    // and is caught below instead of being cut to a shorter key.
    const std::string key(keyText != nullptr ? keyText : "",
                          static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    const std::string_view type = typeText != nullptr ? typeText : "";
    // Read before the number conversions below, since SQLite leaves the reported type undefined
    // after a conversion.
    const int storage = sqlite3_column_type(s, 2);
    const int64_t i = sqlite3_column_int64(s, 2);
    const double d = sqlite3_column_double(s, 2);
    if (key.find('\0') != std::string::npos) {
      log::Warn("Save store: key {0} holds a NUL byte; it is ignored", Printable(key));
    } else if (type == "int" && storage == SQLITE_INTEGER &&
               i >= std::numeric_limits<int32_t>::min() &&
               i <= std::numeric_limits<int32_t>::max()) {
      // The range test above keeps a stored 2147483648 from wrapping to a negative number; such a
      // row is ignored.
      values_.emplace(key, static_cast<int32_t>(i));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) &&
               std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
      // An integer is accepted for a float, so a stored 3 loads as 3.0f. A value such as 1e39,
      // beyond the largest float (about 3.4e38), is ignored.
      values_.emplace(key, static_cast<float>(d));
    } else if (type == "string" && storage == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      values_.emplace(key, std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 2))));
    } else {
      log::Warn("Save store: key {0} holds no valid {1} value; it is ignored", key, type);
    }
  }
  // The loop ended on an error, not on the last row. A partly loaded save is refused;
  // OpenConnection drops the rows already read.
  if (rc != SQLITE_DONE) {
    why = ErrorText(db_);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  }
  return OpenResult::Ok;
}

// Close leaves file_ empty and db_ null, and that pair is what marks a store kept in memory by
// choice.
void KeyValueStore::OpenInMemory() { Close(); }

void KeyValueStore::Close() {
  // The order matters: a background commit that fails puts its changes back, then the writer is
  // joined, and only then does this thread write what is left.
  WaitForCommit();
  StopWriter();
  if (db_ != nullptr) {
    sqlite3_busy_timeout(db_, kLockWaitMs);  // the last chance: a passing lock is waited for
    if (!SaveAll()) {
      log::Error("Save store: {0} changes could not be written to {1} ({2}); the file keeps "
                 "its last saved state",
                 PendingCount(), file_.string(), trouble_);
    }
    sqlite3_close(db_);
    db_ = nullptr;
  } else if (unread_ && PendingCount() > 0) {
    log::Warn("Save store: {0} was not read, so this game's {1} changes were not saved to it",
              file_.string(), PendingCount());
  }
  // dirty_ holds iterators into values_, so the two are always emptied together.
  values_.clear();
  dirty_.clear();
  cleared_ = false;
  file_.clear();
  unread_ = false;
  trouble_.clear();
}

// Empty both for an unknown key and for one of another type; the getters do not convert, so an int
// 3 is not found by GetFloat.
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

std::vector<std::string> KeyValueStore::KeysWithPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so the matches lie side by side from lower_bound on. With keys "lock.1",
  // "lock.2" and "map", the prefix "lock." stops at "map".
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it) {
    keys.push_back(it->first);
  }
  return keys;
}

// Refuses what LoadRows would ignore at the next start: non-finite floats and keys with a NUL
// byte.
void KeyValueStore::Set(std::string_view key, Value value) {
  if (const auto* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) {
    log::Error("Save store: refused to store the non-finite float {0} under {1}", *f, key);
    return;
  }
  if (key.find('\0') != std::string_view::npos) {
    log::Error("Save store: refused the key {0}: it holds a NUL byte", Printable(key));
    return;
  }
  auto it = values_.find(key);
  // Equal means the same type and value: storing float 1 over int 1 is a change and gets written.
  // An unchanged value causes no commit.
  if (it != values_.end() && it->second == value) return;
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    it = values_.emplace(std::string(key), std::move(value)).first;
  }
  MarkDirty(it);
}

// Same effect as Set, but compares and assigns in place, so an unchanged text builds no temporary
// string. Skipping the key check is sound because a key already in the map passed it in Set or
// LoadRows.
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  const auto it = values_.find(key);
  auto* stored = it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
  if (stored == nullptr) return Set(key, std::string(value));  // new key, or one of another type
  if (*stored == value) return;
  stored->assign(value);
  MarkDirty(it);
}

// Keeps dirty_ sorted by key with each entry once, however often it is set. With "a" and "c"
// noted, "b" goes between them and a second "b" is found and skipped. Map iterators stay valid
// when other keys are added, so they can be held here.
void KeyValueStore::MarkDirty(Values::iterator entry) {
  const auto at = std::lower_bound(dirty_.begin(), dirty_.end(), entry->first,
                                   [](Values::iterator e, const std::string& key) { return e->first < key; });
  if (at == dirty_.end() || *at != entry) dirty_.insert(at, entry);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  // Makes the next commit delete the old rows in the same transaction that writes whatever is set
  // after this call.
  cleared_ = true;
}

bool KeyValueStore::SaveAll() {
  // The writer may still be using db_ and batch_. If its commit failed, its changes are pending
  // again after this and go into the save below.
  WaitForCommit();
  if (PendingCount() == 0) return true;
  if (db_ == nullptr) {
    if (file_.empty()) {  // in memory by choice: nothing to write
      dirty_.clear();
      cleared_ = false;
      return true;
    }
    return false;  // the file was not read: Open said so, and it stays untouched
  }
  std::string error;
  if (sqlite3_db_readonly(db_, "main") == 1 && !ReopenWritable(error)) {
    NoteTrouble(std::move(error));
    return false;
  }
  TakeBatch();
  if (!Commit(batch_, error)) {
    PutBack();
    NoteTrouble(std::move(error));
    return false;
  }
  NoteSaved();
  return true;
}

// Copies the entries so the game can go on changing values_ while the writer reads the batch; call
// it only with no commit in flight. rows does not shrink, which lets its strings reuse their
// memory: after 5 entries and then 2, rows still has 5 and count says 2.
void KeyValueStore::TakeBatch() {
  batch_.cleared = cleared_;
  if (batch_.rows.size() < dirty_.size()) batch_.rows.resize(dirty_.size());
  batch_.count = 0;
  for (Values::iterator entry : dirty_) {
    auto& [key, value] = batch_.rows[batch_.count++];
    key.assign(entry->first);
    value = entry->second;
  }
  dirty_.clear();
  cleared_ = false;
}

void KeyValueStore::PutBack() {
  if (batch_.cleared) {  // the next commit must again replace the whole file
    cleared_ = true;
    dirty_.clear();
    // Walking the map in order keeps dirty_ sorted, as MarkDirty's binary search needs. Every
    // entry is taken because the file's rows will all be deleted.
    for (auto it = values_.begin(); it != values_.end(); ++it) dirty_.push_back(it);
    return;
  }
  for (size_t i = 0; i < batch_.count; ++i) {
    // Only the key is used: the map may hold a newer value by now, and that is the one to write. A
    // key deleted in the meantime is skipped.
    if (auto it = values_.find(batch_.rows[i].first); it != values_.end()) MarkDirty(it);
  }
}

void KeyValueStore::NoteSaved() {
  if (trouble_.empty()) return;
  log::Info("Save store: {0} is saved again", file_.string());
  trouble_.clear();
}

// True means the changes are under way or there are none, not that they reached the disk;
// PollCommit tells that. Changes made during a running commit wait for a later call.
bool KeyValueStore::CommitInBackground() {
  PollCommit();
  if (inFlight_ || PendingCount() == 0) return true;
  // In memory, a file that was not read, or no threads: the commit is made here and now.
  if (db_ == nullptr || !StartWriter()) return SaveAll();
  std::string error;
  if (sqlite3_db_readonly(db_, "main") == 1 && !ReopenWritable(error)) {
    NoteTrouble(std::move(error));
    return false;
  }
  TakeBatch();
  {
    // Setting jobReady_ under the mutex is what hands the filled batch_ to the writer. Clearing
    // result_ keeps an earlier answer from being taken for this commit's.
    std::lock_guard<std::mutex> lock(mutex_);
    jobReady_ = true;
    result_.reset();
  }
  wake_.notify_all();
  inFlight_ = true;
  return true;
}

// Does not wait for the writer. Done or Failed is returned once; the next call says Idle unless a
// new commit has started.
KeyValueStore::CommitState KeyValueStore::PollCommit() {
  if (!inFlight_) return CommitState::Idle;
  std::optional<std::string> result;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result = std::move(result_);
    // A moved-from optional still counts as holding a value, so it has to be reset.
    result_.reset();
  }
  if (!result) return CommitState::Running;
  inFlight_ = false;
  if (result->empty()) {
    NoteSaved();
    return CommitState::Done;
  }
  PutBack();
  NoteTrouble(std::move(*result));
  return CommitState::Failed;
}

void KeyValueStore::WaitForCommit() {
  if (!inFlight_) return;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return result_.has_value(); });
  }
  // Called after the lock's block has ended, because PollCommit locks the same mutex; it then
  // takes the answer and does the bookkeeping.
  PollCommit();
}

bool KeyValueStore::StartWriter() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;  // a web build without threads
#else
  // The thread is started by the first commit that needs it and kept for later ones.
  if (writer_.joinable()) return true;
  try {
    writer_ = std::thread([this] { WriterLoop(); });
  } catch (const std::system_error& e) {
    static bool told = false;
    // std::exchange returns the old value, so the warning is logged only the first time, though
    // starting a thread is tried again at each commit.
    if (!std::exchange(told, true)) {
      log::Warn("Save store: no writer thread ({0}); commits are made on the frame", e.what());
    }
    return false;
  }
  return true;
#endif
}

void KeyValueStore::StopWriter() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that the writer cannot miss it between testing its condition and
    // going to sleep.
    stop_ = true;
  }
  wake_.notify_all();
  writer_.join();
  // Reset so that a writer started after the store is opened again does not stop at once.
  stop_ = false;
}

// The writer thread: commits each batch it is given; it never logs (the log is the main
// thread's), the main thread reads its answer.
void KeyValueStore::WriterLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || jobReady_; });
    // Reached without a job only when stopping; a batch handed over before the stop is still
    // committed first.
    if (!jobReady_) return;
    jobReady_ = false;
    // The mutex is free during the disk work, so PollCommit on the main thread does not wait for
    // the sync.
    lock.unlock();
    std::string error;
    const bool ok = Commit(batch_, error);
    lock.lock();
    // An empty string means success to PollCommit, so a failure without a message needs some text.
    result_ = ok ? std::string() : (error.empty() ? std::string("unknown error") : error);
    wake_.notify_all();
  }
}

// A file opened read-only stays so; once it may be written again, a new connection can.
bool KeyValueStore::ReopenWritable(std::string& why) {
  sqlite3* fresh = nullptr;
  // Opened without the create flag, so a save file that has disappeared is not replaced by an
  // empty one.
  bool ok = sqlite3_open_v2(file_.c_str(), &fresh, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  if (ok && sqlite3_db_readonly(fresh, "main") != 0) {
    why = "the file is read-only";
    ok = false;
  } else if (ok) {
    // The synchronous setting belongs to a connection, not to the file, so the new one needs it
    // again.
    ok = Exec(fresh, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", why);
  } else {
    why = fresh != nullptr ? ErrorText(fresh) : "cannot open it";
  }
  if (!ok) {
    sqlite3_close(fresh);
    return false;
  }
  sqlite3_busy_timeout(fresh, 0);
  // The old connection is given up only once the new one is ready; on failure db_ is unchanged.
  sqlite3_close(db_);
  db_ = fresh;
  return true;
}

void KeyValueStore::NoteTrouble(std::string why) {
  // A different reason is logged again, and so is the same one after a successful save, since
  // NoteSaved clears trouble_.
  if (why == trouble_) return;  // said once; the game plays on and tries again
  log::Error("Save store: cannot save to {0} ({1}); the file is left as it was, and the game "
             "plays on and tries again",
             file_.string(), why);
  trouble_ = std::move(why);
}

// Runs on the writer thread or, from SaveAll, on the main thread, so it uses only db_ and the
// batch, not values_ or dirty_. The inner function makes sure the insert statement is finalized
// before any ROLLBACK.
bool KeyValueStore::Commit(const Batch& batch, std::string& error) {
  const bool ok = [&] {
    // IMMEDIATE takes the write lock now, so another process's lock shows before any row is
    // written. The deletion and the inserts share the transaction: the file ends up with the old
    // save or the new one, not a mixture.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
    if (batch.cleared && !Exec(db_, "DELETE FROM kv", error)) return false;
    Statement insert(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)");
    if (!insert.ok()) {
      error = ErrorText(db_);
      return false;
    }
    sqlite3_stmt* s = insert.get();
    for (size_t i = 0; i < batch.count; ++i) {
      const auto& [key, value] = batch.rows[i];
      const std::string_view type = kTypeNames[value.index()];
      // SQLITE_STATIC makes SQLite read the batch's own memory without a copy; the batch stays
      // unchanged until the commit has ended.
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
      if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(s, 3, *i);
      } else if (const auto* f = std::get_if<float>(&value)) {
        // Every float is exact as a double, so LoadRows gets the same float back.
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
      } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
      if (sqlite3_step(s) != SQLITE_DONE) {
        error = ErrorText(db_);
        return false;
      }
      // A statement that has been stepped must be reset before new values can be bound to it.
      sqlite3_reset(s);
    }
    return Exec(db_, "COMMIT", error);
  }();
  if (!ok) {
    std::string ignored;
    // When BEGIN itself failed there is nothing to roll back and this fails too; its message goes
    // to ignored so that error keeps the first cause.
    Exec(db_, "ROLLBACK", ignored);
  }
  return ok;
}

}  // namespace gf
