// The set-up records: group sizes, names, constructs with their pair tables, and
// reversed variables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine_run.h"
#include "kestav/problem.h"
#include "kestav/setup_records.h"
#include "set_file.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

// Four names, each right-justified in 10 columns as namesRecords() would write them. The construct
// tests mostly give the first two to LIKING and the last two to WARMTH.
const std::string kNames4 = "    LIKES1    LIKES2     WARM1     WARM2";

std::vector<std::string> prefix(const std::vector<std::string>& lines, std::size_t n) {
  // The cap at lines.size() lets a report that ended early come back short and fail the
  // comparison, where a plain begin() + n would run past its end.
  return {lines.begin(), lines.begin() + long(std::min(n, lines.size()))};
}

TEST(SetupRecords, CompleteSetFileIsEchoedLineForLine) {
  EngineDir dir;
  dir.copyFixture("full_setup.set", "s.set");
  // The data file is empty, so the set-up can be echoed in full but no group can be processed. The
  // expected lines therefore end at the heading of the first group, and what follows it is not
  // compared.
  dir.write("d.dat", "");
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\n");
  auto r = dir.run();
  const std::vector<std::string> expected = join(
      {bannerLines(),
       titleLines("FULL SET-UP ECHO: UNEQUAL GROUPS, SELF AND PERSONALITY, TWO CONSTRUCTS"),
       {"            GROUP SIZES UNEQUAL",
        "            NUMBER OF DYADIC VARIABLES:  4",
        "            NUMBER OF GROUPS:   3",
        "            NUMBER OF CONSTRUCTS:  2",
        "            NUMBER OF PERSONALITY VARIABLES:  2",
        "            SELF MEASURES: YES",
        "            INPUT PATTERN",
        "               VARIABLES FASTEST MOVING",
        "               PERSONALITY VARIABLES AFTER DYADIC VARIABLES",
        "            OUTPUT",
        "               MULTIVARIATE: YES",
        "               SUMMARY ONLY:  NO",
        "",
        "",
        "      GROUP #     SIZE",
        "         1         5",
        "         2         6",
        "         3         5",
        "",
        "      DYADIC VARIABLE NAMES:      LIKES1      LIKES2       WARM1       WARM2",
        "",
        "      PERSONALITY VARIABLE NAMES:   EXTRAVERT   AGREEABLE",
        "",
        "",
        "          ****CONSTRUCT SPECIFICATIONS****",
        "",
        "",
        "     NUMBER OF INDICATORS OF CONSTRUCT     LIKING IS  2",
        "             LIKES1 IS INDICATOR  1",
        "             LIKES2 IS INDICATOR  2",
        "",
        "     NUMBER OF INDICATORS OF CONSTRUCT     WARMTH IS  2",
        "              WARM1 IS INDICATOR  1",
        "              WARM2 IS INDICATOR  2",
        "",
        "     UPPER PLUS LOWER LIMIT IS    8.",
        "",
        "     VARIABLES REVERSED ",
        "              LIKES2",
        "               WARM2",
        "",
        "                     GROUP BEING PROCESSED:   1"}});
  EXPECT_THAT(prefix(dir.lines("r.out"), expected.size()), ElementsAreArray(expected));
}

