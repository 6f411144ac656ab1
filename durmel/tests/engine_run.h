// Runs the durmel program in a fresh directory holding the given files, and
// reads back what it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tests/support/engine_dir.h"

namespace durmel::testing {

namespace fs = std::filesystem;

using engine::testing::readFile;
using engine::testing::splitLines;
using engine::testing::writeFile;

// The lines of a report or a file.
using Lines = std::vector<std::string>;

// The lines of A followed by those of B.
inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string fixture(const std::string& name) {
  return readFile(fs::path(DURMEL_FIXTURES) / name);
}

// A fresh, empty directory of its own for one test.
inline fs::path freshDirectory() { return engine::testing::freshDirectory("durmel-test"); }

struct EngineRun {
  int status = -1;
  fs::path dir;  // the engine's working directory
  std::vector<std::string> console;
  std::string errors;  // stderr
  std::shared_ptr<engine::testing::EngineDir> cleanup;  // removes the directory when the last copy goes

  bool exists(const std::string& name) const { return fs::exists(dir / name); }
  std::string raw(const std::string& name) const { return readFile(dir / name); }
  std::vector<std::string> lines(const std::string& name) const { return splitLines(raw(name)); }
};

// Writes the files into a fresh working directory and runs durmel there, with its
// console and error streams captured beside it.
inline EngineRun runDurmel(const std::map<std::string, std::string>& files) {
  EngineRun run;
  run.cleanup = std::make_shared<engine::testing::EngineDir>("durmel-test");
  run.dir = run.cleanup->path();
  for (const auto& [name, text] : files) run.cleanup->write(name, text);
  engine::testing::ProgramRun r = run.cleanup->run(DURMEL_BINARY);
  run.status = r.status;
  run.console = r.consoleLines();
  run.errors = r.errors;
  return run;
}

}  // namespace durmel::testing
