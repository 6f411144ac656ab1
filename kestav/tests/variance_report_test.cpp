/*
 * Checks the report block VARCOM writes by comparing its text, exact to the column, with lines
 * worked out by hand. Each test fills a Rows table, sets the significance marks, group size and
 * partition totals, and passes them to varcom, which hands back the written lines. The totals go
 * in by reference because VARCOM may replace them, and one test looks at them after the call.
 * Between them the tests cover the whole block, the marks and warnings, the tables that are left
 * out, and values at the variance limit.
 */
#include "kestav/variance_report.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tests/support/written_report.h"

namespace kestav {
namespace {

using records::Name;

// The rows of one VARCOM call, one vector per argument.
struct Rows {
  // Index i must mean the same row in all nine vectors, since VARCOM gets bare pointers and takes
  // the row count from names alone. Fill them through add, which extends every vector by one.
  std::vector<Name> names;
  std::vector<float> A, P, R, AP, RR, SS, SA, SP;
  void add(const char* name, float a, float p, float r, float ap, float rr, float ss, float sa,
           float sp) {
    names.emplace_back(name);
    A.push_back(a);
    P.push_back(p);
    R.push_back(r);
    AP.push_back(ap);
    RR.push_back(rr);
    SS.push_back(ss);
    SA.push_back(sa);
    SP.push_back(sp);
  }
};

// The lines VARCOM writes for the rows, each checked to end in CR LF.
std::vector<std::string> varcom(const Rows& rows, int selfOption, const SignificanceMarks& first,
                                const SignificanceMarks& second, float groupSize,
                                std::vector<float>& partitionTotal) {
  // partitionTotal needs at least one element per row: VARCOM reads, and may write, that many
  // through the pointer.
  return engine::testing::writtenReport("variance_report_test", [&](records::RecordWriter& out) {
    VARCOM(out, rows.A.data(), rows.P.data(), rows.R.data(), rows.AP.data(), rows.RR.data(),
           int(rows.names.size()), rows.names.data(), rows.SS.data(), rows.SA.data(),
           rows.SP.data(), selfOption, first, second, groupSize, partitionTotal.data());
  });
}

// Default marks print as blanks, so in tests that use them the expected rows show spaces where a
// mark or warning would stand.
const SignificanceMarks kBlank;

// Covers the full block with one row per kind of value: a negative variance, correlations that
// must be limited, and all zeros. For example, DOMINANT has -1.5 / sqrt(0.5 * 2) = -1.5, printed
// as -1.000, and a self-actor value of -2 / sqrt(4 * 0.5) = -1.414, also printed as -1.000.
TEST(Varcom, GroupBlockOfDyadicVariables) {
  Rows rows;
  rows.add("FRIENDLY", 2, -1, 3, 0.5f, 1.2f, 1, 0.3f, -0.2f);
  rows.add("DOMINANT", 0.5f, 2, 1, -1.5f, -0.25f, 4, -2, 0.4f);  // AP beyond sqrt(A P)
  rows.add("ZERO", 0, 0, 0, 0, 0, 0, 0, 0);
  // A total of 1 makes the relative shares proportions: DOMINANT's actor share is 0.5 / 3.5 =
  // 0.143.
  std::vector<float> total(3, 1.0f);
  const std::vector<std::string> expected = {
      "",
      "            ABSOLUTE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ",
      "   FRIENDLY       2.000    -1.000      3.000",
      "   DOMINANT       0.500     2.000      1.000",
      "   ZERO           0.000     0.000      0.000",
      "",
      "            RELATIVE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP",
      "   FRIENDLY       0.400     0.000      0.600",  // a negative variance counts as 0
      "   DOMINANT       0.143     0.571      0.286",
      "   ZERO           0.000     0.000      0.000",
      "",
      "",
      "            RELIABILITY OF EFFECT ESTIMATES",
      "",
      "                  ACTOR       PARTNER",
      "    FRIENDLY      0.694        0.000",  // e = 3 * 4/15 + 1.2/15 = .88
      "    DOMINANT      0.667        0.889",  // e = 4/15 - .25/15 = .25
      "    ZERO          0.000        0.000",
      "         (BASED ON GROUP SIZE OF  5.00)",
      "",
      "",
      "            RECIPROCITY CORRELATIONS",
      "",
      "     VARIABLE ACTOR-PARTNER RELATIONSHIP",
      "   FRIENDLY       0.000        0.400  ",
      "   DOMINANT      -1.000       -0.250  ",
      "   ZERO           0.000        0.000  ",
      "",
      "               SELF CORRELATIONS",
      "",
      "     VARIABLE     ACTOR    PARTNER",
      "   FRIENDLY       0.212     0.000  ",
      "   DOMINANT      -1.000     0.141  ",  // ZERO has no self variance: no line
  };
  // Whole lines are compared, so empty lines and trailing spaces count. The absolute heading ends
  // in a space and the relative one does not.
  EXPECT_EQ(varcom(rows, 1, kBlank, kBlank, 5.0f, total), expected);
}

// A mark followed by a question mark means that a covariance is marked while a variance under it
// is not. Only the actor variance is marked here, so the results that rest on the partner variance
// get the warning.
TEST(Varcom, SummaryMarksAndWarnings) {
  Rows rows;
  rows.add("LIKING", 2, 1, 1, 0.8f, 0.5f, 1, 0.5f, 0.25f);
  SignificanceMarks first, second;
  // The arrays hold three ranges, starting at 0, 20 and 40, for variances, reciprocity and self
  // correlations. This is the first row, so its marks sit at the start of each range.
  first.c[0] = '*';   // actor variance
  first.c[20] = '*';  // actor-partner covariance
  second.c[20] = '*';  // reciprocity
  first.c[40] = '*';   // self with actor
  second.c[40] = '*';  // self with partner; the partner variance is not marked
  std::vector<float> total(1, 1.0f);
  const auto lines = varcom(rows, 1, first, second, 5.0f, total);
  std::vector<std::string> rowLines;
  // The prefix has exactly three spaces. Reliability rows are indented by four, so that table's
  // LIKING row is passed over and four rows remain instead of five.
  for (const std::string& l : lines)
    if (l.starts_with("   LIKING")) rowLines.push_back(l);
  const std::vector<std::string> expected = {
      "   LIKING         2.000     1.000      1.000",
      "   LIKING         0.500*    0.250      0.250",
      "   LIKING         0.566*?      0.500* ",
      "   LIKING         0.354*    0.250*?",
  };
  EXPECT_EQ(rowLines, expected);
  EXPECT_EQ(first.c[0], '*');  // the marks are read, not changed
}

TEST(Varcom, ConstructRowsHaveNoReliabilityBlock) {
  Rows rows;
  // The self variance equals the limit and does not exceed it, so this row alone cannot bring up
  // the self heading.
  rows.add("CONS1", 3, 1, 1, 0.5f, 0.5f, 0.00001f, 0, 0);
  rows.add("CONS2", 1, 1, 2, 0.5f, 0.5f, 0, 0, 0);
  // One positive total, kept as it is, and one of 0, which is replaced. CONS1 then gets an actor
  // share of 3 * 0.35 / 5 = 0.210.
  std::vector<float> total = {0.35f, 0.0f};
  const std::vector<std::string> expected = {
      "",
      "            ABSOLUTE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ",
      "   CONS1          3.000     1.000      1.000",
      "   CONS2          1.000     1.000      2.000",
      "",
      "            RELATIVE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP",
      "   CONS1          0.210     0.070      0.070",  // shares add up to .35
      "   CONS2         25.000    25.000     50.000",  // a total of 0 stands for 100
      "",
      "            RECIPROCITY CORRELATIONS",
      "",
      "     VARIABLE ACTOR-PARTNER RELATIONSHIP",
      "   CONS1          0.289        0.500  ",
      "   CONS2          0.500        0.250  ",
  };  // with self measures but no self variance above .00001: no self heading
  // Group size 0 is what leaves out the reliability table; the empty lines around it go too,
  // leaving a single one before the reciprocity heading.
  EXPECT_EQ(varcom(rows, 1, kBlank, kBlank, 0.0f, total), expected);
  // The replacement 100 is written back into the caller's array, while a positive total stays
  // unchanged.
  EXPECT_EQ(total, (std::vector<float>{0.35f, 100.0f}));
}

TEST(Varcom, ThresholdsAndZeroDivisors) {
  Rows rows;
  // An actor variance exactly at the limit counts as none for reliability and reciprocity, yet is
  // accepted for the self correlation: 0.001 / sqrt(1 * 0.00001) = 0.316.
  rows.add("TINY", 0.00001f, 1, 1, 0.001f, 0.25f, 1, 0.001f, 0.5f);
  // Here e = 0 * 2/3 - 3/3 = -1, which cancels the variance of 1. The zero divisor must give 0.000
  // and not an infinity.
  rows.add("ZEROSUM", 1, 1, 0, 0, -3, 0.00001f, 0, 0);  // A + e = 0 at group size 3
  std::vector<float> total(2, 1.0f);
  const auto lines = varcom(rows, 1, kBlank, kBlank, 3.0f, total);
  // Skips the absolute and relative tables, each an empty line, a title, another empty line, the
  // column heading and two rows: 2 * 6 = 12 lines. Adding a row to this test changes that number.
  const std::vector<std::string> tail(lines.begin() + 12, lines.end());
  const std::vector<std::string> expected = {
      "",
      "",
      "            RELIABILITY OF EFFECT ESTIMATES",
      "",
      "                  ACTOR       PARTNER",
      "    TINY          0.000        0.571",  // e = 2/3 + .25/3 = .75
      "    ZEROSUM       0.000        0.000",
      "         (BASED ON GROUP SIZE OF  3.00)",
      "",
      "",
      "            RECIPROCITY CORRELATIONS",
      "",
      "     VARIABLE ACTOR-PARTNER RELATIONSHIP",
      "   TINY           0.000        0.250  ",
      "   ZEROSUM        0.000        0.000  ",
      "",
      "               SELF CORRELATIONS",
      "",
      "     VARIABLE     ACTOR    PARTNER",
      "   TINY           0.316     0.500  ",  // A at .00001 still gives a self correlation
  };
  EXPECT_EQ(tail, expected);
}

// The row has a self variance well above the limit, so only the option of 0 can be what suppresses
// the self table.
TEST(Varcom, NoSelfBlockWithoutSelfMeasures) {
  Rows rows;
  rows.add("LIKING", 2, 1, 1, 0.8f, 0.5f, 1, 0.5f, 0.25f);
  std::vector<float> total(1, 1.0f);
  const auto lines = varcom(rows, 0, kBlank, kBlank, 5.0f, total);
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // written.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "   LIKING         0.566        0.500  ");
}

}  // namespace
}  // namespace kestav
