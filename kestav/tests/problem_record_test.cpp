// The problem record: its echo, its checks and corrections, and the group-size
// check, run through the kestav program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine_run.h"
#include "kestav/problem.h"
#include "kestav/problem_record.h"
#include "kestav/units.h"
#include "set_file.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

// A run of a set file of title, problem record and two variable names, with an
// empty data file.
struct ProblemRun : SetFileRun {
  // The default extra record supplies the two variable names, so a record with no fault gets as
  // far as the missing format record. A test that passes an empty list instead stops at the
  // missing names record, right after the echo.
  explicit ProblemRun(const std::string& record,
                      const std::vector<std::string>& more = {"    LIKING     TRUST"})
      : SetFileRun(join({{"STUDY", record}, more})) {}
  // Index of the first message line (text after exactly 6 blanks, unlike the
  // echo lines), or -1.
  int firstMessage() const {
    // The length test comes first so that character 6 exists when it is read. Echo lines of the
    // problem record are indented by 12 or more blanks and fail the test for a nonblank there; the
    // heading of the variable names also has exactly 6 blanks and has to be excluded by its text.
    for (std::size_t i = 0; i < report.size(); ++i)
      if (report[i].size() > 6 && report[i].compare(0, 6, "      ") == 0 && report[i][6] != ' ' &&
          report[i].rfind("      DYADIC VARIABLE NAMES:", 0) != 0)
        return int(i);
    // A caller must check for -1 before using the result as an index.
    return -1;
  }
};