// Construct records that pass or fail, from the construct heading on.
TEST(SetupRecords, ConstructMessagesAllComeBeforeTheOneStop) {
  // The designation and indicators strings are records with two columns for each variable. With "
  // 1 1 2 2" and " 1 2 1 3", WARM2 belongs to construct 2 and has indicator number 3.
  struct Case {
    const char* what;
    int constructs;
    std::string designation, indicators;
    std::vector<std::string> lines;
  };
  // Comes once, after all the messages of a case, so one run shows a user every fault in the
  // construct records.
  const std::vector<std::string> stop = join({{"     ERROR IN CONSTRUCT RECORDS"}, fatalLines()});
  // In the first case number 2 occurs only in LIKING and number 3 only in WARMTH, so the pair is
  // faulted. The second case has an unmatched 2 as well but gets no such message, because WARMTH
  // is left with a single indicator. The last case stops at the count, before any construct is
  // listed.
  const Case cases[] = {
      {"an indicator without its partner", 2, " 1 1 2 2", " 1 2 1 3",
       join({{"", "     NUMBER OF INDICATORS OF CONSTRUCT     LIKING IS  2",
              "             LIKES1 IS INDICATOR  1", "             LIKES2 IS INDICATOR  2", "",
              "     NUMBER OF INDICATORS OF CONSTRUCT     WARMTH IS  2",
              "              WARM1 IS INDICATOR  1", "              WARM2 IS INDICATOR  3", "",
              "     EACH INDICATOR OF CONSTRUCT     LIKING",
              "        MUST CORRELATE WITH ONE INDICATOR OF     WARMTH", ""},
             stop})},
      {"a designation of 0", 2, " 1 1 0 2", " 1 2 1 1",
       join({{"", "        THERE IS NO CONSTRUCT   0 FOR      WARM1", "",
              "     NUMBER OF INDICATORS OF CONSTRUCT     LIKING IS  2",
              "             LIKES1 IS INDICATOR  1", "             LIKES2 IS INDICATOR  2", "",
              "     NUMBER OF INDICATORS OF CONSTRUCT     WARMTH IS  1",
              "              WARM2 IS INDICATOR  1"},
             stop})},
      {"shared numbers within a construct, and a number out of range", 2, " 1 1 2 2",
       " 1 1 2 0",
       join({{"", "     NUMBER OF INDICATORS OF CONSTRUCT     LIKING IS  2",
              "             LIKES1 IS INDICATOR  1", "",
              "     INDICATORS OF THE SAME CONSTRUCT CANNOT HAVE CORRELATED ERROR",
              "              LIKES2 AND     LIKES1 DO", "             LIKES2 IS INDICATOR  1", "",
              "     NUMBER OF INDICATORS OF CONSTRUCT     WARMTH IS  2",
              "              WARM1 IS INDICATOR  2", "",
              "     ERROR IN CORRELATED INDICATOR RECORD FOR      WARM2",
              "              WARM2 IS INDICATOR  0"},
             stop})},
      {"a construct without indicators", 3, " 1 1 2 2", " 1 2 1 3",
       join({{"", "     NUMBER OF INDICATORS OF CONSTRUCT     LIKING IS  2",
              "             LIKES1 IS INDICATOR  1", "             LIKES2 IS INDICATOR  2", "",
              "     NUMBER OF INDICATORS OF CONSTRUCT     WARMTH IS  2",
              "              WARM1 IS INDICATOR  1", "              WARM2 IS INDICATOR  3", "",
              "     NUMBER OF INDICATORS OF CONSTRUCT      EMPTY IS  0", "",
              "     EACH INDICATOR OF CONSTRUCT     LIKING",
              "        MUST CORRELATE WITH ONE INDICATOR OF     WARMTH", ""},
             stop})},
      {"more constructs than variables", 5, " 1 1 2 2", " 1 2 1 2",
       join({{"     NUMBER OF CONSTRUCTS MAY NOT BE MORE THAN THE NUMBER OF VARIABLES"},
             fatalLines()})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemFields f;
    f.DyadicVariableCount = 4;
    f.ConstructCount = c.constructs;
    std::vector<std::string> names = {"LIKING", "WARMTH", "EMPTY", "FOURTH", "FIFTH"};
    // Keeps as many names as there are constructs, so the names record fits the count in the
    // problem record. The list has five names, the most that a case asks for.
    names.resize(std::size_t(c.constructs));
    // The order is fixed by the reader: title, problem record, variable names, designations,
    // correlated indicators and last the construct names.
    SetFileRun run(join({{"T", problemRecord(f), kNames4, c.designation, c.indicators},
                         namesRecords(names)}));
    EXPECT_EQ(run.result.status, 1);
    // Banner 7, title 3, echo 9, names 2, then the construct heading's 4 lines.
    ASSERT_GE(run.report.size(), 25u);
    EXPECT_EQ(run.report[23], "          ****CONSTRUCT SPECIFICATIONS****");
    // The start at 25 passes over the first empty line after the heading, at index 24. The empty
    // line that opens most cases is the second one.
    EXPECT_THAT(run.from(25), ElementsAreArray(c.lines));
  }
}

// Calls buildConstructTables() directly, so the counts can be checked even where a run would stop
// with an error.
TEST(SetupRecords, ConstructPairTables) {
  struct Case {
    const char* what;
    std::vector<int> designation, indicators;
    std::vector<int> indicatorCount;
    std::vector<std::vector<int>> stable, unstable;
    int present;
    bool error;
  };
  // Unstable pairs share an indicator number, stable pairs do not. For 1,2 against 1,3 there are 2
  // x 2 = 4 pairs: one shares number 1, so unstable is 1 and stable is 3. Within a construct an
  // indicator pairs with itself too, which gives 2 and 2. If either construct has a single
  // indicator, every pair is stable: 2 x 1 gives 2 and 0. In each case the two tables add up to
  // the product of the indicator counts.
  const Case cases[] = {
      {"correlated 1,2,1,2", {1, 1, 2, 2}, {1, 2, 1, 2}, {2, 2}, {{2, 2}, {2, 2}},
       {{2, 2}, {2, 2}}, 1, false},
      {"correlated 1,2,1,3", {1, 1, 2, 2}, {1, 2, 1, 3}, {2, 2}, {{2, 3}, {3, 2}},
       {{2, 1}, {1, 2}}, 1, true},
      {"a single indicator shares no error", {1, 1, 2}, {1, 2, 1}, {2, 1}, {{2, 2}, {2, 1}},
       {{2, 0}, {0, 0}}, 0, false},
      {"a designation of 0 counts nowhere", {1, 1, 0, 2}, {1, 2, 1, 1}, {2, 1}, {{2, 2}, {2, 1}},
       {{2, 0}, {0, 0}}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kestav::Problem p;
    p.DyadicVariableCount = int(c.designation.size());
    p.ConstructCount = int(c.indicatorCount.size());
    for (int i = 1; i <= p.DyadicVariableCount; ++i) {
      // Problem counts variables from 1 and the vectors of the case from 0, hence the shift here
      // and in the checks below.
      p.ConstructNumber(i) = c.designation[std::size_t(i - 1)];
      p.CorrelatedIndicatorNumber(i) = c.indicators[std::size_t(i - 1)];
    }
    EngineDir dir;
    records::RecordWriter out;
    ASSERT_TRUE(out.create((dir / "r.out").string()));
    // The return value is true when the records are in error. The tables are compared in those
    // cases too, so they must be filled in spite of the error.
    EXPECT_EQ(kestav::buildConstructTables(p, out), c.error);
    for (int k = 1; k <= p.ConstructCount; ++k) {
      EXPECT_EQ(p.IndicatorCount(k), c.indicatorCount[std::size_t(k - 1)]) << k;
      for (int l = 1; l <= p.ConstructCount; ++l) {
        EXPECT_EQ(p.StablePairCount(k, l), c.stable[std::size_t(k - 1)][std::size_t(l - 1)])
            << k << "," << l;
        EXPECT_EQ(p.UnstablePairCount(k, l), c.unstable[std::size_t(k - 1)][std::size_t(l - 1)])
            << k << "," << l;
      }
    }
    // Set only when two constructs can share error: the last two cases have number 1 in both
    // constructs and still expect 0, because construct 2 has one indicator.
    EXPECT_EQ(p.CorrelatedErrorsPresent, c.present);
  }
}

TEST(SetupRecords, NamesByReversionAndTheirEcho) {
  ProblemFields f;
  // Ten names need two records, 8 and 2, while the echo prints five to a line, so reading and
  // printing break at different places.
  f.DyadicVariableCount = 10;
  f.PersonalitySignal = 1;  // with no personality variables: one record is skipped
  f.ReverseOption = 1;
  std::vector<std::string> names;
  for (int i = 1; i <= 10; ++i) names.push_back("VAR" + std::to_string(i));
  // The last record is the reverse record: five columns for the limit, here 7, then one flag for
  // each variable. If the record before it were not skipped, it would be read as the reverse
  // record. With all flags 0 the limit is not echoed.
  SetFileRun run(join({{"T", problemRecord(f)},
                       namesRecords(names),
                       {"  THIS RECORD IS SKIPPED", "    7" + std::string(10, '0')}}));
  // The 28 blanks of the second names line are the width of its heading, so the names stay in
  // columns under those of the first line.
  const std::vector<std::string> expected = {
      "",
      "      DYADIC VARIABLE NAMES:        VAR1        VAR2        VAR3        VAR4        VAR5",
      std::string(28, ' ') + "  " + name10("VAR6") + "  " + name10("VAR7") + "  " + name10("VAR8") +
          "  " + name10("VAR9") + "  " + name10("VAR10"),
      "",
      "",
      "      PERSONALITY VARIABLE NAMES:",
      "",
      "",
      "     NO VARIABLES REVERSED",
      "",
      "                     GROUP BEING PROCESSED:   1"};
  // Banner 7, title 3, echo 9 (with the personality line).
  EXPECT_THAT(prefix(run.from(19), expected.size()), ElementsAreArray(expected));
}

TEST(SetupRecords, ReverseRecordEcho) {
  struct Case {
    std::string record;
    std::vector<std::string> lines;
    int reverseOption = 1;
  };
  // Columns 1 to 5 hold the limit and the flags start in column 6. "    001" is limit 0, which is
  // not echoed, with flags 0 and 1, so LIKES2 is reversed. "   100" is limit 10 and a single flag
  // of 0; the flag missing for the second variable counts as not set, and the limit is not printed
  // because nothing is reversed.
  const Case cases[] = {
      {"    001", {"", "     VARIABLES REVERSED ", "              LIKES2"}},
      // Any digit but 0 says that the record follows.
      {"    001", {"", "     VARIABLES REVERSED ", "              LIKES2"}, 5},
      // Flags of 2 count for the heading but reverse nothing; 5.5 rounds to even.
      {"  5.522", {"", "     UPPER PLUS LOWER LIMIT IS    6.", "", "     VARIABLES REVERSED "}},
      {"   100", {"", "", "     NO VARIABLES REVERSED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record + " with reverse option " + std::to_string(c.reverseOption));
    ProblemFields f;
    f.ReverseOption = c.reverseOption;
    SetFileRun run({"T", problemRecord(f), "    LIKES1    LIKES2", c.record});
    // Banner 7, title 3, echo 8, names 2.
    EXPECT_THAT(prefix(run.from(20), c.lines.size() + 2),
                ElementsAreArray(join({c.lines, {"", "                     GROUP BEING PROCESSED:   1"}})));
  }
}

TEST(SetupRecords, GroupSizesOverTwoRecordsEachChecked) {
  ProblemFields f;
  // A group size of 0 says that the sizes differ and follow in records of their own.
  f.GroupSize = 0;
  f.GroupCount = 29;
  std::string first, second;
  // Each size takes two columns with a blank between, so 27 of them fill 27 x 2 + 26 = 80 columns,
  // a whole record. Group 28 has to come from the next one.
  for (int g = 1; g <= 27; ++g) first += (g == 1 ? "" : " ") + std::string(" 4");
  // Groups 28 and 29 get 5 and 2. The third number lies beyond the group count of 29 and must be
  // ignored. The 2 is below the minimum of four and sits in the last group, so a check of the
  // first record alone would miss it.
  second = " 5  2  4";
  SetFileRun run({"T", problemRecord(f), first, second, "    LIKES1    LIKES2"});
  EXPECT_EQ(run.result.status, 1);
  std::vector<std::string> expected = {"", "", "      GROUP #     SIZE"};
  // The group number is right-justified, so numbers below 10 need one more blank.
  for (int g = 1; g <= 27; ++g)
    expected.push_back("        " + std::string(g < 10 ? " " : "") + std::to_string(g) +
                       "         4");
  expected.push_back("        28         5");
  expected.push_back("        29         2");
  expected = join({expected, {"", "      GROUP SIZE MUST BE AT LEAST FOUR"}, fatalLines()});
  // Banner 7, title 3, echo 8.
  EXPECT_THAT(run.from(18), ElementsAreArray(expected));
}

TEST(SetupRecords, PrematureEndOfEachRecord) {
  ProblemFields f;
  // Each option set here makes one or more records compulsory: size 0 the group sizes, the
  // personality signal and count the second names record, two constructs their three records, and
  // the reverse option the last one.
  f.GroupSize = 0;
  f.DyadicVariableCount = 4;
  f.PersonalitySignal = 2;
  f.PersonalityVariableCount = 1;
  f.ConstructCount = 2;
  f.ReverseOption = 1;
  // The records are valid as far as they go, and the reverse record is left out on purpose, so
  // that even the full list ends too early.
  const std::vector<std::string> records = {
      "T",        problemRecord(f), " 5  5  5", kNames4, "     SOCIAL", " 1 1 2 2",
      " 1 2 1 2", "    LIKING    WARMTH"};
  const char* messages[] = {
      "PREMATURE END OF DATA, EXPECTING GROUP SIZE RECORD",
      "PREMATURE END OF DATA, EXPECTING DYADIC VARIABLE NAMES RECORD",
      "PREMATURE END OF DATA, EXPECTING PERSONALITY VARIABLE NAMES RECORD",
      "PREMATURE END OF DATA IN GROUP, EXPECTING CONSTRUCT DESIGNATION RECORD",
      "PREMATURE END OF DATA IN GROUP, EXPECTING CORRELATED INDICATOR RECORD",
      "PREMATURE END OF DATA, EXPECTING CONSTRUCT NAMES RECORD",
      "PREMATURE END OF DATA, EXPECTING REVERSE VARIABLE RECORD",
  };
  // Keeping the first two records, title and problem record, makes the group size record the
  // missing one, messages[0]. Keeping all eight gives messages[6], the reverse record. A record
  // added to the list needs its message at the matching place.
  for (std::size_t kept = 2; kept <= records.size(); ++kept) {
    SCOPED_TRACE(kept);
    SetFileRun run({records.begin(), records.begin() + long(kept)});
    EXPECT_EQ(run.result.status, 1);
    ASSERT_GE(run.report.size(), 5u);
    EXPECT_THAT(run.from(run.report.size() - 5),
                ElementsAreArray(join({{"", std::string("      ") + messages[kept - 2]},
                                       fatalLines()})));
  }
}

}  // namespace
}  // namespace kestav::testing
