// Files that are not what a study's files should be, for the engines' tests:
// FIFOs, sparse files without a line end, other systems' line ends and byte order
// marks, and a small disk that is nearly full.
#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/tests/support/engine_dir.h"
#include "engine/tests/support/text_variants.h"

namespace engine::testing {

// A file of `bytes` NUL bytes and no line end, which takes no room on the disk.
inline void writeSparse(const fs::path& path, long bytes) {
  writeFile(path, "");
  if (::truncate(path.c_str(), bytes) != 0) std::abort();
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

// One way of making a study's files hostile, and how the run must end then.
template <class Dir>
struct HostileCase {
  const char* what;
  std::function<void(const Dir&)> prepare;  // after the study is put in place
  int status;
  std::string message;  // 1: the console line before the fatal lines; 2: stderr
  bool sameReport = false;  // the report is the study's, byte for byte
  Console console = Console::Captured;  // where the run's standard output goes
};

// Runs `program` on the study that `put` lays in a directory of `newDir()`, then
// once more for each case in a fresh directory made hostile by its prepare, and
// holds each run to its case. Every run must end within 10 seconds, and of the
// files there before it only the `outputs` may change. `report` names the report.
template <class Dir, class NewDir, class Put>
void expectHostileCases(const NewDir& newDir, const char* program, const Put& put,
                        const std::vector<HostileCase<Dir>>& cases, const std::string& report,
                        const std::vector<std::string>& outputs) {
  Dir plainDir = newDir();
  put(plainDir);
  ASSERT_EQ(static_cast<const EngineDir&>(plainDir).run(program).status, 0);
  const std::string plain = plainDir.read(report);
  for (const HostileCase<Dir>& c : cases) {
    SCOPED_TRACE(c.what);
    Dir dir = newDir();
    put(dir);
    c.prepare(dir);
    std::map<std::string, std::string> inputs;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.is_regular_file()) inputs[entry.path().filename()] = dir.read(entry.path().filename());
    ProgramRun r = static_cast<const EngineDir&>(dir).run(program, 10, c.console);
    if (r.status == -1) {
      ADD_FAILURE() << "the run did not exit: killed by a signal or at the time-out";
      continue;
    }
    EXPECT_EQ(r.status, c.status) << r.errors;
    if (c.status == 2) {
      EXPECT_EQ(r.errors, c.message);
    } else if (c.status == 1) {
      auto lines = r.consoleLines();
      ASSERT_GE(lines.size(), 4u);
      EXPECT_EQ(lines[lines.size() - 4], c.message);
      EXPECT_EQ(r.errors, "");
    } else {
      EXPECT_EQ(r.errors, "");
    }
    if (c.sameReport) {
      EXPECT_TRUE(dir.read(report) == plain) << "the report differs";
    }
    for (const auto& [name, bytes] : inputs) {
      if (std::find(outputs.begin(), outputs.end(), name) == outputs.end()) {
        EXPECT_TRUE(dir.read(name) == bytes) << name << " was changed";
      }
    }
  }
}

}  // namespace engine::testing
