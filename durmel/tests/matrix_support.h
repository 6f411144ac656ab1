// A report and a construct results file in a scratch directory, a block problem
// with constructs, and the lines the report tables lay out, for the matrix tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "durmel/group_tables.h"
#include "durmel/matrix_reports.h"
#include "durmel/problem.h"
#include "durmel/units.h"
#include "engine/tests/support/engine_dir.h"
#include "engine/tests/support/matrix_tables.h"

namespace durmel::testing {

// The report and the construct results file of one test.
struct MatrixFiles {
  engine::testing::EngineDir dir{"durmel-matrix"};
  durmel::Units units;

  MatrixFiles() {
    units.out.create((dir / "REPORT.OUT").string());
    units.constructResults.create((dir / "RESULTS.CON").string());
  }
  std::vector<std::string> report() {
    units.out.close();
    return engine::testing::splitLines(engine::testing::readFile(dir / "REPORT.OUT"));
  }
  std::vector<std::string> results() {
    units.constructResults.close();
    return engine::testing::splitLines(engine::testing::readFile(dir / "RESULTS.CON"));
  }
};

using engine::testing::f10;
using engine::testing::fill;
using engine::testing::name10;
using engine::testing::setPersonality;
using engine::testing::setVariables;
using engine::testing::tableLines;

// Values in F10.4, one after another.
inline std::string values(std::initializer_list<double> xs) {
  std::string s;
  for (double x : xs) s += f10(x);
  return s;
}

// The lines of the given tables, one after another.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A 40-position vector with the given values from position FIRST on.
inline durmel::Vector40 vector40(std::initializer_list<float> xs, int first = 1) {
  durmel::Vector40 v;
  for (float x : xs) v(first++) = x;
  return v;
}

}  // namespace durmel::testing
