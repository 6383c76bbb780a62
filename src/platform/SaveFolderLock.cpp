#include "platform/SaveFolderLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gf {
namespace {

constexpr const char* kLockName = "gearfall.lock";

// The holder's process id as it wrote it, or "?".
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  return n > 0 ? std::string(text, static_cast<size_t>(n)) : "?";
}

}  // namespace

bool SaveFolderLock::Acquire(const std::filesystem::path& folder, std::string& why) {
  Release();
  why.clear();
  const std::filesystem::path file = folder / kLockName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {  // a read-only folder: no game can write there, so none needs keeping out
    why = fmt::format("cannot make the lock file {}: {}; a second game would not be kept out",
                      file.string(), std::strerror(errno));
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    why = errno == EWOULDBLOCK
              ? fmt::format("another Gearfall (process {}) is playing from the save folder {}; "
                            "quit it first",
                            HolderOf(fd), folder.string())
              : fmt::format("cannot lock {}: {}", file.string(), std::strerror(errno));
    close(fd);
    return false;
  }
  // Only the message a second game shows needs the number; the lock holds without it.
  const std::string pid = std::to_string(getpid());
  const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) >= 0;
  (void)noted;
  fd_ = fd;
  return true;
}

void SaveFolderLock::Release() {
  if (fd_ < 0) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}

}  // namespace gf
