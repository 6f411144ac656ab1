// The headings of the dyadic matrices: kind, direction and design decide the
// heading and the subgroup-name lines under it.
#include "durmel/matrix_headings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "durmel/tests/matrix_support.h"

namespace {

// Kinds 1 to 5 select the headings AA, PP, AP, RR and RI in that order. The lines are the whole
// report, with the two empty lines before the heading.
struct HeadingCase {
  int design;
  int kind;
  int direction;
  std::vector<std::string> lines;
};

// Design 0 prints no names although both are set. In design 1 direction 1 swaps the two teams:
// kind 1 goes from TEAM ONE to TEAM TWO and kind 2 the other way. Kind 5 names both teams, one
// line for the rows and one for the columns.
TEST(DyadicMatrixHeading, HeadingAndSubgroupNamesByDesignKindAndDirection) {
  const std::string AA = "            ACTOR BY ACTOR";
  const std::string PP = "            PARTNER BY PARTNER";
  const std::string AP = "            ACTOR(ROW) BY PARTNER(COLUMN)";
  const std::string RR = "            RELATIONSHIP-INTRAPERSONAL";
  const std::string RI = "            RELATIONSHIP-INTERPERSONAL";
  const std::string team1 = "               TEAM ONE";
  const std::string team2 = "               TEAM TWO";
  const std::vector<HeadingCase> cases = {
      {0, 1, 0, {"", "", AA}},
      {0, 2, 0, {"", "", PP}},
      {0, 3, 0, {"", "", AP}},
      {0, 4, 0, {"", "", RR}},
      {0, 5, 0, {"", "", RI}},
      {1, 1, 0, {"", "", AA, team1}},
      {1, 2, 0, {"", "", PP, team2}},
      {1, 3, 0, {"", "", AP, team1}},
      {1, 4, 0, {"", "", RR, "               TEAM ONE WITH TEAM TWO"}},
      {1, 1, 1, {"", "", AA, team2}},
      {1, 2, 1, {"", "", PP, team1}},
      {1, 3, 1, {"", "", AP, team2}},
      {1, 4, 1, {"", "", RR, "               TEAM TWO WITH TEAM ONE"}},
      {1, 5, 0,
       {"", "", RI, "               ROWS-RELATIONSHIP EFFECTS OF TEAM ONE WITH TEAM TWO",
        "               COLUMNS-RELATIONSHIP EFFECTS OF TEAM TWO WITH TEAM ONE"}},
      {2, 1, 0, {"", "", AA, team1}},
      {2, 2, 0, {"", "", PP, team2}},
      {2, 4, 0, {"", "", RR, "               TEAM ONE WITH TEAM TWO"}},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE("design " + std::to_string(c.design) + " kind " + std::to_string(c.kind) +
                 " direction " + std::to_string(c.direction));
    // New files for each case, since report() closes the report to read it and must find one
    // heading only.
    durmel::testing::MatrixFiles files;
    durmel::Problem p;
    p.DesignType = c.design;
    // Both names fill all eight characters, so no padding blanks come between the name and WITH in
    // the joined lines.
    p.SubgroupName1 = records::Text<8>("TEAM ONE");
    p.SubgroupName2 = records::Text<8>("TEAM TWO");
    durmel::dyadicMatrixHeading(files.units.out, p, c.kind, c.direction);
    // Compares the complete report, so an extra name line fails as much as a missing one.
    EXPECT_EQ(files.report(), c.lines);
  }
}

}  // namespace
