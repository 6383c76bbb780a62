/*
 * Wraps SQLite's default file system in one that passes calls on but can fail reads and writes or
 * force database files to open read-only. SQLite calls it through plain function pointers, so the
 * functions find the fault settings through the global gFaults and the real file system through
 * pAppData. An open file is a small header with the real file's bytes right behind it, and the
 * file methods step over the header before forwarding. The constructor registers the wrapper as
 * the default and the destructor puts the real one back, so stores must be closed before the
 * object goes.
 */
#include "FaultyVfs.h"

#include <cassert>

namespace {

// Set by the constructor and cleared by the destructor. Read, Write and Open use it without a null
// check, so they may run only while the FaultyVfs lives.
FaultyVfs* gFaults = nullptr;

// A file of the faulty system: the real file follows it in the same allocation.
struct File {
  // This must stay the first member: SQLite holds the address as a sqlite3_file pointer, and Of
  // casts it straight back to a File.
  sqlite3_file base;
  // One past this header is the first byte of the real file's part, inside the block that SQLite
  // allocates by szOsFile.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods& Real(sqlite3_file* f) { return *Of(f)->real()->pMethods; }

int Close(sqlite3_file* f) { return Real(f).xClose(Of(f)->real()); }
int Read(sqlite3_file* f, void* data, int n, sqlite3_int64 at) {
  // The setting is looked at on each call, so a test can switch the error on or off while a store
  // is open.
  if (gFaults->readError != SQLITE_OK) return gFaults->readError;
  return Real(f).xRead(Of(f)->real(), data, n, at);
}
int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
  // There is no check of which file it is, so journal and write-ahead log writes fail as well.
  if (gFaults->writeError != SQLITE_OK) return gFaults->writeError;
  return Real(f).xWrite(Of(f)->real(), data, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f).xTruncate(Of(f)->real(), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f).xSync(Of(f)->real(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f).xFileSize(Of(f)->real(), size); }
int Lock(sqlite3_file* f, int level) { return Real(f).xLock(Of(f)->real(), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f).xUnlock(Of(f)->real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f).xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f).xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f).xSectorSize(Of(f)->real()); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f).xDeviceCharacteristics(Of(f)->real()); }
// The shared-memory calls serve the write-ahead log mode and are forwarded untouched, so the
// faults do not reach them.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f).xShmMap(Of(f)->real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f).xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f).xShmBarrier(Of(f)->real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f).xShmUnmap(Of(f)->real(), deleteFlag); }
// No memory-mapped reads: they would pass by Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  // Success with a null pointer tells SQLite that no mapping is available, and it then reads
  // through xRead.
  return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The entries are matched by position with sqlite3_io_methods. The leading 3 is the version of the
// table, the one that includes Fetch and Unfetch.
const sqlite3_io_methods kMethods = {
    3,         Close,    Read,         Write,  Truncate, Sync,     FileSize,
    Lock,      Unlock,   CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
    ShmMap,    ShmLock,  ShmBarrier,   ShmUnmap, Fetch,  Unfetch,
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  // Only the main database is affected; journal and log files keep the flags they came with. The
  // read-write and create flags are cleared first, because they contradict read-only.
  if (gFaults->readOnly && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  File* file = Of(f);
  // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until the
  // real open has succeeded.
  file->base.pMethods = nullptr;
  const int rc = real->xOpen(real, name, file->real(), flags, outFlags);
  if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
  return rc;
}

// As in the functions below, the real call gets its own sqlite3_vfs and not v, because it may read
// its own fields from it.
int Delete(sqlite3_vfs* v, const char* name, int sync) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xDelete(real, name, sync);
}
int Access(sqlite3_vfs* v, const char* name, int flags, int* out) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs* v, const char* name, int n, char* out) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xFullPathname(real, name, n, out);
}
int Randomness(sqlite3_vfs* v, int n, char* out) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xRandomness(real, n, out);
}
int Sleep(sqlite3_vfs* v, int microseconds) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs* v, double* out) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xCurrentTime(real, out);
}
int GetLastError(sqlite3_vfs* v, int n, char* out) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xGetLastError(real, n, out);
}
int CurrentTimeInt64(sqlite3_vfs* v, sqlite3_int64* out) {
  auto* real = static_cast<sqlite3_vfs*>(v->pAppData);
  return real->xCurrentTimeInt64(real, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
  assert(gFaults == nullptr && "one faulty file system at a time");
  gFaults = this;
  // Null asks for the current default. This has to come before the registration below, or the
  // lookup would find the wrapper itself.
  real_ = sqlite3_vfs_find(nullptr);
  // Version 2 is the one that adds xCurrentTimeInt64, the last function set here.
  vfs_.iVersion = 2;
  // SQLite allocates this many bytes for a file, so it must cover both parts: with a header of 8
  // bytes and a real file of 120, it is 128.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "faulty";
  vfs_.pAppData = real_;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = GetLastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default. SQLite keeps the address of vfs_, so the object must stay where it
  // is while registered.
  sqlite3_vfs_register(&vfs_, 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&vfs_);
  // Registering the real file system again with 1 makes it the default once more, so stores opened
  // later go straight to it.
  sqlite3_vfs_register(real_, 1);
  gFaults = nullptr;
}
