// The names, construct and reverse variable records: their echo, their faults and
// the tables the later stages divide by.
#include "durmel/setup_records.h"

#include <gtest/gtest.h>

#include <functional>

#include "in_process.h"

namespace {

using Lines = std::vector<std::string>;

// Right-aligns a name in the 10 columns of a name field: V1 gets 8 blanks before it. The name may
// have at most 10 characters, since the unsigned 10 - size would wrap for a longer one and the
// string constructor would throw.
std::string name10(const std::string& n) { return std::string(10 - n.size(), ' ') + n; }

// The counts are given by position, so {2, 0, 0, 1} is two dyadic variables and reverse option 1.
// Those left out are 0.
struct Sizes {
  int dyadic;
  int personality = 0;
  int constructs = 0;
  int reverse = 0;
};

// For a fatal case the report is the echo printed before the fault, then the message and kFatal.
// The check, where there is one, looks at the tables afterwards; the fatal cases have none.
struct SetupCase {
  const char* what;
  Sizes sizes;
  std::string set;  // the records after the problem record
  Lines out;        // the whole report
  bool fatal;
  std::function<void(const durmel::Problem&)> check = nullptr;
};

const Lines kFatal = durmel::testing::fatalLines();

using durmel::testing::operator+;

// The dyadic names echo of variables named V1, V2, ...
Lines dyadicEcho(int count) {
  Lines lines{""};
  std::string line = "      DYADIC VARIABLE NAMES:";
  for (int v = 1; v <= count; ++v) {
    // The line is closed when the sixth name arrives, not after the fifth, so 20 names give four
    // full lines and no empty fifth. Later lines begin with 28 blanks, the width of the heading.
    if (v > 1 && (v - 1) % 5 == 0) {
      lines.push_back(line);
      line = std::string(28, ' ');
    }
    line += "   " + name10("V" + std::to_string(v));
  }
  lines.push_back(line);
  return lines;
}

std::string dyadicRecords(int count) {
  std::string text;
  for (int v = 1; v <= count; ++v) {
    text += name10("V" + std::to_string(v));
    // A record holds 8 names in 80 columns: 9 names make records of 8 and 1. For 8 names both
    // conditions hold but write one line end, so dyadicRecords(8) stops just before the second
    // record that 9 variables need.
    if (v % 8 == 0 || v == count) text += "\n";
  }
  return text;
}

// Printed before the first construct record is read, as the case without a designation record
// expects it ahead of its message.
const Lines kConstructHeading = {"", "", "          ****CONSTRUCT SPECIFICATIONS****", ""};

Lines indicators(const std::string& construct, int count) {
  return {"", "     NUMBER OF INDICATORS OF CONSTRUCT " + name10(construct) + " IS " +
                  (count < 10 ? " " : "") + std::to_string(count)};
}

std::string indicatorLine(int v, int number) {
  return std::string(9, ' ') + name10("V" + std::to_string(v)) + " IS INDICATOR " +
         std::to_string(number);
}

// A set holds its records in reading order: dyadic names, personality names, construct
// designations, correlated indicators, construct names, reversal. The premature end cases stop the
// set early and expect everything echoed up to there.
std::vector<SetupCase> cases() {
  return {
      {"nine names take two records and echo as five and four", {9}, dyadicRecords(9),
       dyadicEcho(9), false},
      {"twenty names take three records and echo as four full lines", {20}, dyadicRecords(20),
       dyadicEcho(20), false},
      {"exactly five personality names end with an empty line", {1, 5},
       dyadicRecords(1) + name10("P1") + name10("P2") + name10("P3") + name10("P4") + name10("P5") +
           "\n",
       dyadicEcho(1) + Lines{"", "      PERSONALITY VARIABLE NAMES:  " + name10("P1") + "  " +
                                     name10("P2") + "  " + name10("P3") + "  " + name10("P4") +
                                     "  " + name10("P5"),
                             ""},
       false},
      {"names kept as their columns hold them", {2}, "  LEFT    MID DLE   \n",
       Lines{"", "      DYADIC VARIABLE NAMES:     LEFT       MID DLE   "}, false},
      // Premature ends.
      {"no dyadic names", {2}, "",
       Lines{"", "      PREMATURE END OF DATA, EXPECTING DYADIC VARIABLE NAMES CARD"} + kFatal, true},
      {"dyadic names cut short", {9}, dyadicRecords(8),
       Lines{"", "      PREMATURE END OF DATA, EXPECTING DYADIC VARIABLE NAMES CARD"} + kFatal, true},
      {"no personality names", {2, 1}, dyadicRecords(2),
       dyadicEcho(2) +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING PERSONALITY VARIABLE NAMES CARD"} + kFatal,
       true},
      {"no construct designation", {2, 0, 1}, dyadicRecords(2),
       dyadicEcho(2) + kConstructHeading +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING CONSTRUCT DESIGNATION CARD"} + kFatal,
       true},
      {"no correlated indicators", {2, 0, 1}, dyadicRecords(2) + " 1 1\n",
       dyadicEcho(2) + kConstructHeading +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING CORRELATED INDICATOR CARD"} + kFatal,
       true},
      {"no construct names", {2, 0, 1}, dyadicRecords(2) + " 1 1\n 1 2\n",
       dyadicEcho(2) + kConstructHeading +
           Lines{"", "      PREMATURE END OF DATA,", "      EXPECTING CONSTRUCT NAMES CARD"} + kFatal,
       true},
      {"no reversal record", {2, 0, 0, 1}, dyadicRecords(2),
       dyadicEcho(2) + Lines{"      PREMATURE END OF DATA, REVERSAL CARD EXPECTED"} + kFatal, true},
      // Constructs.
      {"two constructs of two with correlated indicators 1 2 1 2", {4, 0, 2},
       dyadicRecords(4) + " 1 1 2 2\n 1 2 1 2\n     FIRST    SECOND\n",
       dyadicEcho(4) + kConstructHeading + indicators("FIRST", 2) +
           Lines{indicatorLine(1, 1), indicatorLine(2, 2)} + indicators("SECOND", 2) +
           Lines{indicatorLine(3, 1), indicatorLine(4, 2)},
       false,
       [](const durmel::Problem& p) {
         // V1 and V2 belong to the first construct, V3 and V4 to the second. Two constructs have 2
         // * 2 = 4 pairs of indicators between them, and the two counts split these: 2 and 2 here,
         // as V1 and V3 have number 1 and V2 and V4 number 2.
         EXPECT_EQ(p.IndicatorCount(1), 2);
         EXPECT_EQ(p.IndicatorCount(2), 2);
         EXPECT_EQ(p.StablePairCount(1, 1), 2);
         EXPECT_EQ(p.StablePairCount(1, 2), 2);
         EXPECT_EQ(p.StablePairCount(2, 1), 2);
         EXPECT_EQ(p.UnstablePairCount(2, 2), 2);
         EXPECT_EQ(p.UnstablePairCount(1, 2), 2);
         EXPECT_EQ(p.UnstablePairCount(2, 1), 2);
         EXPECT_EQ(p.CorrelatedErrorsPresent, 1);
       }},
      {"blank correlated indicators correlate across constructs but are not listed", {4, 0, 2},
       dyadicRecords(4) + " 1 1 2 2\n\n         A         B\n",
       dyadicEcho(4) + kConstructHeading + indicators("A", 2) + indicators("B", 2), false,
       [](const durmel::Problem& p) {
         // The blank record puts all 4 cross pairs into the unstable count, so code that divides
         // by the stable count has to allow for 0.
         EXPECT_EQ(p.StablePairCount(1, 2), 0);
         EXPECT_EQ(p.UnstablePairCount(1, 2), 4);
         EXPECT_EQ(p.CorrelatedErrorsPresent, 1);
       }},
      {"single indicators with blank correlated indicators share nothing", {2, 0, 2},
       dyadicRecords(2) + " 1 2\n\n         A         B\n",
       dyadicEcho(2) + kConstructHeading + indicators("A", 1) + indicators("B", 1), false,
       [](const durmel::Problem& p) {
         // With one indicator each there is a single pair, 1 * 1, and it counts as stable even
         // between the constructs. No unstable pair is left, which goes with the flag being 0.
         EXPECT_EQ(p.StablePairCount(1, 1), 1);
         EXPECT_EQ(p.UnstablePairCount(1, 1), 0);
         EXPECT_EQ(p.StablePairCount(1, 2), 1);
         EXPECT_EQ(p.UnstablePairCount(1, 2), 0);
         EXPECT_EQ(p.CorrelatedErrorsPresent, 0);
       }},
      {"designations 0 and 5 with three constructs: the whole echo, then the fault", {4, 0, 3},
       dyadicRecords(4) + " 1 0 2 5\n 1 1 1 1\n         A         B         C\n",
       dyadicEcho(4) + kConstructHeading + indicators("A", 1) + Lines{indicatorLine(1, 1)} +
           indicators("B", 1) + Lines{indicatorLine(3, 1)} + indicators("C", 0) +
           Lines{"     ERROR IN CONSTRUCT DESIGNATION CARD"} + kFatal,
       true},
      {"more constructs than variables, after all three records", {3, 0, 4},
       dyadicRecords(3) + " 1 2 3\n 1 2 3\n         A         B         C         D\n",
       dyadicEcho(3) + kConstructHeading +
           Lines{"     NUMBER OF CONSTRUCTS MAY NOT BE MORE THAN THE NUMBER OF VARIABLES"} + kFatal,
       true},
      // Reverse variable record.
      {"all flags 0", {2, 0, 0, 1}, dyadicRecords(2) + "    700\n",
       dyadicEcho(2) + Lines{"", "", "     NO VARIABLES REVERSED"}, false},
      {"a blank limit has no limit line", {2, 0, 0, 1}, dyadicRecords(2) + "     01\n",
       dyadicEcho(2) + Lines{"", "     VARIABLES REVERSED ", "          " + name10("V2")}, false,
       [](const durmel::Problem& p) {
         // The limit has the first five columns and each variable one flag column after them: here
         // five blanks, then 0 and 1. A blank limit reads as 0.
         EXPECT_EQ(p.LimitSum, 0.0f);
         EXPECT_EQ(p.ReverseFlag(2), 1);
       }},
      {"a limit with a decimal point and a flag of 2: heading, no names", {2, 0, 0, 1},
       dyadicRecords(2) + "  6.620\n",
       dyadicEcho(2) + Lines{"", "     UPPER PLUS LOWER LIMIT IS    7.", "", "     VARIABLES REVERSED "},
       false, [](const durmel::Problem& p) { EXPECT_EQ(p.LimitSum, 6.6f); }},
      {"reverse option 2 reads no record", {2, 0, 0, 2}, dyadicRecords(2) + "    811\n",
       dyadicEcho(2), false,
       [](const durmel::Problem& p) {
         // The set does hold a record that would reverse both variables, so flags of 0 show that
         // it was left unread.
         EXPECT_EQ(p.ReverseFlag(1), 0);
         EXPECT_EQ(p.ReverseFlag(2), 0);
       }},
  };
}

TEST(SetupRecords, EchoFaultsAndTables) {
  for (const SetupCase& c : cases()) {
    SCOPED_TRACE(c.what);
    // A new Problem for each case, so no table carries over from the one before. Its counts are
    // set by hand because the set starts after the problem record.
    durmel::Problem p;
    p.DyadicVariableCount = c.sizes.dyadic;
    p.PersonalityVariableCount = c.sizes.personality;
    p.PersonalitySignal = c.sizes.personality > 0 ? 1 : 0;
    p.ConstructCount = c.sizes.constructs;
    p.ReverseOption = c.sizes.reverse;
    durmel::testing::StageResult r = durmel::testing::runStage(
        c.set, [&](durmel::Units& units) { durmel::readSetupRecords(p, units); });
    EXPECT_EQ(r.fatal, c.fatal);
    EXPECT_EQ(r.out, c.out) << durmel::testing::joined(r.out);
    if (c.check) c.check(p);
  }
}

}  // namespace
