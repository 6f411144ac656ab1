// A fresh scratch directory that is the current directory while the object
// lives, for the tests of what the front ends read and write in the start-up
// directory (the configuration file, a relative set file and its run). When it
// goes, the former current directory is back and the scratch one is removed.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/tests/support/engine_dir.h"

namespace frontend::testing {

class ScratchCurrentDirectory {
 public:
  explicit ScratchCurrentDirectory(const std::string& prefix)
      : before_(std::filesystem::current_path()), dir_(engine::testing::freshDirectory(prefix)) {
    std::filesystem::current_path(dir_);
  }
  ~ScratchCurrentDirectory() {
    std::error_code ec;
    std::filesystem::current_path(before_, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchCurrentDirectory(const ScratchCurrentDirectory&) = delete;
  ScratchCurrentDirectory& operator=(const ScratchCurrentDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path before_;
  std::filesystem::path dir_;
};

}  // namespace frontend::testing
