#include "platform/engine/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pp {

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool SaveFolderLock::acquire(const std::filesystem::path& dir,
                             const std::function<void()>& on_wait, std::string& error) {
  const std::filesystem::path file = dir / kFileName;
  // A link there is not followed: the lock never creates or touches a file elsewhere.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = "cannot lock the save folder with " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  int r = ::flock(fd, LOCK_EX | LOCK_NB);
  if (r != 0 && errno == EWOULDBLOCK) {
    on_wait();
    while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
  }
  if (r != 0) {
    error = "cannot lock the save folder with " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace pp
