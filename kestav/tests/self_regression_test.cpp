// The regression of the self measures on the actor and partner effects: the
// weights, the rules for small variances and for an actor-partner covariance too
// large for its variances, variables without self data, and where the residual
// self matrix goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kestav/self_regression.h"
#include "matrix_test_support.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

// Four variables: 1 plain; 2 with a partner variance of 0.00005; 3 whose
// actor-partner covariance 1.2 exceeds what its unit variances allow; 4 without
// self data.
struct SelfCase {
  numeric::Matrix20 AA, PP, AP, SS, SA, SP;
  numeric::Vector20 AV, PV, APV;
  numeric::Vec<int, kestav::kMaxVariables> present;

  SelfCase() {
    fill(AA, {{2, 0.3f, 0.2f, 0.1f}, {0.3f, 0.5f, 0.1f, 0.2f}, {0.2f, 0.1f, 1, 0.3f},
              {0.1f, 0.2f, 0.3f, 0.7f}});
    fill(PP, {{1, 0.2f, -0.1f, 0.1f}, {0.2f, 0.00005f, 0.1f, 0}, {-0.1f, 0.1f, 1, 0.2f},
              {0.1f, 0, 0.2f, 0.9f}});
    fill(AP, {{0.5f, 0.1f, 0.2f, 0}, {-0.2f, 0.001f, 0.3f, 0.1f}, {0.1f, 0.2f, 1.2f, 0.1f},
              {0, 0.1f, 0.2f, 0.3f}});
    fill(SS, {{1.5f, 0.4f, 0.3f, 0}, {0.4f, 1.2f, 0.2f, 0}, {0.3f, 0.2f, 0.9f, 0}, {0, 0, 0, 0}});
    fill(SA, {{0.8f}, {0, 0.2f}, {0, 0, 0.6f}});
    fill(SP, {{0.3f}, {0, 0.01f}, {0, 0, -0.4f}});
    for (int v = 1; v <= 4; ++v) {
      AV(v) = AA(v, v);
      PV(v) = PP(v, v);
      APV(v) = AP(v, v);
      present(v) = v < 4 ? 1 : 0;
    }
  }
  void run(kestav::MatrixReports& reports) {
    kestav::SELFY(reports, SA, SP, SS, 4, reports.problem.DyadicNames.data(), AV.data(),
                  PV.data(), APV.data(), AA, PP, AP, present);
  }
};

const std::vector<std::string> kWeightLines = {
    "",
    "",
    "         REGRESSION WEIGHTS FOR THE SELF MEASURES",
    "",
    "               ACTOR AND PARTNER PREDICTORS",
    "               SELF MEASURE CRITERION",
    "",
    "       VARIABLE       ACTOR     PARTNER ",
    // wa = (SA - c SP / vp) / (va - c^2 / vp), wp likewise.
    "     V1              0.3714      0.1143",
    // vp 0.00005 counts as 1.0E9: wa is SA / va, wp practically 0.
    "     V2              0.4000      0.0000",
    // c^2 >= va vp: c is taken as 0, so the weights are SA / va and SP / vp.
    "     V3              0.6000     -0.4000"};

// The residual SS - AA wa wa - PP wp wp - AP wa wp - AP' wa wp of the case,
// computed in double precision; row and column 4 (no self data) are 0.
const std::vector<std::vector<double>> kResidual = {{1.168571, 0.364571, 0.273714, 0},
                                                    {0.364571, 1.120000, 0.224000, 0},
                                                    {0.273714, 0.224000, 0.956000, 0},
                                                    {0, 0, 0, 0}};
const std::vector<std::vector<double>> kResidualCorrelations = {{1, 0.318674, 0.258965, 0},
                                                                {0.318674, 1, 0.216476, 0},
                                                                {0.258965, 0.216476, 1, 0},
                                                                {0, 0, 0, 0}};

TEST(SelfRegression, WeightsThenTheResidualSelfMatrix) {
  MatrixFiles files;
  kestav::Problem p;
  setVariables(p, 4);
  p.OutputOption = 3;
  p.TechnicalOption = 1;
  kestav::MatrixReports reports(p, files.units);
  SelfCase c;
  c.run(reports);
  const std::vector<std::string> names = {"V1", "V2", "V3", "V4"};
  const auto expected = join({kWeightLines,
                              {"", "", "            SELF MEASURES BY SELF MEASURES CONTROLING FOR",
                               "               ACTOR AND PARTNER EFFECTS", "",
                               "        COVARIANCE MATRIX"},
                              tableLines(names, names, kResidual),
                              {"", "        CORRELATION MATRIX"},
                              tableLines(names, names, kResidualCorrelations)});
  EXPECT_THAT(files.report(), ElementsAreArray(expected));
}

