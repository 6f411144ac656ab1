/*
 * Resolves a link and refuses a directory before anything is created, then fills a temporary file
 * and renames it onto the target as the last step. From mkstemp on, each failure unlinks the
 * temporary file and returns the system's text for the error.
 */
#include "frontend/forms/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace frontend {

namespace {

std::string reason(int error) { return std::strerror(error); }

// The permissions of the file replaced, or those a new file gets.
mode_t modeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  // umask can be read only by setting it, so it is put straight back; a mask of 022 gives a new
  // file 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string ReplaceFileContents(const std::string& givenPath, const std::string& contents) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A link is followed, so that the file it names gets the new contents.
  std::string path = givenPath;
  if (fs::is_symlink(givenPath, ec)) {
    fs::path target = fs::weakly_canonical(givenPath, ec);
    if (ec) return reason(ec.value());
    path = target.string();
  }
  if (fs::is_directory(path, ec)) return reason(EISDIR);
  fs::path parent = fs::path(path).parent_path();
  // In the target's own directory, since rename cannot cross file systems: out/a.set gives
  // out/.a.set.XXXXXX.
  std::string pattern = (parent.empty() ? fs::path(".") : parent).string() + "/." +
                        fs::path(path).filename().string() + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return reason(errno);
  // Takes the error as a value, read before close and unlink can change errno.
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.data());
    return reason(error);
  };
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // mkstemp creates the file with mode 0600, which the rename would otherwise carry over to the
  // target.
  if (::fchmod(fd, modeFor(path)) != 0) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  // Not through fail, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temp.data());
    return reason(error);
  }
  if (::rename(temp.data(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.data());
    return reason(error);
  }
  return {};
}

}  // namespace frontend
