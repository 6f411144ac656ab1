// Runs a study's set and data files through the problem readers and the group
// loop in-process, keeping the report text and the loop's tables.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "engine/report_tables.h"
#include "engine/tests/support/written_report.h"
#include "kestav/group_loop.h"
#include "kestav/problem_record.h"
#include "kestav/setup_records.h"

namespace kestav::testing {

struct StudyRun {
  Problem problem;
  std::unique_ptr<RoundRobinTables> tables = std::make_unique<RoundRobinTables>();
  std::string report;  // the output file, CR LF line ends
  bool fatal = false;  // ended by the fatal stop
  bool dataLeft = false;  // data records that no read took

  bool reportHas(const std::string& line) const {
    return report.find(line + "\r\n") != std::string::npos;
  }
};

// A fixture by its name, or a file by its absolute path.
inline std::string groupFixture(const std::string& name) {
  return name.starts_with("/") ? name : std::string(KESTAV_FIXTURES) + "/" + name;
}

inline StudyRun runStudy(const std::string& setFile, const std::string& dataFile) {
  StudyRun run;
  // A report file of this test and process: tests that run at once must not share one.
  const std::string outPath =
      engine::testing::scratchPath("kgrp_" + setFile.substr(setFile.rfind('/') + 1), ".out");
  {
    auto units = std::make_unique<Units>();
    EXPECT_TRUE(units->setFile.open(groupFixture(setFile))) << setFile;
    EXPECT_TRUE(units->dataFile.open(groupFixture(dataFile))) << dataFile;
    EXPECT_TRUE(units->out.create(outPath));
    Problem& p = run.problem;
    try {
      records::ItemList title;
      title.add(p.Title);
      EXPECT_TRUE(units->setFile.read("(A80)", std::as_const(title)));
      readProblemRecord(p, *units);
      readSetupRecords(p, *units);
      int persons = 0;
      for (int g = 1; g <= p.GroupCount; ++g)
        persons += p.EqualSizes == 1 ? p.GroupSize : p.GroupSizes(g);
      p.TotalPersons = float(persons - p.DroppedSubjectCount);
      MAMA(p, *units, *run.tables);
      std::string record;
      run.dataLeft = units->dataFile.readLine(record);
    } catch (const engine::FatalStop&) {
      run.fatal = true;
    }
    units->out.close();
  }
  std::ifstream in(outPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  run.report = text.str();
  in.close();
  std::remove(outPath.c_str());
  return run;
}

}  // namespace kestav::testing
