// Replacing a file's contents as a whole: a temporary file beside it is written,
// flushed to disk and renamed over it, so that a failure at any point leaves the
// old file exactly as it was.
#pragma once

#include <string>

namespace frontend {

// Writes contents as the file path; empty on success, else the system's reason.
std::string ReplaceFileContents(const std::string& path, const std::string& contents);

}  // namespace frontend
