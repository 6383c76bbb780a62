// A SQLite file system for tests that fails on demand, as a full disk, a failing drive or a
// read-only file would. While it lives it is SQLite's default, so the store under test uses it
// without knowing; every call it does not fail goes to the real file system.
#pragma once

#include <sqlite3.h>

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  int writeError = SQLITE_OK;  // every write of any file fails with this (SQLITE_FULL: a full disk)
  int readError = SQLITE_OK;   // every read of any file fails with this
  bool readOnly = false;       // database files open read-only, as a file without write access does

 private:
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
};
