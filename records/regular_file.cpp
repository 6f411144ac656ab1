/*
 * Opens a path without waiting, checks the descriptor itself with fstat, and hands back either an
 * fd the caller owns or a failure with fd still -1.
 */
#include "records/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace records {

OpenedFile openRegularFile(const std::string& path) {
  OpenedFile opened;
  if (path.find('\0') != std::string::npos) {
    opened.error = EINVAL;
    return opened;
  }
  // Non-blocking, so that a FIFO or a device is refused instead of waited for.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    opened.error = errno;
    return opened;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    opened.error = errno;
    ::close(fd);
    return opened;
  }
  if (!S_ISREG(st.st_mode)) {
    opened.regular = false;
    opened.error = S_ISDIR(st.st_mode) ? EISDIR : 0;
    ::close(fd);
    return opened;
  }
  // O_NONBLOCK matters only while opening; clearing it gives the caller ordinary blocking reads.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  opened.fd = fd;
  return opened;
}

}  // namespace records