TEST(SelfRegression, UnivariateOutputPrintsTheWeightsOnly) {
  MatrixFiles files;
  kestav::Problem p;
  setVariables(p, 4);
  p.OutputOption = 1;
  p.TechnicalOption = 9;
  kestav::MatrixReports reports(p, files.units);
  SelfCase c;
  c.run(reports);
  EXPECT_THAT(files.report(), ElementsAreArray(kWeightLines));
}

TEST(SelfRegression, ConstructResultsToFilePrintsNothingAndWritesResidualRecords) {
  MatrixFiles files;
  kestav::Problem p;
  setVariables(p, 4, {1, 1, 2, 2});
  p.OutputOption = 4;
  p.TechnicalOption = 1;
  kestav::MatrixReports reports(p, files.units);
  SelfCase c;
  c.run(reports);
  EXPECT_THAT(files.report(), ::testing::IsEmpty());
  const auto records = files.results();
  ASSERT_FALSE(records.empty());
  for (const std::string& r : records) EXPECT_EQ(r.substr(6, 2), "S'") << r;
}

// The covariance matrix printed under the first heading `title` from line `from`
// on: rows of a name in 10 columns and values in F10.4 after two blanks each.
std::vector<std::vector<double>> printedCovariances(const std::vector<std::string>& report,
                                                    std::size_t from, const std::string& title,
                                                    int size) {
  auto at = std::find(report.begin() + long(from), report.end(), title);
  at = std::find(at, report.end(), "        COVARIANCE MATRIX");
  std::vector<std::vector<double>> rows;
  if (report.end() - at < 3 + size) return rows;
  for (int r = 0; r < size; ++r) {
    const std::string& line = *(at + 3 + r);
    std::vector<double> row;
    for (int c = 0; c < size; ++c) row.push_back(std::stod(line.substr(15 + 12 * c, 10)));
    rows.push_back(row);
  }
  return rows;
}

TEST(SelfRegression, GroupAndSummaryWeightsFromTheMatricesTheyFollow) {
  // The example study with technical output: in the first group and in the summary
  // the weights printed agree with those computed from the printed AA, PP, AP, SA
  // and SP (to the rounding of their four decimals).
  EngineDir dir;
  const fs::path example = fs::path(KESTAV_FIXTURES) / "../../../examples/roundrobin";
  fs::copy_file(example / "study.dat", dir / "study.dat");
  fs::copy_file(example / "study.set", dir / "example.set");
  std::vector<std::string> records = EngineDir::splitLines(dir.read("example.set"));
  records[1][14] = '1';  // technical output
  dir.writeLines("study.set", records);
  dir.writeLines("QJ.IST", {"study.set", "study.dat", "study.out"});
  ASSERT_EQ(dir.run().status, 0);
  const auto report = dir.lines("study.out");

  const auto first = std::find(report.begin(), report.end(),
                               "                     GROUP BEING PROCESSED:   1");
  const auto summary = std::find(report.begin(), report.end(), "     RESULTS FOR THE   3 GROUPS");
  for (auto pass : {first, summary}) {
    ASSERT_NE(pass, report.end());
    const std::size_t from = std::size_t(pass - report.begin());
    SCOPED_TRACE(*pass);
    const auto AA = printedCovariances(report, from, "            ACTOR BY ACTOR ", 3);
    const auto PP = printedCovariances(report, from, "            PARTNER BY PARTNER", 3);
    const auto AP = printedCovariances(report, from, "            ACTOR(ROW) BY PARTNER(COLUMN)", 3);
    const auto SA =
        printedCovariances(report, from, "            SELF MEASURE(ROW) BY ACTOR(COLUMN)", 3);
    const auto SP =
        printedCovariances(report, from, "            SELF MEASURE(ROW) BY PARTNER(COLUMN)", 3);
    ASSERT_EQ(SP.size(), 3u);
    auto weights = std::find(report.begin() + long(from), report.end(),
                             "       VARIABLE       ACTOR     PARTNER ");
    ASSERT_NE(weights, report.end());
    for (int v = 0; v < 3; ++v) {
      double va = AA[v][v], vp = PP[v][v], c = AP[v][v];
      if (va <= 0.0001) va = 1e9;
      if (vp <= 0.0001) vp = 1e9;
      if (c * c / (va * vp) >= 1) c = 0;
      const double wa = (SA[v][v] - c * SP[v][v] / vp) / (va - c * c / vp);
      const double wp = (SP[v][v] - c * SA[v][v] / va) / (vp - c * c / va);
      const std::string& line = *(weights + 1 + v);
      EXPECT_NEAR(std::stod(line.substr(15, 12)), wa, 0.01 * std::max(1.0, std::fabs(wa))) << line;
      EXPECT_NEAR(std::stod(line.substr(27, 12)), wp, 0.01 * std::max(1.0, std::fabs(wp))) << line;
    }
  }
}

}  // namespace
}  // namespace kestav::testing
