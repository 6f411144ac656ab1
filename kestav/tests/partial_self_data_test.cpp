// Self measures present for one dyadic variable and blank for the other: the
// individual differences file still carries an S value for every variable, and
// only the variable with self data shows relationship effects on the diagonal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_run.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

TEST(PartialSelfData, SelfRecordsForEveryVariableAndDiagonalOnlyWithSelfData) {
  // Four persons, variables fastest; LIKING has self scores 7 2 2 1 (mean 3), TRUST
  // has blank self fields. Deviated individual differences, relationship effects.
  EngineDir dir;
  dir.writeLines("s.set", {"SELF DATA FOR ONE OF TWO VARIABLES", " 4 2  10100 01000 052000  0",
                           "    LIKING     TRUST", "(8F2.0)"});
  dir.writeLines("d.dat",
                 {" 7   2 8 4 3 5 9", " 6 4 2   5 9 6 4", " 1 3 7 7 2   3 2", " 4 7 2 7 1 4 1  "});
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\nid.txt\n");
  const auto result = dir.run();
  ASSERT_EQ(result.status, 0) << result.errors;

  // k1 = 9/8, k2 = 3/8, k3 = 3/2. LIKING: row means 11/3 17/3 11/3 7/3, column means
  // 11/3 11/3 10/3 14/3, grand mean 23/6. TRUST: row means 20/3 17/3 4 6, column means
  // 14/3 22/3 16/3 5, grand mean 67/12. S: self less its mean, TRUST 0 - 0.
  EXPECT_THAT(dir.lines("id.txt"), ElementsAreArray({
                                       "   1  1  1 A    -0.2500     0.8750",
                                       "   1  1  2 P    -0.2500    -0.6250",
                                       "   1  1  3 S     4.0000     0.0000",
                                       "   1  2  1 A     2.0000     0.7500",
                                       "   1  2  2 P     0.5000     2.0000",
                                       "   1  2  3 S    -1.0000     0.0000",
                                       "   1  3  1 A    -0.3750    -1.8750",
                                       "   1  3  2 P    -0.6250    -0.8750",
                                       "   1  3  3 S    -1.0000     0.0000",
                                       "   1  4  1 A    -1.3750     0.2500",
                                       "   1  4  2 P     0.3750    -0.5000",
                                       "   1  4  3 S    -2.0000     0.0000",
                                   }));

  // e(i, j) = score - actor effect of i - partner effect of j - grand mean; the
  // LIKING diagonal from the self scores, the TRUST diagonal 0.
  const auto report = dir.lines("r.out");
  const auto at = std::find(report.begin(), report.end(), "          INTERACTION EFFECT ESTIMATES");
  ASSERT_LE(at + 17, report.end());
  const std::vector<std::string> expected = {
      "          INTERACTION EFFECT ESTIMATES",
      "",
      std::string(19, ' ') + "    LIKING",
      "  GROUP                PARTNER",
      "    ACTOR     1       2       3       4",
      "    1  1   3.667  -2.083   1.042   1.042",
      "    1  2   0.417  -4.333  -0.208  -0.208",
      "    1  3  -2.208   3.042  -0.833  -0.833",
      "    1  4   1.792  -0.958  -0.833  -1.833",
      "",
      std::string(19, ' ') + "     TRUST",
      "  GROUP                PARTNER",
      "    ACTOR     1       2       3       4",
      "    1  1   0.000  -0.458  -2.583   3.042",
      "    1  2  -1.708   0.000   3.542  -1.833",
      "    1  3  -0.083   1.292   0.000  -1.208",
      "    1  4   1.792  -0.833  -0.958   0.000"};
  EXPECT_THAT(std::vector<std::string>(at, at + 17), ElementsAreArray(expected));
}

}  // namespace
}  // namespace kestav::testing
