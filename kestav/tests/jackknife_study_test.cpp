// A jackknife study of two groups of five, run as a user runs it: every group's
// matrices carry their jackknife t tables on n - 1 degrees of freedom, the pooled
// ones theirs on N - g.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_run.h"
#include "matrix_test_support.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

// Indexes of the lines that open a t table, with the table's degrees of freedom.
std::vector<std::pair<std::size_t, std::string>> tTables(const std::vector<std::string>& report) {
  std::vector<std::pair<std::size_t, std::string>> found;
  const std::string opening = "          T-TEST SUMMARY RESULTS, DF =";
  for (std::size_t i = 0; i < report.size(); ++i)
    if (report[i].starts_with(opening)) found.emplace_back(i, report[i].substr(opening.size()));
  return found;
}

TEST(JackknifeStudy, GroupAndPooledTTables) {
  EngineDir dir;
  dir.copyFixture("jack_study.set", "s.set");
  dir.copyFixture("jack_study.dat", "d.dat");
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\n");
  const auto result = dir.run();
  ASSERT_EQ(result.status, 0) << result.errors;
  const auto report = dir.lines("r.out");
  const auto tables = tTables(report);

  // AA, PP, AP, RR and R' in each of the two groups (DF 4) and pooled (DF 10 - 2).
  std::vector<std::string> dfs;
  for (const auto& t : tables) dfs.push_back(t.second);
  EXPECT_THAT(dfs, ElementsAreArray({"   4", "   4", "   4", "   4", "   4", "   4", "   4", "   4",
                                     "   4", "   4", "   8", "   8", "   8", "   8", "   8"}));
  ASSERT_GE(tables.size(), 5u);

  // The first group's t ratios, from the independent leave-one-out reference
  // (tools/jackknife_reference.py, STUDY); all but AP symmetric.
  const std::vector<std::string> names = {"      VARA", "      VARB"};
  const std::vector<std::vector<std::vector<double>>> expected = {
      {{-0.7448453, 1.065095}, {1.065095, -0.8065591}},    // AA
      {{-1.963961, 1.113569}, {1.113569, -0.4481291}},     // PP
      {{0.7779866, -0.1728591}, {-0.2906043, 0.6804138}},  // AP
      {{4.038585, -1.112385}, {-1.112385, 1.81662}},       // RR
      {{-1.365754, 0.7162226}, {0.7162226, -0.6843672}},   // R'
  };
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k + 1));
    const std::size_t first = tables[k].first + 1;
    ASSERT_LE(first + 4, report.size());
    EXPECT_THAT(
        std::vector<std::string>(report.begin() + long(first), report.begin() + long(first + 4)),
        ElementsAreArray(tableLines(names, names, expected[k])));
  }
}

}  // namespace
}  // namespace kestav::testing
