// Reading block data in the six input patterns: one study written in every
// pattern, plain and reordered, must fill the same tables and print the same raw
// data; drops renumber; the data file's layout holds when the self analysis is
// switched off; a data file that ends early or cannot be read stops the run.
#include "durmel/data_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "block_study.h"
#include "durmel/block_run.h"
#include "durmel/problem_setup.h"
#include "durmel/raw_data.h"
#include "engine_run.h"

namespace {

using namespace durmel::testing;
using Lines = std::vector<std::string>;

EngineRun runStudy(const BlockStudy& s) {
  return runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                    {"study.set", s.setFile()},
                    {"study.dat", s.dataFile()}});
}

// The first index at or after `from` where `part` stands in `lines`; npos if none.
std::size_t findRun(const Lines& lines, const Lines& part, std::size_t from = 0) {
  for (std::size_t i = from; i + part.size() <= lines.size(); ++i)
    if (std::equal(part.begin(), part.end(), lines.begin() + std::ptrdiff_t(i))) return i;
  return std::string::npos;
}

bool hasLine(const Lines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The study of the comparisons: an asymmetric block of 2 and 3 persons, two
// variables (the second reversed), self measures, and with the person patterns
// two personality variables (before the dyadic values in patterns 3 and 4, after
// them in 2 and 5) and subgroup 2's records under the second format.
BlockStudy study(int pattern) {
  BlockStudy s;
  s.pattern = pattern;
  s.self = 1;
  s.reverse = 1;
  if (pattern >= 2) {
    s.np = 2;
    s.signal = pattern == 3 || pattern == 4 ? 1 : 2;
    s.secondFormat = 1;
  }
  return s;
}

// Rows in a mixed order; columns mixed too, except that block-person records
// keep each subgroup at its own positions.
BlockStudy reordered(int pattern, int reorderPattern) {
  BlockStudy s = study(pattern);
  s.reorderPattern = reorderPattern;
  s.rowAt = {4, 1, 5, 2, 3};
  const bool blockPerson = pattern == 2 || pattern == 3;
  if (reorderPattern == 4) s.columnAt = blockPerson ? std::vector<int>{2, 1, 5, 3, 4} : std::vector<int>{3, 5, 1, 4, 2};
  if (reorderPattern == 6) {
    for (int f = 1; f <= 5; ++f) {
      if (blockPerson)
        s.columnAtRow.push_back(f % 2 ? std::vector<int>{2, 1, 4, 5, 3} : std::vector<int>{1, 2, 5, 3, 4});
      else
        s.columnAtRow.push_back(f % 2 ? std::vector<int>{5, 3, 1, 2, 4} : std::vector<int>{2, 4, 5, 1, 3});
    }
  }
  return s;
}

std::vector<std::pair<std::string, BlockStudy>> variants() {
  std::vector<std::pair<std::string, BlockStudy>> all;
  for (int pattern = 0; pattern <= 5; ++pattern) {
    const std::string name = "input pattern " + std::to_string(pattern);
    all.push_back({name, study(pattern)});
    all.push_back({name + ", rows and columns reordered", reordered(pattern, 4)});
    all.push_back({name + ", columns reordered per row", reordered(pattern, 6)});
  }
  return all;
}

// The study's tables as the reading fills them, in the test process.
struct Read {
  std::unique_ptr<durmel::GroupTables> tables = std::make_unique<durmel::GroupTables>();
  StageResult result;
};

Read readInProcess(const BlockStudy& s,
                   const std::function<void(durmel::GroupSetup&)>& change = nullptr) {
  fs::path dir = freshDirectory();
  writeFile(dir / "study.dat", s.dataFile());
  durmel::Problem p;
  p.SubgroupSize1 = s.N1;
  p.SubgroupSize2 = s.N2;
  p.DyadicVariableCount = s.nd;
  p.PersonalityVariableCount = s.np;
  p.PersonalitySignal = s.signal;
  p.SelfMeasureOption = s.self;
  p.DesignType = s.design;
  p.InputPattern = s.pattern;
  p.SecondFormatOption = s.secondFormat;
  p.ReorderPattern = s.reorderPattern;
  p.OutputOption = 4;  // no echo of per-row column orders
  p.GroupCount = 1;
  p.ReverseOption = s.reverse;
  p.LimitSum = s.limitSum;
  if (s.reverse == 1) p.ReverseFlag(s.nd) = 1;
  Read read;
  read.result = runStage("", [&](durmel::Units& units) {
    units.dataFile.open((dir / "study.dat").string());
    auto run = std::make_unique<durmel::BlockRun>(p, units);
    durmel::INIT(*run);
    durmel::GroupSetup& setup = run->setup;
    setup.FormatText = records::Text<320>(BlockStudy::kFormat);
    setup.SecondFormatText = records::Text<320>(BlockStudy::kSecondFormat);
    for (int f = 1; f <= s.N(); ++f) {
      setup.RowOrder(f) = s.row(1, f);
      setup.ColumnOrder(f) = s.columnAtRow.empty() ? s.column(1, 1, f) : f;
      if (!s.columnAtRow.empty())
        for (int c = 1; c <= s.N(); ++c) setup.ColumnOrdersPerRow(f, s.column(1, f, c)) = c;
    }
    if (change) change(setup);
    durmel::readGroupData(p, units, run->constants, setup, run->group, 1);
    *read.tables = run->group;
  });
  fs::remove_all(dir);
  return read;
}

TEST(DataReading, EveryPatternAndOrderFillsTheSameTables) {
  for (const auto& [what, s] : variants()) {
    SCOPED_TRACE(what);
    Read r = readInProcess(s);
    ASSERT_FALSE(r.result.fatal) << joined(r.result.out);
    const durmel::GroupTables& t = *r.tables;
    for (int i = 1; i <= s.N(); ++i) {
      const bool first = i <= s.N1;
      for (int slot = 1; slot <= (first ? s.N2 : s.N1); ++slot) {
        const int q = first ? s.N1 + slot : slot;
        for (int v = 1; v <= s.nd; ++v) EXPECT_EQ(t.CrossScores(i, slot, v), s.stored(i, q, v)) << i << " " << q;
      }
      EXPECT_EQ(t.SelfScores(i, 1), s.selfValue(1, i, 1)) << i;
      EXPECT_EQ(t.SelfScores(i, 2), s.limitSum - s.selfValue(1, i, 2)) << i;
      for (int j = 1; j <= s.np; ++j) EXPECT_EQ(t.PersonalityScores(i, j), s.personality(i, j)) << i;
    }
  }
}

// The per-row column records pass the checks of every reorder record.
TEST(DataReading, PerRowColumnRecordsAreChecked) {
  struct Case {
    const char* what;
    int pattern;
    std::vector<int> record;  // row 2's, person to position
    Lines out;
  };
  const Case cases[] = {
      {"a repeated number", 1, {1, 1, 4, 4, 5},
       {"", "      COLUMN REORDER CARD FOR ROW 2 DOES NOT NAME EVERY PERSON ONCE"}},
      {"a number outside 1..N", 1, {1, 2, 3, 4, 7},
       {"   LIKELY ERROR IN REORDER, ANALYSIS CONTINUING", "",
        "      COLUMN REORDER CARD FOR ROW 2 HOLDS A NUMBER OUTSIDE 1 TO  5"}},
      {"block-person columns across the subgroups", 3, {3, 2, 1, 4, 5},
       {"", "      COLUMN REORDER CARD FOR ROW 2 MOVES A PERSON INTO THE OTHER SUBGROUP",
        "      NOT ALLOWED WITH BLOCK-PERSON INPUT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlockStudy s = reordered(c.pattern, 6);
    Read r = readInProcess(s, [&](durmel::GroupSetup& setup) {
      for (int k = 1; k <= 5; ++k) setup.ColumnOrdersPerRow(2, k) = c.record[std::size_t(k - 1)];
    });
    EXPECT_TRUE(r.result.fatal);
    EXPECT_EQ(r.result.out, c.out + fatalLines()) << joined(r.result.out);
  }
}

TEST(DataReading, EveryPatternAndOrderPrintsTheSameRawData) {
  const Lines print = study(0).rawDataPrint();
  for (const auto& [what, s] : variants()) {
    SCOPED_TRACE(what);
    EngineRun run = runStudy(s);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Lines out = run.lines("study.out");
    EXPECT_NE(findRun(out, print), std::string::npos) << joined(out);
    EXPECT_FALSE(hasLine(out, "      DATA STILL REMAIN AT THE END OF DATA FILE"));
    EXPECT_FALSE(hasLine(out, "      RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE"));
    EXPECT_FALSE(hasLine(out, "   LIKELY ERROR IN REORDER, ANALYSIS CONTINUING"));
  }
}

// A half block holds only subgroup 1's rows; with per-row column orders the
// records of the skipped positions are read and not used.
TEST(DataReading, HalfBlockSkipsSubgroupTwoRows) {
  for (int pattern : {0, 1, 3, 4}) {
    SCOPED_TRACE(pattern);
    BlockStudy s = reordered(pattern, 6);
    s.design = 2;
    s.self = 0;
    s.np = 0;
    s.signal = 0;
    s.secondFormat = 0;
    EngineRun run = runStudy(s);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Lines out = run.lines("study.out");
    EXPECT_NE(findRun(out, s.rawDataPrint()), std::string::npos) << joined(out);
    EXPECT_FALSE(hasLine(out, "          RAW DATA FOR SUBGROUP TWO"));
    EXPECT_FALSE(hasLine(out, "      DATA STILL REMAIN AT THE END OF DATA FILE"));
  }
}

// Per-row column orders are echoed as read, the row's partner positions only,
// in the first group (and in every group that reads them again).
TEST(DataReading, PerRowColumnOrdersAreEchoedAsRead) {
  BlockStudy s = reordered(3, 6);
  s.output = 1;
  s.groups = 2;
  EngineRun run = runStudy(s);
  EXPECT_EQ(run.status, 0) << run.errors;
  const Lines out = run.lines("study.out");
  // Row 1 is person 4 (subgroup 2): its record's first N1 = 2 numbers; row 2 is
  // person 1: its first N2 = 3. Record of row 1: persons 1..5 at 2 1 5 3 4.
  const Lines row1 = {"", "          REORDER PATTERN OF COLUMNS FOR ROW  1 IS  2  1"};
  const Lines row2 = {"", "          REORDER PATTERN OF COLUMNS FOR ROW  2 IS  1  2  4"};
  const std::size_t at = findRun(out, row1);
  EXPECT_NE(at, std::string::npos) << joined(out);
  EXPECT_NE(findRun(out, row2, at), std::string::npos);
  // Group 2 reads the records again and echoes them again.
  const std::size_t group2 = findRun(out, {"                     GROUP BEING PROCESSED:     2"});
  EXPECT_NE(findRun(out, row1, group2), std::string::npos);
}

// Group 1's per-row column orders serve group 2 as they were read: the second
// group inverts them afresh and prints the same raw data.
TEST(DataReading, KeptPerRowOrdersServeLaterGroupsAsRead) {
  for (int pattern : {1, 3}) {
    SCOPED_TRACE(pattern);
    BlockStudy s = reordered(pattern, 6);
    s.groups = 3;
    s.sameReorder = 1;
    EngineRun run = runStudy(s);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Lines out = run.lines("study.out");
    const std::size_t group3 = findRun(out, {"                     GROUP BEING PROCESSED:     3"});
    EXPECT_NE(findRun(out, s.rawDataPrint(), group3), std::string::npos) << joined(out);
    EXPECT_FALSE(hasLine(out, "      DATA STILL REMAIN AT THE END OF DATA FILE"));
  }
}

TEST(DataReading, DropsRenumberTheKeptPersons) {
  BlockStudy s;
  s.N1 = 3;
  s.N2 = 3;
  s.keep = "101110";
  EngineRun run = runStudy(s);
  EXPECT_EQ(run.status, 0) << run.errors;
  const Lines out = run.lines("study.out");
  const std::size_t dropped = findRun(out, {"", "   SUBJECT DROPPED FROM ANALYSIS", "             2", "             6"});
  EXPECT_NE(dropped, std::string::npos) << joined(out);
  // Old persons 1, 3 | 4, 5 are persons 1, 2 | 3, 4.
  EXPECT_NE(findRun(out, s.rawDataPrint({1, 3, 4, 5}, 2), dropped), std::string::npos) << joined(out);
}

// Self values all 0 in the first group switch the self analysis off; the data
// file still holds the self records of later groups (cell patterns) and the self
// positions (person patterns), so group 2 is read as laid out.
TEST(DataReading, SelfDataSwitchedOffKeepsTheLayout) {
  for (int pattern : {0, 1, 2, 4}) {
    SCOPED_TRACE(pattern);
    BlockStudy s = study(pattern);
    s.groups = 2;
    s.groupsWithoutSelf = {1};
    EngineRun run = runStudy(s);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Lines out = run.lines("study.out");
    EXPECT_TRUE(hasLine(out, "          THERE IS NO SELF DATA IN THE FIRST GROUP")) << joined(out);
    const std::size_t group2 = findRun(out, {"                     GROUP BEING PROCESSED:     2"});
    EXPECT_NE(findRun(out, s.rawDataPrint(), group2), std::string::npos) << joined(out);
    EXPECT_FALSE(hasLine(out, "      DATA STILL REMAIN AT THE END OF DATA FILE"));
  }
}

TEST(DataReading, DataFileEndingInsideAGroupNamesIt) {
  for (int pattern : {0, 3}) {
    SCOPED_TRACE(pattern);
    BlockStudy s = study(pattern);
    s.groups = 2;
    std::string data = s.dataFile();
    data.resize(data.rfind('\n', data.size() - 2) + 1);  // the last line of group 2 is missing
    EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                               {"study.set", s.setFile()},
                               {"study.dat", data}});
    EXPECT_EQ(run.status, 1);
    const Lines out = run.lines("study.out");
    EXPECT_TRUE(endsWith(out, Lines{"", "      PREMATURE END OF DATA IN GROUP   2",
                                    "          PROCESSING DISCONTINUED"} + fatalLines()))
        << joined(out);
  }
}

TEST(DataReading, UnreadableRecordEndsTheRunThroughTheFacility) {
  BlockStudy s = study(0);
  std::string data = s.dataFile();
  data.replace(data.find('\n') + 1, 7, "   ab.c");
  EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                             {"study.set", s.setFile()},
                             {"study.dat", data}});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors.substr(0, 20), "study.dat, record 2,") << run.errors;
}

// The print's layout: a subgroup of 25 partners takes three lines of 9, 9 and 7,
// exactly 9 partners leave an empty line after the numbers and after each entry.
TEST(RawDataPrint, LinesOfNineNineAndSeven) {
  BlockStudy s;
  s.N1 = 9;
  s.N2 = 25;
  s.nd = 1;
  for (int design : {1, 2}) {
    SCOPED_TRACE(design);
    s.design = design;
    auto scores = std::make_unique<durmel::CrossScoreTable>();
    for (int i = 1; i <= s.N(); ++i) {
      const bool first = i <= s.N1;
      for (int slot = 1; slot <= (first ? s.N2 : s.N1); ++slot)
        (*scores)(i, slot, 1) = s.stored(i, first ? s.N1 + slot : slot, 1);
    }
    const records::Name names[1] = {records::Name("      VAR1")};
    StageResult r = runStage("", [&](durmel::Units& units) {
      durmel::PRRD(units.out, *scores, 1, s.N1, s.N2, design, names);
    });
    EXPECT_EQ(r.out, s.rawDataPrint()) << joined(r.out);
  }
}

}  // namespace
