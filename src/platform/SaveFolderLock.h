// Keeps a second game from playing from the same save folder: an OS lock (flock) on the file
// "gearfall.lock" in the folder, held while this object lives. The kernel drops the lock with its
// process, so a game that was killed leaves no stale lock behind.
#pragma once

#include <filesystem>
#include <string>

namespace gf {

class SaveFolderLock {
 public:
  SaveFolderLock() = default;
  ~SaveFolderLock() { Release(); }
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // Takes the lock; false, with why, when another process holds it or it cannot be taken. True
  // with why when no lock file can be made (a read-only folder): the game may go on.
  bool Acquire(const std::filesystem::path& folder, std::string& why);
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace gf
