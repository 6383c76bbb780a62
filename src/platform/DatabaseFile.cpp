/*
 * Copies and checks SQLite databases through short-lived connections that close themselves when
 * they leave scope. A copy is built under a ".partial" name and renamed at the end, so a failed
 * one does not appear under the target name. Failures come back as false with a text in error.
 */
#include "platform/DatabaseFile.h"

#include <sqlite3.h>

#include <memory>

namespace gf {
namespace {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Nothing, with the reason, when the file cannot be opened with these flags.
Database OpenDatabase(const std::filesystem::path& file, int flags, std::string& error) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  // SQLite can hand out a handle even when opening fails, and it must be closed too, so it is
  // owned before the result is checked.
  Database owned(db);
  if (rc != SQLITE_OK) {
    error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return nullptr;
  }
  // Waits up to 2 seconds for another connection's lock instead of failing at once.
  sqlite3_busy_timeout(db, 2000);
  return owned;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message != nullptr ? message : sqlite3_errmsg(db);
  // SQLite allocated the message, so it is freed here after the copy into error; freeing null does
  // nothing.
  sqlite3_free(message);
  return false;
}

bool Backup(sqlite3* from, sqlite3* to, std::string& error) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (backup == nullptr) {
    error = sqlite3_errmsg(to);
    return false;
  }
  // -1 copies all remaining pages in a single step.
  const int step = sqlite3_backup_step(backup, -1);
  // Finish is called even after a failed step, because it releases the backup object.
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE || finish != SQLITE_OK) {
    // A failed step is described by its own code; when just finish failed, the target connection
    // has the message.
    error = step != SQLITE_DONE && step != SQLITE_OK ? sqlite3_errstr(step) : sqlite3_errmsg(to);
    return false;
  }
  return true;
}

bool IsDatabase(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::string& error) {
  // Opening a missing file read-write would create it; a copy must not invent a source.
  if (!IsDatabase(from)) {
    error = "there is no such file";
    return false;
  }
  // Read-write without create: a read-only connection cannot join a WAL database whose
  // shared-memory file is missing.
  const Database source = OpenDatabase(from, SQLITE_OPEN_READWRITE, error);
  if (!source) return false;
  const std::filesystem::path partial(to.string() + ".partial");
  std::error_code ec;
  // Clears what an interrupted copy left, so the backup starts from a new file.
  std::filesystem::remove(partial, ec);
  bool copied = false;
  {
    const Database target =
        OpenDatabase(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    // The copied pages carry the source's WAL mode with them; switching to DELETE leaves a single
    // file. The inner block closes the target before the rename.
    copied = target && Backup(source.get(), target.get(), error) &&
             Exec(target.get(), "PRAGMA journal_mode=DELETE", error);
  }
  // The copy gets its name only when it is whole.
  if (copied) std::filesystem::rename(partial, to, ec);
  // rename clears ec on success, so an error from the earlier remove does not count here.
  if (copied && ec) {
    error = ec.message();
    copied = false;
  }
  if (!copied) {
    std::filesystem::remove(partial, ec);
    std::filesystem::remove(std::filesystem::path(partial.string() + "-journal"), ec);
  }
  return copied;
}

bool CheckDatabase(const std::filesystem::path& file, std::string& error) {
  if (!IsDatabase(file)) {
    error = "there is no such file";
    return false;
  }
  const Database db = OpenDatabase(file, SQLITE_OPEN_READONLY, error);
  if (!db) return false;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db.get());
    return false;
  }
  const int step = sqlite3_step(check);
  const auto* text = step == SQLITE_ROW
                         ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                         : nullptr;
  // The text belongs to the statement, so it is copied before finalize frees it.
  const std::string answer = text != nullptr ? text : sqlite3_errmsg(db.get());
  sqlite3_finalize(check);
  // An intact database answers with the single row "ok"; otherwise the first row describes a
  // problem.
  if (answer != "ok") {
    error = step == SQLITE_ROW ? "integrity check: " + answer : answer;
    return false;
  }
  return true;
}

}  // namespace gf
