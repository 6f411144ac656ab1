// A report and a construct results file in a scratch directory, a problem with
// constructs, and the lines the report tables lay out, for the matrix report tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/tests/support/matrix_tables.h"
#include "engine_run.h"
#include "kestav/matrix_reports.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav::testing {

// The report and the construct results file of one test.
struct MatrixFiles {
  EngineDir dir;
  kestav::Units units;

  MatrixFiles() {
    units.out.create((dir / "REPORT.OUT").string());
    units.constructResults.create((dir / "RESULTS.CON").string());
  }
  std::vector<std::string> report() {
    units.out.close();
    return dir.lines("REPORT.OUT");
  }
  std::vector<std::string> results() {
    units.constructResults.close();
    return dir.lines("RESULTS.CON");
  }
};

using engine::testing::f10;
using engine::testing::fill;
using engine::testing::name10;
using engine::testing::setPersonality;
using engine::testing::setVariables;
using engine::testing::tableLines;

}  // namespace kestav::testing
