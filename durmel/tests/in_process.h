// Runs one stage of the engine in the test process on a set file of the test's
// own, and reads back the report it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "durmel/problem.h"
#include "durmel/units.h"
#include "engine_run.h"
#include "engine/report_tables.h"

namespace durmel::testing {

// A record with each text placed at its 1-based column, blanks elsewhere.
inline std::string record(const std::map<int, std::string>& fields) {
  std::string r;
  for (const auto& [column, text] : fields) {
    if (r.size() < std::size_t(column - 1 + text.size())) r.resize(column - 1 + text.size(), ' ');
    r.replace(std::size_t(column - 1), text.size(), text);
  }
  return r;
}

struct StageResult {
  bool fatal = false;
  std::vector<std::string> out;
};

// The two lines of the fatal stop, after its empty line.
inline std::vector<std::string> fatalLines() {
  return {"", "      FATAL ERROR ENCOUNTERED", "      PROCESSING DISCONTINUED"};
}

// Opens `setText` as the set file and a fresh report, then runs `stage` on them.
template <class Stage>
StageResult runStage(const std::string& setText, Stage stage) {
  fs::path dir = freshDirectory();
  writeFile(dir / "study.set", setText);
  StageResult result;
  {
    durmel::Units units;
    units.setFile.open((dir / "study.set").string());
    units.out.create((dir / "study.out").string());
    try {
      stage(units);
    } catch (const engine::FatalStop&) {
      result.fatal = true;
    }
    units.out.close();
  }
  result.out = splitLines(readFile(dir / "study.out"));
  fs::remove_all(dir);
  return result;
}

// True when `part` stands in `lines` as consecutive lines.
inline bool containsRun(const std::vector<std::string>& lines, const std::vector<std::string>& part) {
  if (part.empty()) return true;
  for (std::size_t i = 0; i + part.size() <= lines.size(); ++i) {
    bool all = true;
    for (std::size_t j = 0; j < part.size() && all; ++j) all = lines[i + j] == part[j];
    if (all) return true;
  }
  return false;
}

// True when the lines of `part` stand in `lines` in the same order, with any
// other lines between them.
inline bool containsInOrder(const std::vector<std::string>& lines,
                            const std::vector<std::string>& part) {
  std::size_t k = 0;
  for (const std::string& l : lines)
    if (k < part.size() && l == part[k]) ++k;
  return k == part.size();
}

// True when `lines` ends with `tail`.
inline bool endsWith(const std::vector<std::string>& lines, const std::vector<std::string>& tail) {
  if (tail.size() > lines.size()) return false;
  for (std::size_t j = 0; j < tail.size(); ++j)
    if (lines[lines.size() - tail.size() + j] != tail[j]) return false;
  return true;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "|" + l + "\n";
  return s;
}

}  // namespace durmel::testing
