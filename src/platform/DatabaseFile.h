// Whole-file work on a SQLite database that another connection may hold open in WAL mode: a
// consistent copy and a check. Both go through SQLite, never through the file's bytes, which
// miss what still sits in the write-ahead log.
#pragma once

#include <filesystem>
#include <string>

namespace gf {

// Copies the database at from into a new file to (replaced whole when it exists) with SQLite's
// online backup API; the copy keeps a rollback journal, so that it is one self-contained file.
// False, with the reason in error and no file at to, when from cannot be read.
bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::string& error);

// True when file opens read-only as a database and passes SQLite's integrity check; the reason
// in error otherwise. Nothing is written to the file.
bool CheckDatabase(const std::filesystem::path& file, std::string& error);

}  // namespace gf
