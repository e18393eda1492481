/*
 * Sorts the destination by what stat finds: a directory is refused, a device or pipe is written
 * directly, and everything else goes through a temporary file and a rename. Both writing paths
 * share one helper that writes, closes and keeps the first errno for the message.
 */
#include "platform/engine/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace pp {

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n >= 0) {
      // A write may take only part: of 10 bytes with 4 taken, the next turn offers the remaining
      // 6.
      data.remove_prefix(static_cast<size_t>(n));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

namespace {

// Writes and closes fd; errno tells why when false.
bool write_and_close(int fd, std::string_view bytes) {
  const bool written = write_all(fd, bytes);
  // close() may overwrite errno, and the failed write is the cause to report.
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = write_errno;
  return written && closed;
}

}  // namespace

std::string write_report_file(const std::filesystem::path& file, std::string_view bytes) {
  const std::string failed = "cannot write " + file.string() + ": ";
  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return failed + std::strerror(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || !write_and_close(fd, bytes)) return failed + std::strerror(errno);
    return {};
  }
  // A link is written through, as opening it would: the link stays, its target changes.
  std::error_code ec;
  // rename() would replace the link itself, so the temporary file goes beside the file it points
  // to.
  const std::filesystem::path target =
      std::filesystem::is_symlink(file, ec) ? std::filesystem::weakly_canonical(file, ec) : file;
  static std::atomic<unsigned> count{0};
  std::filesystem::path temp = target;
  // Process id and counter keep concurrent writers' names apart.
  temp += ".part." + std::to_string(::getpid()) + "." + std::to_string(count++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return failed + std::strerror(errno);
  if (!write_and_close(fd, bytes) || ::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved before unlink() can change it.
    const int why = errno;
    ::unlink(temp.c_str());
    return failed + std::strerror(why);
  }
  return {};
}

}  // namespace pp
