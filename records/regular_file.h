// Opening an input file that must be a regular file, without ever waiting on it:
// a FIFO or a device is refused at once instead of blocking or being read
// without end.
#pragma once

#include <string>

namespace records {

struct OpenedFile {
  int fd = -1;           // open read-only, blocking reads; -1 when not opened
  int error = 0;         // the system's error number when not opened (EISDIR for a directory)
  bool regular = true;   // false: the file exists but is not a regular file
};

// Opens an existing regular file read-only; the caller closes fd.
OpenedFile openRegularFile(const std::string& path);

}  // namespace records
