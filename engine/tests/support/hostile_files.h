// Files that are not what a study's files should be, for the engines' tests:
// FIFOs, sparse files without a line end, other systems' line ends and byte order
// marks, and a small disk that is nearly full.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/tests/support/engine_dir.h"

namespace engine_test {

// A file of `bytes` NUL bytes and no line end, which takes no room on the disk.
inline void writeSparse(const fs::path& path, long bytes) {
  writeFile(path, "");
  if (::truncate(path.c_str(), bytes) != 0) std::abort();
}

// The text with a UTF-8 byte order mark in front.
inline std::string withByteOrderMark(const std::string& text) { return "\xEF\xBB\xBF" + text; }

// The text with every LF or CR LF line end turned into a lone CR.
inline std::string withLoneCrs(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\n' ? '\r' : text[i];
  }
  return out;
}

// A 64 KB tmpfs mounted at `at` and filled up to the last `freePages` pages; not
// mounted (mounted() false) where the machine does not allow it.
class SmallDisk {
 public:
  SmallDisk(const fs::path& at, int freePages) : at_(at) {
    fs::create_directory(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    if (!mounted_) return;
    const long page = ::sysconf(_SC_PAGESIZE);
    std::FILE* f = std::fopen((at_ / "filler").c_str(), "wb");
    std::string block(std::size_t(page), 'x');
    if (f == nullptr) return;
    for (long k = 0; k < (64 * 1024) / page - freePages; ++k) std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

}  // namespace engine_test
