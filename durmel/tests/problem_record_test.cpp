// The block problem record: each record against the first message it draws, the
// fields it leaves for the later stages, and the result files it opens.
#include "durmel/problem_record.h"

#include <gtest/gtest.h>

#include "in_process.h"

namespace {

using durmel::testing::record;

// Marks a field the case does not check. It must stay a value that no case expects, or that
// expectation would be skipped silently.
constexpr int kAny = -999;

// What a case checks besides its lines.
struct Expect {
  // Left empty it passes, because containsRun accepts an empty part. It is checked in fatal cases
  // too, where it can show what was echoed before the stop.
  std::vector<std::string> echo{};    // consecutive lines the report holds besides
  // Each is looked for on its own and compared as a whole line, so a part of a line would never be
  // found and the check would pass for nothing.
  std::vector<std::string> absent{};  // lines the report must not hold
  // The fields from here to rawData hold the value after all corrections, which can differ from
  // the digit in the record: output digit 7 ends as 0.
  int output = kAny;                  // OutputOption afterwards
  int technical = kAny;               // TechnicalOption afterwards
  int personality = kAny;             // PersonalityVariableCount afterwards
  int signal = kAny;                  // PersonalitySignal afterwards
  int self = kAny;                    // SelfMeasureOption afterwards
  int rawData = kAny;                 // RawDataOption afterwards
  // The two file counts have no kAny and are checked in every case: a case that leaves them out
  // demands that the file is not opened. They are counts, so opening a file twice fails as well.
  int constructFileOpened = 0;
  int differencesFileOpened = 0;
};

struct ProblemCase {
  const char* what;
  std::string record;              // "\x01": the set file ends before it
  // For a case that goes on, these may stand anywhere in the report but must be adjacent, so a
  // neighbouring echo line listed here proves that nothing was printed between the two.
  std::vector<std::string> lines;  // consecutive lines of the report
  bool fatal;                      // the lines end the report, followed by the fatal stop
  Expect more{};
};

// Sizes 3 and 4, two dyadic variables, two groups: a record that passes.
const std::string kSizes = " 3 4 2  2";

// The cases place their texts by column: subgroup sizes in 1-2 and 3-4, dyadic variables in 5-6,
// groups in 7-9, design in 10, input pattern in 11, output in 12, personality signal in 13 and
// count in 14-15, self measures in 16, technical in 17, format cards in 19, drops in 20,
// constructs in 21-22, effect estimates in 23, raw data in 24, reorder pattern in 25 and same
// reorder in 26. So "1 31" at column 13 is signal 1, three personality variables and self measures
// 1.
std::vector<ProblemCase> cases() {
  // The expected output option is worked out in steps. One group turns 1 into 0, and constructs
  // add 2 to a univariate option: digit 1 with constructs becomes 3 for three groups but 0 and
  // then 2 for one group. An invalid 7 becomes 0 and with constructs goes on to 2. A final 0 adds
  // 8 to the technical option, so technical digit 1 with output 7 gives 9, while the cases that
  // end at 2, 3 or 4 keep their technical value. The echo shows the digits as read, before these
  // changes.
  return {
      {"premature end", "\x01", {"", "      PREMATURE END OF DATA, EXPECTING PROBLEM CARD"}, true},
      {"sizes, variables and groups only pass; univariate output raises technical by 8",
       kSizes, {"            OUTPUT", "               MULTIVARIATE:  NO", "               SUMMARY ONLY: YES"},
       false, {.output = 0, .technical = 8}},
      {"drops with two groups", record({{1, kSizes}, {20, "1"}}),
       {"            DROP SUBJECTS: YES", "      CANNOT USE DELETE OPTION IF MORE THAN ONE GROUP"}, true},
      {"subgroup 1 of 26", record({{1, "26 4 2  2"}}),
       {"", "      SUBGROUP SIZE MUST BE BETWEEN 2 AND 25"}, true},
      {"subgroup 2 of 1", record({{1, " 3 1 2  2"}}),
       {"", "      SUBGROUP SIZE MUST BE BETWEEN 2 AND 25"}, true},
      {"21 dyadic variables", record({{1, " 3 421  2"}}),
       {"      NUMBER OF DYADIC VARIABLES MUST BE BETWEEN 1 AND 20"}, true},
      {"no groups", record({{1, " 3 4 2  0"}}), {"      NUMBER OF GROUPS MUST BE AT LEAST ONE"}, true},
      {"input pattern 6", record({{1, kSizes}, {11, "6"}}),
       {"      INPUT OPTION MUST BE BETWEEN 0 AND 5"}, true},
      {"half block with self measures and three personality variables goes on without them",
       record({{1, kSizes}, {10, "22"}, {13, "1 31"}}),
       {"      NO PERSONALITY VARIABLES WITH HALF BLOCK DESIGN",
        "      NO SELF DATA WITH HALF BLOCK DESIGN"},
       false,
       {.echo = {"            DESIGN: HALF BLOCK", "            INPUT PATTERN",
                 "               BLOCK-PERSON, PERSONS FASTEST MOVING",
                 "               PERSONALITY VARIABLES BEFORE DYADIC VARIABLES"},
        .output = 0, .technical = 8, .personality = 0, .signal = 0, .self = 0}},
      {"personality signal 3", record({{1, kSizes}, {11, "2"}, {13, "3 1"}}),
       {"      PERSONALITY SIGNAL MUST BE 0, 1, OR 2"}, true},
      {"personality variables without a signal, with self measures",
       record({{1, kSizes}, {11, "2"}, {14, " 21"}}),
       {"      PERSONALITY SIGNAL MUST BE 1 OR 2", "      IF THERE ARE PERSONALITY VARIABLES"}, true},
      {"round-robin cell input with personality values after",
       record({{1, kSizes}, {11, "1"}, {13, "2 1"}}),
       {"      NO PERSONALITY VARIABLES WITH CELL INPUT"}, true},
      {"three additional format cards pass", record({{1, kSizes}, {19, "3"}}),
       {"               ADDITIONAL FORMAT CARDS: 3"}, false, {.output = 0, .technical = 8}},
      {"four additional format cards", record({{1, kSizes}, {19, "4"}}),
       {"      NUMBER OF ADDITIONAL FORMAT CARDS", "       MUST BE LESS THAN FOUR"}, true},
      {"output option 7 is echoed as read, then the default",
       record({{1, kSizes}, {12, "7"}, {17, "1"}}),
       {"               MULTIVARIATE: YES", "               SUMMARY ONLY: YES",
        "               TECHNICAL: YES", "      INVALID OUTPUT OPTION; DEFAULT USED"},
       false, {.output = 0, .technical = 9}},
      {"output option 7 with constructs: the default gets the construct rule again",
       record({{1, kSizes}, {12, "7"}, {21, " 1"}}),
       {"      INVALID OUTPUT OPTION; DEFAULT USED",
        "               MULTIVARIATE MUST BE USED WITH CONSTRUCT OPTION"},
       false, {.output = 2, .technical = 0}},
      {"constructs with univariate output over three groups",
       record({{1, " 3 4 2  3"}, {12, "1"}, {21, " 2"}}),
       {"            NUMBER OF CONSTRUCTS:  2", "            DESIGN: SYMMETRIC BLOCK",
        "            INPUT PATTERN", "               BLOCK-CELL", "            OUTPUT",
        "               MULTIVARIATE:  NO", "               SUMMARY ONLY:  NO",
        "               MULTIVARIATE MUST BE USED WITH CONSTRUCT OPTION"},
       false, {.output = 3, .technical = 0}},
      {"the same with one group", record({{1, " 3 4 2  1"}, {12, "1"}, {21, " 2"}}),
       {"               MULTIVARIATE MUST BE USED WITH CONSTRUCT OPTION"}, false,
       {.output = 2, .technical = 0}},
      {"one group turns every-group output into summary output",
       record({{1, " 3 4 2  1"}, {12, "1"}}), {"               SUMMARY ONLY:  NO"}, false,
       {.output = 0, .technical = 8}},
      {"construct results without constructs: the file is opened first",
       record({{1, kSizes}, {12, "4"}}),
       {"", "      NUMBER OF CONSTRUCTS MUST BE AT LEAST ONE TO OUTPUT CONSTRUCT MEANS AND "
            "COVARIANCE MATRICES"},
       true, {.absent = {"            OUTPUT"}, .constructFileOpened = 1}},
      {"construct results with a construct and technical output",
       record({{1, kSizes}, {12, "4"}, {17, "1"}, {21, " 1"}}),
       {"            OUTPUT", "               MULTIVARIATE:  NO", "               SUMMARY ONLY:  NO",
        "               CONSTRUCT RESULTS FOR EACH GROUP: YES"},
       false,
       {.absent = {"               TECHNICAL: YES"}, .output = 4, .technical = 1,
        .constructFileOpened = 1}},
      {"effect estimates with means present open the differences file",
       record({{1, kSizes}, {23, "2"}}),
       {"               EFFECT ESTIMATES TO A FILE: YES (MEANS PRESENT"}, false,
       {.output = 0, .technical = 8, .differencesFileOpened = 1}},
      {"reorder pattern 2 with one group has no same-pattern line",
       record({{1, " 3 4 2  1"}, {25, "21"}}),
       {"            REORDER PATTERN", "               ROWS REORDERED",
        "               COLUMNS REORDERED", "               COLUMNS ORDERED AS ROWS",
        "            OUTPUT"},
       false},
      {"same reorder option 2 echoes no", record({{1, kSizes}, {25, "52"}}),
       {"            REORDER PATTERN", "               COLUMNS REORDERED DIFFERENTLY FOR EACH ROW",
        "               SAME REORDER PATTERN FOR EACH GROUP:  NO"},
       false},
      {"999 groups", record({{1, " 3 4 2999"}}), {"            NUMBER OF GROUPS: 999"}, false},
      // The echo lines of the codes not shown above, between their neighbours.
      {"input pattern 1", record({{1, kSizes}, {11, "1"}}),
       {"            DESIGN: SYMMETRIC BLOCK", "            INPUT PATTERN",
        "               ROUND ROBIN-CELL", "            OUTPUT"},
       false},
      {"input pattern 4", record({{1, kSizes}, {11, "4"}}),
       {"            INPUT PATTERN", "               ROUND ROBIN-PERSON, PERSONS FASTEST MOVING",
        "            OUTPUT"},
       false},
      {"input pattern 5", record({{1, kSizes}, {11, "5"}}),
       {"            INPUT PATTERN", "               ROUND ROBIN-PERSON, VARIABLES FASTEST MOVING",
        "            OUTPUT"},
       false},
      {"reorder pattern 1", record({{1, kSizes}, {25, "1"}}),
       {"               BLOCK-CELL", "            REORDER PATTERN", "               ROWS REORDERED",
        "               SAME REORDER PATTERN FOR EACH GROUP:  NO", "            OUTPUT"},
       false},
      {"reorder pattern 3", record({{1, kSizes}, {25, "3"}}),
       {"            REORDER PATTERN", "               COLUMNS REORDERED",
        "               SAME REORDER PATTERN FOR EACH GROUP:  NO"},
       false},
      {"reorder pattern 4", record({{1, kSizes}, {25, "41"}}),
       {"            REORDER PATTERN", "               ROWS REORDERED",
        "               COLUMNS REORDERED", "               SAME REORDER PATTERN FOR EACH GROUP: YES"},
       false},
      {"reorder pattern 6", record({{1, kSizes}, {25, "6"}}),
       {"            REORDER PATTERN", "               ROWS REORDERED",
        "               COLUMNS REORDERED DIFFERENTLY FOR EACH ROW",
        "               SAME REORDER PATTERN FOR EACH GROUP:  NO"},
       false},
      // Two faults in one record: the checks run in their order and the first fatal one ends it.
      {"drops with two groups before a subgroup of 1", record({{1, " 3 1 2  2"}, {20, "1"}}),
       {"      CANNOT USE DELETE OPTION IF MORE THAN ONE GROUP"}, true},
      {"a subgroup of 1 before no dyadic variables", record({{1, " 3 1 0  2"}}),
       {"", "      SUBGROUP SIZE MUST BE BETWEEN 2 AND 25"}, true},
      {"no dyadic variables before no groups", record({{1, " 3 4 0  0"}}),
       {"      NUMBER OF DYADIC VARIABLES MUST BE BETWEEN 1 AND 20"}, true},
      {"no groups before input pattern 6", record({{1, " 3 4 2  0"}, {11, "6"}}),
       {"      NUMBER OF GROUPS MUST BE AT LEAST ONE"}, true},
      {"input pattern 6 before the half block corrections",
       record({{1, kSizes}, {10, "26"}, {13, "1 3"}}),
       {"      INPUT OPTION MUST BE BETWEEN 0 AND 5"}, true,
       {.absent = {"      NO PERSONALITY VARIABLES WITH HALF BLOCK DESIGN"}}},
      {"a half block drops its personality variables before the signal is checked",
       record({{1, kSizes}, {10, "22"}, {13, "0 3"}}),
       {"      NO PERSONALITY VARIABLES WITH HALF BLOCK DESIGN"}, false,
       {.personality = 0, .signal = 0}},
      {"cell input with personality values before five format records",
       record({{1, kSizes}, {11, "1"}, {13, "2 1"}, {19, "4"}}),
       {"      NO PERSONALITY VARIABLES WITH CELL INPUT"}, true},
      {"four additional format cards before an invalid output option",
       record({{1, kSizes}, {12, "7"}, {19, "4"}}),
       {"      NUMBER OF ADDITIONAL FORMAT CARDS", "       MUST BE LESS THAN FOUR"}, true,
       {.absent = {"      INVALID OUTPUT OPTION; DEFAULT USED"}}},
      {"the signal check before the range of the personality variable count",
       record({{1, kSizes}, {11, "2"}, {14, "21"}}),
       {"      PERSONALITY SIGNAL MUST BE 1 OR 2", "      IF THERE ARE PERSONALITY VARIABLES"}, true},
      {"an invalid output option is corrected before design type 3 ends the run",
       record({{1, kSizes}, {10, "3"}, {12, "7"}}),
       {"      INVALID OUTPUT OPTION; DEFAULT USED", "      DESIGN TYPE MUST BE 0, 1, OR 2"}, true},
      // Fields the later stages have no path for.
      {"design type 3 has no design line", record({{1, kSizes}, {10, "3"}}),
       {"      DESIGN TYPE MUST BE 0, 1, OR 2"}, true,
       {.echo = {"            NUMBER OF GROUPS:   2", "            INPUT PATTERN"}}},
      {"21 personality variables", record({{1, kSizes}, {11, "2"}, {13, "121"}}),
       {"      NUMBER OF PERSONALITY VARIABLES MUST BE BETWEEN 0 AND 20"}, true},
      {"a negative personality variable count", record({{1, kSizes}, {11, "2"}, {13, "1-1"}}),
       {"      NUMBER OF PERSONALITY VARIABLES MUST BE BETWEEN 0 AND 20"}, true},
      {"self measure option 2", record({{1, kSizes}, {16, "2"}}),
       {"      SELF MEASURE OPTION MUST BE 0 OR 1"}, true,
       {.echo = {"            SELF MEASURES: YES"}}},
      {"21 constructs", record({{1, kSizes}, {12, "2"}, {21, "21"}}),
       {"      NUMBER OF CONSTRUCTS MUST BE BETWEEN 0 AND 20"}, true},
      {"a negative construct count", record({{1, kSizes}, {12, "2"}, {21, "-1"}}),
       {"      NUMBER OF CONSTRUCTS MUST BE BETWEEN 0 AND 20"}, true},
      // Yes/no digits above 1 act as 1, as their echo says; effect estimates above 2
      // have no meaning, and the file the echo opened stays empty.
      {"technical digit 2 and raw data digit 3 act as 1",
       record({{1, kSizes}, {12, "2"}, {17, "2"}, {24, "3"}}),
       {"               TECHNICAL: YES", "               RAW DATA: YES"}, false,
       {.technical = 1, .rawData = 1}},
      {"effect estimates option 3", record({{1, kSizes}, {23, "3"}}),
       {"      EFFECT ESTIMATES OPTION MUST BE BETWEEN 0 AND 2"}, true,
       {.differencesFileOpened = 1}},
      {"reorder pattern 7", record({{1, kSizes}, {25, "7"}}),
       {"      REORDER PATTERN MUST BE BETWEEN 0 AND 6"}, true,
       {.echo = {"            REORDER PATTERN",
                 "               SAME REORDER PATTERN FOR EACH GROUP:  NO", "            OUTPUT"}}},
  };
}

// The cases with two faults fix the order of the checks: drops with several groups, subgroup
// sizes, dyadic variables, groups, input pattern, half block corrections, personality signal, cell
// input, format cards, output option, and after these the design type. The range of the
// personality variable count also comes after the signal check. Moving a check changes which
// message ends the run, even if each check stays right by itself: " 3 1 2  2" with drops must stop
// at the delete option and never reach the subgroup of 1.
TEST(ProblemRecord, FirstMessageAndFieldsAfterwards) {
  for (const ProblemCase& c : cases()) {
    SCOPED_TRACE(c.what);
    // A new problem for each case, so that no field keeps a value from the case before.
    durmel::Problem p;
    int constructOpened = 0, differencesOpened = 0;
    // The openers only count their calls and create nothing. They hold references to the two
    // counters, which therefore have to live as long as they do.
    durmel::ResultFileOpeners open{[&] { ++constructOpened; }, [&] { ++differencesOpened; }};
    // An empty set file and a blank record are different inputs. The marker gives a file with no
    // record at all, which draws the premature end message, while an empty record text would give
    // one blank line that reads as zeros.
    std::string setText = c.record == "\x01" ? "" : c.record + "\n";
    // The problem lives outside the stage, so its fields can still be checked after a FatalStop
    // has ended the reading. runStage catches only that exception and returns the report as lines,
    // its directory being removed by then.
    durmel::testing::StageResult r = durmel::testing::runStage(
        setText, [&](durmel::Units& units) { durmel::readProblemRecord(p, units, open); });
    EXPECT_EQ(r.fatal, c.fatal) << durmel::testing::joined(r.out);
    // A fatal case is compared at the end of the report and not just somewhere in it, so a further
    // message or echo line after the expected fault fails the case.
    if (c.fatal) {
      // A fault's message is the last thing before the fatal stop.
      std::vector<std::string> tail = c.lines;
      // The stop adds an empty line and two text lines, so a one-line message is compared as the
      // last four lines of the report.
      for (const std::string& l : durmel::testing::fatalLines()) tail.push_back(l);
      EXPECT_TRUE(durmel::testing::endsWith(r.out, tail)) << durmel::testing::joined(r.out);
    } else {
      // Messages that do not stop the run may be followed by more echo lines, so their place in
      // the report is left open.
      EXPECT_TRUE(durmel::testing::containsRun(r.out, c.lines)) << durmel::testing::joined(r.out);
    }
    const Expect& e = c.more;
    // With design type 3 this run holds the number of groups directly followed by the input
    // pattern, which proves that no design line was printed.
    EXPECT_TRUE(durmel::testing::containsRun(r.out, e.echo)) << durmel::testing::joined(r.out);
    // Construct results without constructs use this to show that the run ends before the output
    // echo begins.
    for (const std::string& l : e.absent) EXPECT_FALSE(durmel::testing::containsRun(r.out, {l})) << l;
    // Each field is compared only where the case names a value. A fatal case may leave them out,
    // as the stop can come before the corrections.
    if (e.output != kAny) {
      EXPECT_EQ(p.OutputOption, e.output);
    }
    if (e.technical != kAny) {
      EXPECT_EQ(p.TechnicalOption, e.technical);
    }
    if (e.personality != kAny) {
      EXPECT_EQ(p.PersonalityVariableCount, e.personality);
    }
    if (e.signal != kAny) {
      EXPECT_EQ(p.PersonalitySignal, e.signal);
    }
    if (e.self != kAny) {
      EXPECT_EQ(p.SelfMeasureOption, e.self);
    }
    if (e.rawData != kAny) {
      EXPECT_EQ(p.RawDataOption, e.rawData);
    }
    // Checked after fatal stops as well: effect estimates option 3 ends the run, yet its file has
    // been opened by then, so 1 is expected.
    EXPECT_EQ(constructOpened, e.constructFileOpened);
    EXPECT_EQ(differencesOpened, e.differencesFileOpened);
  }
}

// An all-blank record: every echo line it gives, then the first fault.
TEST(ProblemRecord, BlankRecordEchoesZerosThenStops) {
  durmel::Problem p;
  durmel::ResultFileOpeners open{[] {}, [] {}};
  // The text is one empty line, so there is a record to read and every field in it counts as zero.
  // A text without the line end would be the premature end case.
  durmel::testing::StageResult r = durmel::testing::runStage(
      "\n", [&](durmel::Units& units) { durmel::readProblemRecord(p, units, open); });
  // The whole report is compared, from its first line on. Zero dyadic variables and zero groups
  // are faults too, but the subgroup size check comes first and ends the run, so only its message
  // appears. The blank design, input and output columns are echoed as code 0: symmetric block,
  // block-cell, and univariate summary output.
  std::vector<std::string> expected = {
      "            SIZE OF SUBGROUP 1:  0",
      "            SIZE OF SUBGROUP 2:  0",
      "            NUMBER OF DYADIC VARIABLES:  0",
      "            NUMBER OF GROUPS:   0",
      "            DESIGN: SYMMETRIC BLOCK",
      "            INPUT PATTERN",
      "               BLOCK-CELL",
      "            OUTPUT",
      "               MULTIVARIATE:  NO",
      "               SUMMARY ONLY: YES",
      "",
      "      SUBGROUP SIZE MUST BE BETWEEN 2 AND 25",
      "",
      "      FATAL ERROR ENCOUNTERED",
      "      PROCESSING DISCONTINUED",
  };
  // The stop is checked apart from the text, since the report lines alone do not show that the
  // stage ended by FatalStop.
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.out, expected);
}

}  // namespace
