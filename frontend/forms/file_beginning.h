// Reading a file to be shown in the viewer: a regular file only, opened without
// waiting on it, and no more of it than a window can hold, so that a FIFO, a
// device or a report of hundreds of megabytes neither freezes nor floods it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace frontend {

struct FileBeginning {
  std::string text;        // the file, or its first whole lines within the limit
  std::uint64_t size = 0;  // the file's size in bytes
  bool whole = true;       // text holds the whole file
};

// Reads at most limit bytes of the file; "" when read, else the message that
// says why not.
std::string ReadFileBeginning(const std::string& path, std::size_t limit, FileBeginning& out);

}  // namespace frontend
