// The regression of the self measures on the actor and partner effects: the
// weights, the rules for small variances and for an actor-partner covariance too
// large for its variances, variables without self data, and where the residual
// self matrix goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kestav/self_regression.h"
#include "matrix_test_support.h"

namespace kestav_test {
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

}  // namespace
}  // namespace kestav_test
