// The group set-up on its own: the format records read per group, the drop
// subjects record and its listing, and the group size the drops leave, checked
// line for line against the layouts of the group set-up lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kestav/group_setup.h"

namespace kestav {
namespace {

std::string spaces(int n) { return std::string(std::size_t(n), ' '); }

// The echo of a format record: 20 blanks and the record filled to 80 columns.
std::string echo(const std::string& record) {
  return spaces(20) + record + spaces(80 - int(record.size()));
}

std::string groupLine(int g) {
  return spaces(21) + "GROUP BEING PROCESSED:" + spaces(3) + std::to_string(g);
}

struct SetupCase {
  const char* name;
  int OutputOption;
  int DropSignal;
  int AdditionalFormatRecordCount;
  std::vector<std::string> setRecords;  // what stands in the set file for the groups
  int groups;                           // PAPA calls
  std::vector<std::string> expected;    // the report lines
  int n;                                // persons kept in the last group
  int totalDropped;
  std::string nextRecord;               // the set file's record after the last read
};

// The report lines and the set-up that the groups of one case leave.
struct SetupRun {
  std::vector<std::string> lines;
  std::unique_ptr<GroupSetup> setup = std::make_unique<GroupSetup>();
  std::unique_ptr<PooledTables> pooled = std::make_unique<PooledTables>();
  std::string nextRecord;
};

// Runs PAPA for the groups of one case over a set file holding its records.
SetupRun runSetup(const SetupCase& c) {
  const std::string base =
      ::testing::TempDir() + "kgrp_setup_" + c.name + "." + std::to_string(::getpid());
  {
    std::ofstream set(base + ".set", std::ios::binary);
    for (const std::string& r : c.setRecords) set << r << "\n";
  }
  SetupRun run;
  Problem problem;
  problem.GroupSize = 6;
  problem.EqualSizes = 1;
  problem.DyadicVariableCount = 1;
  problem.GroupCount = c.groups;
  problem.OutputOption = c.OutputOption;
  problem.ReciprocityOption = 1;
  problem.AdditionalFormatRecordCount = c.AdditionalFormatRecordCount;
  problem.DropSignal = c.DropSignal;
  if (c.DropSignal == 0) problem.Keep.fill(1);
  problem.TotalPersons = float(6 * c.groups);
  problem.GroupCountReal = float(c.groups);
  auto group = std::make_unique<GroupTables>();
  {
    auto units = std::make_unique<Units>();
    EXPECT_TRUE(units->setFile.open(base + ".set"));
    EXPECT_TRUE(units->out.create(base + ".out"));
    INIT(problem, *run.pooled);
    for (int g = 1; g <= c.groups; ++g) PAPA(problem, *units, *run.setup, *group, *run.pooled);
    if (!units->setFile.readLine(run.nextRecord)) run.nextRecord = "(end)";
    units->out.close();
  }
  std::ifstream in(base + ".out", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find("\r\n", start);
    if (end == std::string::npos) break;
    run.lines.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  in.close();
  std::remove((base + ".set").c_str());
  std::remove((base + ".out").c_str());
  return run;
}

TEST(GroupSetup, FormatAndDropRecordsPerGroup) {
  const std::string heading = spaces(12) + "FOLLOWING SUBJECTS DROPPED FROM ANALYSIS";
  const SetupCase cases[] = {
      // At most four format records, whatever the count asks for.
      {"four_records", 0, 1, 5,
       {"(4X,", "F3.0,", "1X", ")", "110111", "111111"},
       1,
       {"", groupLine(1), "", spaces(12) + "INPUT FORMAT", echo("(4X,"), echo("F3.0,"),
        echo("1X"), echo(")"), "", "", heading, "", spaces(18) + "3"},
       5, 1, "111111"},
      // A drop subjects record keeping everyone lists "NONE" under the heading.
      {"none_dropped", 0, 1, 0,
       {"(F3.0)", "111111", "NEXT"},
       1,
       {"", groupLine(1), "", spaces(12) + "INPUT FORMAT", echo("(F3.0)"), "", "", heading, "",
        spaces(15) + "NONE"},
       6, 0, "NEXT"},
      // One drop subjects record for every group: each group starts again from the
      // full size; without the heading under output option 4 the numbers still stand.
      {"same_pattern_option4", 4, 2, 0,
       {"(F3.0)", "101111", "NEXT"},
       3,
       {"", groupLine(1), "", spaces(12) + "INPUT FORMAT", echo("(F3.0)"), spaces(18) + "2", "",
        groupLine(2), spaces(18) + "2", "", groupLine(3), spaces(18) + "2"},
       5, 3, "NEXT"},
      // A drop subjects record per group; the second one drops two.
      {"record_per_group", 1, 1, 0,
       {"(F3.0)", "111110", "011011", "NEXT"},
       2,
       {"", groupLine(1), "", "", spaces(6) + spaces(80), "", spaces(12) + "INPUT FORMAT",
        echo("(F3.0)"), "", "", heading, "", spaces(18) + "6", "", "",
        spaces(12) + "NUMBER OF SUBJECTS  5", "", groupLine(2), "", "", spaces(6) + spaces(80),
        "", "", heading, "", spaces(18) + "1", spaces(18) + "4", "", "",
        spaces(12) + "NUMBER OF SUBJECTS  4"},
       4, 3, "NEXT"},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SetupRun run = runSetup(c);
    EXPECT_EQ(run.lines, c.expected);
    EXPECT_EQ(run.setup->n, c.n);
    EXPECT_EQ(run.setup->fullGroupSize, 6);
    EXPECT_EQ(run.pooled->totalDropped, c.totalDropped);
    EXPECT_EQ(run.nextRecord, c.nextRecord);
  }
}

}  // namespace
}  // namespace kestav
