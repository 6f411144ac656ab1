// Self measures, personality variables and the individual differences file of
// whole block runs, against the sections that tools/self_reference.py derives from
// the definitions for the same set and data files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine_run.h"

namespace {

using durmel::testing::fixture;
using durmel::testing::runDurmel;
using durmel::testing::splitLines;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// One expected section: its lines, the first non-blank one as its anchor, and the
// text the next non-blank report line begins with.
struct Section {
  Lines lines;
  std::string anchor;
  std::string then;
};

std::vector<Section> sections(const std::string& name) {
  std::vector<Section> all;
  for (const std::string& line : splitLines(fixture(name))) {
    if (line.rfind("#### at ", 0) == 0) {
      all.push_back({{}, line.substr(8), ""});
    } else if (line.rfind("#### then ", 0) == 0) {
      all.back().then = line.substr(10);
    } else {
      all.back().lines.push_back(line);
    }
  }
  return all;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Finds each section in the report in turn and compares it line by line.
void expectSections(const Lines& report, const std::string& name) {
  std::size_t cursor = 0;
  for (const Section& section : sections(name)) {
    std::size_t leading = 0;
    while (trimmed(section.lines[leading]).empty()) ++leading;
    std::size_t at = cursor;
    while (at < report.size() && trimmed(report[at]) != section.anchor) ++at;
    ASSERT_LT(at, report.size()) << "no \"" << section.anchor << "\" after line " << cursor;
    ASSERT_GE(at, leading);
    const std::size_t start = at - leading;
    ASSERT_LE(start + section.lines.size(), report.size());
    const Lines got(report.begin() + std::ptrdiff_t(start),
                    report.begin() + std::ptrdiff_t(start + section.lines.size()));
    EXPECT_THAT(got, ElementsAreArray(section.lines)) << "section at " << section.anchor;
    cursor = start + section.lines.size();
    std::size_t next = cursor;
    while (next < report.size() && trimmed(report[next]).empty()) ++next;
    ASSERT_LT(next, report.size());
    EXPECT_EQ(trimmed(report[next]).rfind(section.then, 0), 0u)
        << "after \"" << section.anchor << "\": " << report[next];
  }
}

struct StudyCase {
  const char* name;
  bool individualDifferences = true;
};

class SelfStudy : public ::testing::TestWithParam<StudyCase> {};

TEST_P(SelfStudy, ReportAndIndividualDifferencesFileMatchTheReference) {
  const std::string name = GetParam().name;
  auto run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.id\n"},
                        {"study.set", fixture(name + ".set")},
                        {"study.dat", fixture(name + ".dat")}});
  ASSERT_EQ(run.status, 0) << run.errors;
  expectSections(run.lines("study.out"), name + ".sections");
  if (GetParam().individualDifferences) {
    EXPECT_THAT(run.lines("study.id"), ElementsAreArray(splitLines(fixture(name + ".id"))));
  }
}

// Without self data in the first group the self analysis stops for the run: the
// first group's means and the message are the only self lines of the report, and
// only the first group has S records.
TEST(SelfStudy, NoSelfDataInTheFirstGroupLeavesNothingSelfRelatedAfterIt) {
  auto run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.id\n"},
                        {"study.set", fixture("self_none.set")},
                        {"study.dat", fixture("self_none.dat")}});
  ASSERT_EQ(run.status, 0) << run.errors;
  int selfLines = 0;
  bool echo = true;
  for (const std::string& line : run.lines("study.out")) {
    echo = echo && line.find("GROUP BEING PROCESSED") == std::string::npos;
    const bool title = line.find("****") != std::string::npos;
    if (!echo && !title && line.find("SELF") != std::string::npos) ++selfLines;
  }
  EXPECT_EQ(selfLines, 3);  // the means heading and the two message lines
  int groupTwoSelfRecords = 0;
  for (const std::string& line : run.lines("study.id"))
    if (line.rfind("   2", 0) == 0 && line[11] == 'S') ++groupTwoSelfRecords;
  EXPECT_EQ(groupTwoSelfRecords, 0);
}

// With the construct results to a file no self or personality line reaches the
// report; the file gets the construct self means (SM) and the personality means
// (IM) of each subgroup, and the self and personality matrices with the residual
// self matrices (S') of both subgroups.
TEST(SelfStudy, ConstructResultsFileGetsTheSelfAndPersonalityRecords) {
  auto run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.crs\n"},
                        {"study.set", fixture("self_file.set")},
                        {"study.dat", fixture("self_file.dat")}});
  ASSERT_EQ(run.status, 0) << run.errors;
  bool echo = true;
  for (const std::string& line : run.lines("study.out")) {
    echo = echo && line.find("GROUP BEING PROCESSED") == std::string::npos;
    if (echo || line.find("****") != std::string::npos) continue;
    for (const char* text : {"SELF", "PERSONALITY", "REGRESSION", "MEANS FOR", "TEACHERS"})
      EXPECT_EQ(line.find(text), std::string::npos) << line;
  }
  Lines means;
  std::set<std::string> matrices;
  for (const std::string& line : run.lines("study.crs")) {
    const std::string code = line.substr(6, 2);
    if (code == "SM" || code == "IM") means.push_back(line.substr(6));
    if (code == "SS" || code == "S'" || code == "SA" || code == "SP" || code == "II" ||
        code == "IA" || code == "IP")
      matrices.insert(line.substr(6, 3));
  }
  EXPECT_THAT(means, ElementsAreArray(splitLines(fixture("self_file.records"))));
  for (const char* kind : {"SS ", "SS2", "S' ", "S'2", "SA ", "SA2", "SP ", "SP2", "II ", "II2",
                           "IA ", "IA2", "IP ", "IP2"})
    EXPECT_EQ(matrices.count(kind), 1u) << kind;
}

INSTANTIATE_TEST_SUITE_P(Studies, SelfStudy,
                         ::testing::Values(StudyCase{"self_sym"}, StudyCase{"self_asym"},
                                           StudyCase{"self_none"}, StudyCase{"self_marks", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
