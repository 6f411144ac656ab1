// Small helpers of the record facility tests: a scratch directory with files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace records::testing {

// Creates a uniquely named directory under the system's temporary path, moves whole files in and
// out of it byte for byte, and deletes the whole tree on destruction.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "records-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
    dir_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() { std::filesystem::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string put(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the semicolon, so the bytes are flushed before the caller
    // gets the path.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace records::testing
