// Runs the kestav program in a fresh temporary directory holding the files a test
// writes there, and reads back what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/tests/support/engine_dir.h"

namespace kestav::testing {

namespace fs = std::filesystem;

// A scratch working directory, removed when the test ends.
class EngineDir : public engine::testing::EngineDir {
 public:
  using Result = engine::testing::ProgramRun;

  EngineDir() : engine::testing::EngineDir("kestav-test") {}

  // Copies a file of kestav/tests/fixtures in under the given name.
  void copyFixture(const std::string& fixture, const std::string& name) const {
    copyIn(fs::path(KESTAV_FIXTURES) / fixture, name);
  }
  // Runs kestav with this directory as its working directory; no arguments. With a
  // time-out, a run still going then is killed (status -1).
  Result run(unsigned timeoutSeconds = 0) const {
    return engine::testing::EngineDir::run(KESTAV_BINARY, timeoutSeconds);
  }
};

// One run of a set file given as lines, with a data file, under a pointer file
// that also names both result files (extra lines are never read).
struct SetFileRun {
  EngineDir dir;
  EngineDir::Result result;
  std::vector<std::string> report;  // the output file's lines

  explicit SetFileRun(const std::vector<std::string>& set, const std::string& data = "") {
    dir.writeLines("s.set", set);
    dir.write("d.dat", data);
    dir.write("QJ.IST", "s.set\nd.dat\nr.out\ncon.txt\nind.txt\n");
    result = dir.run();
    report = dir.lines("r.out");
  }
  // The report from line `first` (0-based) on.
  std::vector<std::string> from(std::size_t first) const {
    if (first > report.size()) first = report.size();
    return {report.begin() + long(first), report.end()};
  }
};

// The fatal lines that end every stopped run.
inline std::vector<std::string> fatalLines() {
  return {"", "      FATAL ERROR ENCOUNTERED", "      PROCESSING DISCONTINUED"};
}

// The banner at the top of every report.
inline std::vector<std::string> bannerLines() {
  return {"",
          "",
          "",
          "          PROGRAM KESTAV         VERSION V.2 7/95",
          "",
          "            PROGRAM DESIGNED FOR SOCIAL RELATIONS ANALYSIS",
          "            OF ROUND ROBIN DESIGNS"};
}

// The title as the report writes it: an empty line, 7 blanks and 80 characters,
// an empty line.
inline std::vector<std::string> titleLines(const std::string& title) {
  std::string t = title;
  t.resize(80, ' ');
  return {"", "       " + t, ""};
}

// Concatenates line lists.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace kestav::testing
