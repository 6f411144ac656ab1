/*
 * Reads the start of a file through a descriptor into memory, ends an overlong text after its last
 * newline within the limit, and hands back each failure as a message.
 */
#include "frontend/forms/file_beginning.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "records/regular_file.h"

namespace frontend {

std::string ReadFileBeginning(const std::string& path, std::size_t limit, FileBeginning& out) {
  records::OpenedFile file = records::openRegularFile(path);
  if (!file.regular) return path + " is not a regular file.";
  if (file.fd < 0) return "Cannot show " + path + ": " + std::strerror(file.error) + ".";
  struct stat st;
  out = FileBeginning();
  // A failing fstat leaves the size at 0 and does not stop the read.
  if (::fstat(file.fd, &st) == 0) out.size = static_cast<std::uint64_t>(st.st_size);
  // One byte more than the limit tells whether anything is left.
  out.text.resize(limit + 1);
  std::size_t held = 0;
  while (held < out.text.size()) {
    ssize_t got = ::read(file.fd, out.text.data() + held, out.text.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Taken before close, which may change errno.
      std::string reason = std::strerror(errno);
      ::close(file.fd);
      return "Cannot show " + path + ": " + reason + ".";
    }
    if (got == 0) break;
    held += static_cast<std::size_t>(got);
  }
  ::close(file.fd);
  out.whole = held <= limit;
  if (!out.whole) {
    // The beginning ends with the last whole line that fits.
    std::size_t cut = out.text.rfind('\n', limit - 1);
    // With limit 10, a first line of 7 bytes and a longer rest fill all 11 bytes; the newline at
    // index 6 keeps 7. Without a newline the text is cut at the limit.
    held = cut == std::string::npos ? limit : cut + 1;
  }
  out.text.resize(held);
  out.text.shrink_to_fit();
  return {};
}

}  // namespace frontend