// Each case changes a few fields of an otherwise sound record and compares the first message in
// the report. The order of the program's checks therefore matters: a case has to keep clear of
// every check that would speak before the one it is after.
TEST(ProblemRecord, FirstMessageOfEachFaultOrCorrection) {
  struct Case {
    const char* what;
    // Changes a default set of fields in place, so a case states just what differs from a sound
    // record.
    std::function<void(ProblemFields&)> set;
    std::string message;
    bool fatal;  // the fatal lines follow the message at once
  };
  const Case cases[] = {
      {"group size 2", [](ProblemFields& f) { f.GroupSize = 2; },
       "GROUP SIZE MUST BE AT LEAST FOUR", true},
      {"negative group size", [](ProblemFields& f) { f.GroupSize = -5; },
       "GROUP SIZE MUST BE AT LEAST FOUR", true},
      {"group size 26", [](ProblemFields& f) { f.GroupSize = 26; },
       "GROUP SIZE CANNOT EXCEED 25", true},
      {"3 with reciprocity", [](ProblemFields& f) { f.GroupSize = 3; },
       "IF GROUP SIZE THREE, THERE MUST BE NO RECIPROCITY", true},
      {"4 with jackknife",
       [](ProblemFields& f) {
         // Four persons pass the group size checks, so the jackknife minimum of five is the first
         // to object.
         f.GroupSize = 4;
         f.JackknifeOption = 1;
       },
       "MUST BE AT LEAST 5 PERSONS TO JACKKNIFE", false},  // its second line follows
      {"3 without reciprocity, jackknife digit 7",
       [](ProblemFields& f) {
         f.GroupSize = 3;
         // Digit 1 turns reciprocity off. Without it a group size of 3 would stop at the
         // reciprocity message before the jackknife is looked at.
         f.ReciprocityOption = 1;
         // Any digit other than 0 is meant to ask for the jackknife, so 7 has to draw the same
         // message as 1.
         f.JackknifeOption = 7;
       },
       "MUST BE AT LEAST 5 PERSONS TO JACKKNIFE", false},
      {"3 with reciprocity digit 2 counts as none, so too few to jackknife",
       [](ProblemFields& f) {
         f.GroupSize = 3;
         f.ReciprocityOption = 2;
         f.JackknifeOption = 1;
       },
       "MUST BE AT LEAST 5 PERSONS TO JACKKNIFE", false},
      {"21 dyadic variables", [](ProblemFields& f) { f.DyadicVariableCount = 21; },
       "NUMBER OF DYADIC VARIABLES MUST BE BETWEEN 1 AND 20", true},
      {"no groups", [](ProblemFields& f) { f.GroupCount = 0; },
       "NUMBER OF GROUPS MUST BE AT LEAST ONE", true},
      {"input pattern 3", [](ProblemFields& f) { f.InputPattern = 3; },
       "INPUT OPTION MUST BE BETWEEN 0 AND 2", true},
      {"personality signal 3", [](ProblemFields& f) { f.PersonalitySignal = 3; },
       "PERSONALITY SIGNAL MUST BE 0, 1, OR 2", true},
      {"personality variables without signal",
       [](ProblemFields& f) { f.PersonalityVariableCount = 3; },
       "PERSONALITY SIGNAL MUST BE 1 OR 2", false},
      {"dyad with personality variables",
       [](ProblemFields& f) {
         // Pattern 0 is dyadic input. The signal and the count below are both valid in themselves,
         // which leaves their combination with this pattern as the fault.
         f.InputPattern = 0;
         f.PersonalitySignal = 1;
         f.PersonalityVariableCount = 2;
       },
       "NO PERSONALITY VARIABLES WITH DYADIC INPUT", true},
      {"output option 7", [](ProblemFields& f) { f.OutputOption = 7; },
       "INVALID OUTPUT OPTION; DEFAULT USED", false},
      {"drops without a count", [](ProblemFields& f) { f.DropSignal = 1; },
       "THE NUMBER OF DROPPED SUBJECTS MUST BE GREATER THAN ZERO", true},
      {"a count without drops", [](ProblemFields& f) { f.DroppedSubjectCount = 2; },
       "CANNOT DROP SUBJECTS IF DROP SIGNAL IS ZERO", true},
      {"output option 4 without constructs", [](ProblemFields& f) { f.OutputOption = 4; },
       "NUMBER OF CONSTRUCTS MUST BE AT LEAST ONE TO OUTPUT CONSTRUCT COVARIANCE MATRICES", true},
      {"format record type 4", [](ProblemFields& f) { f.FormatRecordType = 4; },
       "FORMAT RECORD TYPE MUST BE BETWEEN 0 AND 3", true},
      {"drop signal 3",
       [](ProblemFields& f) {
         f.DropSignal = 3;
         // A positive count keeps the message about a missing number of dropped subjects out of
         // the way, so the signal itself is reported.
         f.DroppedSubjectCount = 1;
       },
       "DROP SIGNAL MUST BE 0, 1, OR 2", true},
      {"21 personality variables",
       [](ProblemFields& f) {
         // A valid signal, so that the count of 21 is at fault and not a missing signal.
         f.PersonalitySignal = 1;
         f.PersonalityVariableCount = 21;
       },
       "NUMBER OF PERSONALITY VARIABLES MUST BE BETWEEN 0 AND 20", true},
      {"21 constructs", [](ProblemFields& f) { f.ConstructCount = 21; },
       "NUMBER OF CONSTRUCTS MUST BE BETWEEN 0 AND 20", true},
      {"interaction option 9, whose echo shows both tables", [](ProblemFields& f) { f.InteractionOption = 9; },
       "INTERACTION OPTION MUST BE BETWEEN 0 AND 3", true},
      {"interaction option 4", [](ProblemFields& f) { f.InteractionOption = 4; },
       "INTERACTION OPTION MUST BE BETWEEN 0 AND 3", true},
      {"drops leaving fewer than 3 a group",
       [](ProblemFields& f) {
         // 4 x 2 = 8 persons less 3 dropped leaves 5, one short of the 6 that two groups of three
         // need. Dropping 2 would leave exactly 6.
         f.GroupSize = 4;
         f.GroupCount = 2;
         f.DropSignal = 1;
         f.DroppedSubjectCount = 3;
       },
       "NUMBER OF DROPPED SUBJECTS TOO LARGE FOR THE GROUPS", true},
      {"a sound record reaches the first group", [](ProblemFields&) {},
       "PREMATURE END OF DATA, EXPECTING FORMAT RECORD", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemFields f;
    c.set(f);
    ProblemRun run(problemRecord(f));
    int at = run.firstMessage();
    // Rejects both -1, no message found, and 0, since the next check reads the line before the
    // message.
    ASSERT_GE(at, 1);
    EXPECT_EQ(run.report[at - 1], "");
    EXPECT_EQ(run.report[at], "      " + c.message);
    // After a fatal message the report must hold the fatal lines and nothing else. Where a field
    // is corrected or the message has a second line, other text follows, and it is not compared
    // here.
    if (c.fatal) {
      std::vector<std::string> tail(run.report.begin() + at + 1, run.report.end());
      EXPECT_THAT(tail, ElementsAreArray(fatalLines()));
    }
    // This holds for the corrected records too, as the set file ends after the variable names and
    // the run cannot get past the format record.
    EXPECT_EQ(run.result.status, 1);  // every case stops somewhere
  }
}

// Blank fields read as 0. A group size of 0 means unequal sizes and is no fault, unlike 2 or -5.
// Both the variable count and the group count are out of range here, so the expected message also
// fixes that the variable count is checked first.
TEST(ProblemRecord, BlankRecordEchoesDefaultsAndStopsAtTheVariableCount) {
  ProblemRun run(std::string(27, ' '));
  EXPECT_EQ(run.result.status, 1);
  EXPECT_THAT(run.report,
              ElementsAreArray(join({bannerLines(), titleLines("STUDY"),
                                     {"            GROUP SIZES UNEQUAL",
                                      "            NUMBER OF DYADIC VARIABLES:  0",
                                      "            NUMBER OF GROUPS:   0",
                                      "            INPUT PATTERN", "               DYAD",
                                      "            OUTPUT", "               MULTIVARIATE:  NO",
                                      "               SUMMARY ONLY: YES",
                                      "",
                                      "      NUMBER OF DYADIC VARIABLES MUST BE BETWEEN 1 AND 20"},
                                     fatalLines()})));
}

// Every optional echo line, with the fields as read before their corrections.
TEST(ProblemRecord, EchoShowsEveryOptionAsRead) {
  ProblemFields f;
  // Six persons meet the minimum of five for the jackknife, and dropping one still leaves five in
  // the only group, so no message breaks into the echo.
  f.GroupSize = 6;
  f.DyadicVariableCount = 2;
  f.GroupCount = 1;
  f.JackknifeOption = 1;
  f.InputPattern = 2;
  f.OutputOption = 1;  // one group: runs as 0, but echoes as 1
  f.PersonalitySignal = 1;
  f.PersonalityVariableCount = 2;
  f.SelfMeasureOption = 1;
  f.TechnicalOption = 1;
  f.FormatRecordType = 2;
  f.AdditionalFormatRecordCount = 3;
  f.ConstructCount = 1;
  f.ActorPartnerOption = 4;
  f.InteractionOption = 3;
  // The digit works in reverse: 1 echoes as DYADIC RECIPROCITY: NO.
  f.ReciprocityOption = 1;
  f.DropSignal = 2;
  f.DroppedSubjectCount = 1;
  // With no names record the run stops straight after the echo, which lets the whole report be
  // compared.
  ProblemRun run(problemRecord(f), {});
  EXPECT_THAT(run.report,
              ElementsAreArray(join(
                  {bannerLines(), titleLines("STUDY"),
                   {"            GROUP SIZE:   6",
                    "            NUMBER OF DYADIC VARIABLES:  2",
                    "            NUMBER OF GROUPS:   1",
                    "            NUMBER OF CONSTRUCTS:  1",
                    "            NUMBER OF PERSONALITY VARIABLES:  2",
                    "            JACKKNIFE: YES",
                    "            SELF MEASURES: YES",
                    "            INPUT PATTERN",
                    "               PERSONS FASTEST MOVING",
                    "               NUMBER OF ADDITIONAL FORMAT RECORDS: 3",
                    "               PERSONALITY VARIABLES BEFORE DYADIC VARIABLES",
                    "               SEPARATE FORMAT RECORD FOR PERSONALITY VARIABLES",
                    "            OUTPUT",
                    "               MULTIVARIATE:  NO",
                    "               SUMMARY ONLY:  NO",
                    "               TECHNICAL: YES",
                    "               ACTOR AND PARTNER EFFECTS",
                    "                  MARGINAL MEANS:  NO",
                    "                  EFFECT ESTIMATES: YES",
                    "                  (GROUP MEANS ADDED)",
                    "               INTERACTION TERMS",
                    "                  CELL SCORES: YES",
                    "                  EFFECT ESTIMATES: YES",
                    "            DYADIC RECIPROCITY:  NO",
                    "            DROP SUBJECTS: YES",
                    "               PATTERN SAME FOR EACH GROUP",
                    "               TOTAL NUMBER DROPPED:   1",
                    "",
                    "      PREMATURE END OF DATA, EXPECTING DYADIC VARIABLE NAMES RECORD"},
                   fatalLines()})));
}

// Compares the start of the report for single options, where the lines that do not appear matter
// as much as those that do.
TEST(ProblemRecord, OptionEchoTables) {
  struct Case {
    std::function<void(ProblemFields&)> set;
    std::vector<std::string> lines;  // the echo from the input pattern on
  };
  const std::vector<std::string> vf = {"            INPUT PATTERN",
                                       "               VARIABLES FASTEST MOVING"};
  // The answers are passed with their padding, " YES" or "  NO", because the echo sets them in
  // four columns after the colon.
  auto output = [](const char* m, const char* s) {
    return std::vector<std::string>{"            OUTPUT", std::string("               MULTIVARIATE:") + m,
                                    std::string("               SUMMARY ONLY:") + s};
  };
  // Output options 0 to 3 combine two answers: 2 and 3 are multivariate, 0 and 2 are summary only.
  // Actor and partner option 6 is expected to add no lines and to raise no message.
  const Case cases[] = {
      {[](ProblemFields& f) { f.OutputOption = 2; }, join({vf, output(" YES", " YES")})},
      {[](ProblemFields& f) { f.OutputOption = 3; }, join({vf, output(" YES", "  NO")})},
      {[](ProblemFields& f) { f.ActorPartnerOption = 1; },
       join({vf, output("  NO", " YES"),
             {"               ACTOR AND PARTNER EFFECTS", "                  MARGINAL MEANS: YES",
              "                  EFFECT ESTIMATES:  NO"}})},
      {[](ProblemFields& f) { f.ActorPartnerOption = 6; }, join({vf, output("  NO", " YES")})},
      {[](ProblemFields& f) { f.InteractionOption = 1; },
       join({vf, output("  NO", " YES"),
             {"               INTERACTION TERMS", "                  CELL SCORES: YES",
              "                  EFFECT ESTIMATES:  NO"}})},
      {[](ProblemFields& f) { f.InteractionOption = 2; },
       join({vf, output("  NO", " YES"),
             {"               INTERACTION TERMS", "                  CELL SCORES:  NO",
              "                  EFFECT ESTIMATES: YES"}})},
      {[](ProblemFields& f) {
         f.DropSignal = 1;
         // Dropping 12 of 5 x 3 = 15 persons leaves 3, fewer than three a group, yet the message
         // expected below is the missing names record. The case relies on the names being read
         // before the drops are weighed against the group sizes.
         f.DroppedSubjectCount = 12;
       },
       join({vf, output("  NO", " YES"),
             {"            DROP SUBJECTS: YES", "               PATTERN DIFFERENT FOR EACH GROUP",
              "               TOTAL NUMBER DROPPED:  12"}})},
      {[](ProblemFields& f) {
         f.PersonalitySignal = 2;
         // Type 1 has no echo line of its own, whereas type 2 announces a separate format record
         // for the personality variables.
         f.FormatRecordType = 1;
       },
       join({vf, {"               PERSONALITY VARIABLES AFTER DYADIC VARIABLES"},
             output("  NO", " YES")})},
  };
  for (const Case& c : cases) {
    ProblemFields f;
    c.set(f);
    SCOPED_TRACE(problemRecord(f));
    ProblemRun run(problemRecord(f), {});
    // Group size 5, two variables and three groups are the defaults of the fields, which no case
    // here changes.
    std::vector<std::string> expected = join(
        {bannerLines(), titleLines("STUDY"),
         {"            GROUP SIZE:   5", "            NUMBER OF DYADIC VARIABLES:  2",
          "            NUMBER OF GROUPS:   3"},
         c.lines});
    // Must stop the test on a short report, because the range copied next would run past its end.
    ASSERT_GE(run.report.size(), expected.size());
    EXPECT_THAT(std::vector<std::string>(run.report.begin(), run.report.begin() + expected.size()),
                ElementsAreArray(expected));
    // An empty line stands between the echo and the message, hence the 1. An extra echo line would
    // push the message down and fail the case.
    EXPECT_EQ(run.report[expected.size() + 1],
              "      PREMATURE END OF DATA, EXPECTING DYADIC VARIABLE NAMES RECORD");
  }
}

// The fields the later stages read, after the corrections and the digit rules.
TEST(ProblemRecord, CorrectedFields) {
  // Calls the reader of the problem record directly instead of running the program, since the
  // corrected values do not show in the echo.
  struct Case {
    std::function<void(ProblemFields&)> set;
    // The reverse option has a default so that cases which leave it alone can end their list at
    // reciprocity.
    int outputOption, technicalOption, jackknife, self, reciprocity, reverse = 0;
  };
  // The expected technical value is 1 for any nonzero digit, plus 8 when the corrected output
  // option is 0. Digit 0 with output 0 gives 8, digit 5 with output 0 gives 9, and digit 2 with
  // output 2 gives 1.
  const Case cases[] = {
      {[](ProblemFields& f) { f.TechnicalOption = 0; }, 0, 8, 0, 0, 0},
      {[](ProblemFields& f) {
         f.OutputOption = 1;
         // With a single group there is no summary to tell apart from the group, so output 1
         // becomes 0; in the next case 3 becomes 2 in the same way.
         f.GroupCount = 1;
         f.TechnicalOption = 5;
       },
       0, 9, 0, 0, 0},
      {[](ProblemFields& f) {
         f.OutputOption = 3;
         f.GroupCount = 1;
         f.TechnicalOption = 2;
       },
       2, 1, 0, 0, 0},
      {[](ProblemFields& f) {
         f.OutputOption = 3;
         // Here the three default groups keep output option 3 as it is, and the digits 9, 2, 3 and
         // 5 must each come out as 1.
         f.JackknifeOption = 9;
         f.SelfMeasureOption = 2;
         f.ReciprocityOption = 3;
         f.ReverseOption = 5;
       },
       3, 0, 1, 1, 1, 1},
      {[](ProblemFields& f) {
         // An invalid output option falls back to 0, and the technical value then follows the
         // corrected option: 1 + 8 = 9.
         f.OutputOption = 8;
         f.TechnicalOption = 1;
       },
       0, 9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ProblemFields fields;
    // Large enough for the jackknife, which a size under five would bring a message about.
    fields.GroupSize = 6;
    c.set(fields);
    SCOPED_TRACE(problemRecord(fields));
    EngineDir dir;
    // The file holds the problem record alone, without a title, because the reader starts at the
    // record itself.
    dir.writeLines("s.set", {problemRecord(fields)});
    kestav::Units units;
    ASSERT_TRUE(units.setFile.open((dir / "s.set").string()));
    ASSERT_TRUE(units.out.create((dir / "r.out").string()));
    kestav::Problem p;
    kestav::readProblemRecord(p, units);
    EXPECT_EQ(p.OutputOption, c.outputOption);
    EXPECT_EQ(p.TechnicalOption, c.technicalOption);
    EXPECT_EQ(p.JackknifeOption, c.jackknife);
    EXPECT_EQ(p.SelfMeasureOption, c.self);
    EXPECT_EQ(p.ReciprocityOption, c.reciprocity);
    EXPECT_EQ(p.ReverseOption, c.reverse);
    // Any group size other than 0 counts as equal sizes.
    EXPECT_EQ(p.EqualSizes, 1);
    EXPECT_EQ(p.GroupCountReal, float(fields.GroupCount));
    // No case drops anyone, so even the entry for person 25, the largest allowed and beyond the
    // six in the group, must be marked 1.
    EXPECT_EQ(p.Keep(25), 1);
  }
}

}  // namespace
}  // namespace kestav::testing
