// The run as its user sees it: the pointer file, the files of the run, the
// complete echo of a block study and the checks for records left over.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine_run.h"
#include "in_process.h"

namespace {

using durmel::testing::EngineRun;
using durmel::testing::fixture;
using durmel::testing::record;
using durmel::testing::runDurmel;
using durmel::testing::splitLines;
using Lines = std::vector<std::string>;

// The name may have at most 80 characters, because the unsigned difference would wrap for a longer
// one. The trailing blanks matter, since console lines are compared whole.
std::string pad80(const std::string& name) { return name + std::string(80 - name.size(), ' '); }

// The console lines for a file name read from the pointer file.
Lines nameLines(const std::string& label, const std::string& name) {
  return {"", "          " + label + pad80(name)};
}

using durmel::testing::operator+;

// The short-file message carries its own discontinued line and the general fatal lines repeat it,
// so that text is expected twice, with different indents.
const Lines kShortPointerFile = {"     INSTRUCTION FILE MUST BE LONGER", "     PROCESSING DISCONTINUED",
                                 "", "      FATAL ERROR ENCOUNTERED",
                                 "      PROCESSING DISCONTINUED"};
// Goes to the report once that is open and to the console before then. A run that stops early can
// therefore end with these lines after the fatal ones.
const Lines kRecordsRemain = {"", "      RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE",
                              "      CHECK TO SEE THAT ALL THE RECORDS ARE READ"};
const Lines kDataRemain = {"", "      DATA STILL REMAIN AT THE END OF DATA FILE",
                           "      CHECK TO SEE THAT ALL THE DATA ARE READ"};

// The sums use the operator+ named in the using declaration above. Lines is a plain std::vector of
// std::string, so argument lookup would search std and not find it.
const Lines kFirstThree = nameLines("SETUP FOR DURMEL: ", "study.set") +
                          nameLines("DATA FILE: ", "study.dat") +
                          nameLines("OUTPUT FILE: ", "study.out");

// The banner and the title line of a report.
Lines banner(const std::string& title) {
  // The title is filled up to 64 characters between the asterisks and must not be longer, because
  // the padding length is an unsigned difference.
  return {"",
          "",
          "",
          std::string(39, ' ') + "PROGRAM DURMEL         VERSION VI  10/95",
          std::string(21, ' ') + "PROGRAM DESIGNED FOR SOCIAL RELATIONS ANALYSIS OF BLOCK DESIGNS",
          "",
          "       ****" + title + std::string(64 - title.size(), ' ') + "****",
          ""};
}

// A one-variable study with one construct, read through to its end.
std::string constructStudy(const std::string& problem) {
  return "CONSTRUCT STUDY\n" + problem + "\n     LIKING\n 1\n 0\n ATTRACTION\n";
}

struct RunCase {
  const char* what;
  // File name to full contents. These are the files handed to the run, and the same texts serve
  // afterwards to show that it left them unchanged.
  std::map<std::string, std::string> files;
  // In these cases 0 is a run that reached its end, also with a warning about records left over, 1
  // is a run stopped by a fatal error, and 2 is a field the record facility could not read.
  int status;
  // With nullopt the console is not compared.
  std::optional<Lines> console;  // the whole console
  // When result files are listed in created, nullopt leaves the report unchecked. With that list
  // empty, nullopt demands that study.out does not exist. An empty Lines is different again: the
  // report must exist in content as no lines at all.
  std::optional<Lines> out;      // the whole report; nullopt: no report is created
  Lines created{};               // result files the run creates
  // Compared as a prefix, so the rest of the message may vary. When it is empty, stderr must be
  // empty too.
  std::string error{};           // the start of the facility's message on stderr
};

// The group records and data of a construct study: one format record, and the
// 2 x 3 x 4 block-cell records of its one variable.
const std::string kGroupFormat = "(F3.0)\n";
// 2 x 3 x 4 = 24 records, each two blanks and one digit to fill the three columns of F3.0. The
// values run through 2 to 7 and then 1, so the cells differ and none is zero.
std::string cellData() {
  std::string data;
  for (int i = 1; i <= 24; ++i) data += "  " + std::to_string(i % 7 + 1) + "\n";
  return data;
}

std::vector<RunCase> runCases() {
  const std::string set = fixture("complete/study.set");
  const std::string data = fixture("complete/study.dat");
  // Each pair is a starting column and the text placed there. Columns 1 to 9 give subgroup sizes 3
  // and 4, one dyadic variable and one group. The 4 in column 12 asks for construct results,
  // columns 21 and 22 give one construct, and the 1 in column 25 reorders the rows. In the other
  // cases column 23 asks for effect estimates: 1 with the means removed, 2 with them present.
  const std::string reorderConstructs =
      constructStudy(record({{1, " 3 4 1  1"}, {12, "4"}, {21, " 1"}, {25, "1"}}));
  // The refusals cover a name spelled differently for the same file, ./study.dat against
  // study.dat, so comparing the names as text would not be enough. In the case with the letter, X
  // stands in column 6 of the second record, hence columns 5-6 in the expected message.
  return {
      {"no pointer file", {{"study.set", set}, {"study.dat", data}}, 1,
       Lines{"", "          FILE NOT FOUND: QJD.IST", "", "      FATAL ERROR ENCOUNTERED",
             "      PROCESSING DISCONTINUED"},
       std::nullopt},
      {"an empty pointer file", {{"QJD.IST", ""}, {"study.set", set}}, 1, kShortPointerFile,
       std::nullopt},
      {"two lines: the set file's records are still reported on the console",
       {{"QJD.IST", "study.set\nstudy.dat\n"}, {"study.set", set}, {"study.dat", data}}, 1,
       nameLines("SETUP FOR DURMEL: ", "study.set") + nameLines("DATA FILE: ", "study.dat") +
           kShortPointerFile + kRecordsRemain,
       std::nullopt},
      {"a missing set file is not created",
       {{"QJD.IST", "nosuch.set\nstudy.dat\nstudy.out\n"}, {"study.dat", data}}, 1,
       nameLines("SETUP FOR DURMEL: ", "nosuch.set") +
           Lines{"", "      SET FILE NOT FOUND: nosuch.set", "", "      FATAL ERROR ENCOUNTERED",
                 "      PROCESSING DISCONTINUED"},
       std::nullopt},
      {"an output file that is the data file is refused",
       {{"QJD.IST", "study.set\nstudy.dat\n./study.dat\n"}, {"study.set", set}, {"study.dat", data}},
       1,
       nameLines("SETUP FOR DURMEL: ", "study.set") + nameLines("DATA FILE: ", "study.dat") +
           nameLines("OUTPUT FILE: ", "./study.dat") +
           Lines{"", "      OUTPUT FILE IS THE SAME FILE AS THE DATA FILE: ./study.dat", "",
                 "      FATAL ERROR ENCOUNTERED", "      PROCESSING DISCONTINUED"},
       std::nullopt},
      {"an empty set file with data writes only the data warning",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"}, {"study.set", ""}, {"study.dat", data}},
       0, kFirstThree, kDataRemain},
      {"an empty set file and an empty data file leave the report empty",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"}, {"study.set", ""}, {"study.dat", ""}}, 0,
       kFirstThree, Lines{}},
      {"construct results asked for with three lines: the echo up to the reorder lines",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
        {"study.set", reorderConstructs},
        {"study.dat", ""}},
       1, kFirstThree + kShortPointerFile,
       banner("CONSTRUCT STUDY") +
           Lines{"            SIZE OF SUBGROUP 1:  3", "            SIZE OF SUBGROUP 2:  4",
                 "            NUMBER OF DYADIC VARIABLES:  1", "            NUMBER OF GROUPS:   1",
                 "            NUMBER OF CONSTRUCTS:  1", "            DESIGN: SYMMETRIC BLOCK",
                 "            INPUT PATTERN", "               BLOCK-CELL",
                 "            REORDER PATTERN", "               ROWS REORDERED"} +
           kRecordsRemain},
      {"construct results and effect estimates take lines 4 and 5",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.con\nstudy.ind\n"},
        {"study.set",
         constructStudy(record({{1, " 3 4 1  1"}, {12, "4"}, {21, " 1"}, {23, "2"}})) + kGroupFormat},
        {"study.dat", cellData()}},
       0,
       kFirstThree +
           Lines{"", "          CONSTRUCT RESULTS FOR EACH GROUP FILE: " + pad80("study.con"), ""} +
           nameLines("INDIVIDUAL DIFFERENCES FILE: ", "study.ind"),
       std::nullopt, Lines{"study.con", "study.ind"}},
      {"construct results and effect estimates with four lines",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.con\n"},
        {"study.set", constructStudy(record({{1, " 3 4 1  1"}, {12, "4"}, {21, " 1"}, {23, "2"}}))},
        {"study.dat", ""}},
       1,
       kFirstThree +
           Lines{"", "          CONSTRUCT RESULTS FOR EACH GROUP FILE: " + pad80("study.con"), ""} +
           kShortPointerFile,
       std::nullopt, Lines{"study.con"}},
      {"effect estimates with three lines: the echo up to the effect estimates line",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
        {"study.set", "TITLE\n" + record({{1, " 3 4 1  1"}, {18, "12"}, {23, "21"}}) +
                          "\n     LIKING\n"},
        {"study.dat", ""}},
       1, kFirstThree + kShortPointerFile,
       banner("TITLE") +
           Lines{"            SIZE OF SUBGROUP 1:  3", "            SIZE OF SUBGROUP 2:  4",
                 "            NUMBER OF DYADIC VARIABLES:  1", "            NUMBER OF GROUPS:   1",
                 "            DESIGN: SYMMETRIC BLOCK", "            INPUT PATTERN",
                 "               BLOCK-CELL", "            OUTPUT",
                 "               MULTIVARIATE:  NO", "               SUMMARY ONLY: YES",
                 "               EFFECT ESTIMATES TO A FILE: YES (MEANS PRESENT"} +
           kRecordsRemain},
      {"effect estimates alone take line 4",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.ind\n"},
        {"study.set",
         constructStudy(record({{1, " 3 4 1  1"}, {21, " 1"}, {23, "1"}})) + kGroupFormat},
        {"study.dat", cellData()}},
       0, kFirstThree + nameLines("INDIVIDUAL DIFFERENCES FILE: ", "study.ind"), std::nullopt,
       Lines{"study.ind"}},
      {"a result file that is the set file is refused",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.set\n"},
        {"study.set", constructStudy(record({{1, " 3 4 1  1"}, {21, " 1"}, {23, "1"}}))},
        {"study.dat", ""}},
       1,
       kFirstThree + nameLines("INDIVIDUAL DIFFERENCES FILE: ", "study.set") +
           Lines{"", "      INDIVIDUAL DIFFERENCES FILE IS THE SAME FILE AS THE SET FILE: study.set"},
       banner("CONSTRUCT STUDY") +
           Lines{"            SIZE OF SUBGROUP 1:  3", "            SIZE OF SUBGROUP 2:  4",
                 "            NUMBER OF DYADIC VARIABLES:  1", "            NUMBER OF GROUPS:   1",
                 "            NUMBER OF CONSTRUCTS:  1", "            DESIGN: SYMMETRIC BLOCK",
                 "            INPUT PATTERN", "               BLOCK-CELL", "            OUTPUT",
                 "               MULTIVARIATE:  NO", "               SUMMARY ONLY: YES",
                 "               MULTIVARIATE MUST BE USED WITH CONSTRUCT OPTION",
                 "               EFFECT ESTIMATES TO A FILE: YES (MEANS REMOVED)", "",
                 "      INDIVIDUAL DIFFERENCES FILE IS THE SAME FILE AS THE SET FILE: study.set", "",
                 "      FATAL ERROR ENCOUNTERED", "      PROCESSING DISCONTINUED"}},
      {"a letter in a problem record field ends the run through the record facility",
       {{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
        {"study.set", "TITLE\n 3 4 X  2\n"},
        {"study.dat", ""}},
       2, kFirstThree, banner("TITLE"), Lines{}, "study.set, record 2, columns 5-6"},
      {"the pointer file under its lower-case name",
       {{"qjd.ist", "study.set\nstudy.dat\nstudy.out\n"}, {"study.set", ""}, {"study.dat", ""}}, 0,
       kFirstThree, Lines{}},
  };
}

TEST(RunControl, PointerFileAndRunFiles) {
  for (const RunCase& c : runCases()) {
    SCOPED_TRACE(c.what);
    // Each case gets its own run from its own set of files, and everything checked below comes
    // from that one result.
    EngineRun run = runDurmel(c.files);
    EXPECT_EQ(run.status, c.status) << run.errors;
    if (c.console) {
      EXPECT_EQ(run.console, *c.console) << durmel::testing::joined(run.console);
    }
    // An expected report is compared whole, so extra lines at its end fail as well.
    if (c.out) {
      EXPECT_EQ(run.lines("study.out"), *c.out) << durmel::testing::joined(run.lines("study.out"));
    } else if (c.created.empty()) {
      EXPECT_FALSE(run.exists("study.out"));
    }
    for (const std::string& name : c.created) EXPECT_TRUE(run.exists(name)) << name;
    if (c.error.empty()) {
      EXPECT_EQ(run.errors, "");
    } else {
      EXPECT_EQ(run.errors.substr(0, c.error.size()), c.error) << run.errors;
    }
    // Inputs are only read.
    for (const auto& [name, text] : c.files) EXPECT_EQ(run.raw(name), text) << name;
  }
}

// The first index at or after `from` where `part` stands in `lines`; npos if none.
std::size_t findRun(const Lines& lines, const Lines& part, std::size_t from) {
  // Adding part.size() to i, instead of subtracting it from lines.size(), keeps the test right
  // when part is longer than lines. With 5 lines and a part of 2, the last start tried is 3.
  // `from` must be a real index: npos plus the part's size would wrap round to a small number.
  for (std::size_t i = from; i + part.size() <= lines.size(); ++i)
    if (std::equal(part.begin(), part.end(), lines.begin() + std::ptrdiff_t(i))) return i;
  return std::string::npos;
}

// A block study with an asymmetric design, subgroup names, personality variables,
// a construct, a reversed variable and a mix of options, echoed line for line, with
// its two groups: the formats and orders of group 1 hold for group 2, and each
// group's raw data print shows the reordered rows and columns and the reversed
// variable. The fixture holds the echo up to group 1's orders, then the two raw
// data prints, each after its "GROUP BEING PROCESSED" line; the estimation's
// lines between them are not this test's concern.
TEST(RunControl, CompleteBlockStudyIsEchoedLineForLine) {
  // Kept until the end of the test, where the same texts are compared with the files after the
  // run.
  std::map<std::string, std::string> files;
  for (const char* name : {"QJD.IST", "study.set", "study.dat"})
    files[name] = fixture(std::string("complete/") + name);
  EngineRun run = runDurmel(files);
  EXPECT_EQ(run.status, 0) << run.errors;
  const Lines expected = splitLines(fixture("complete/expected.out"));
  const Lines out = run.lines("study.out");
  const Lines rawHeading = {"", "", "          RAW DATA FOR SUBGROUP ONE"};
  // The raw data heading occurs once for each group, so the second search starts from the line of
  // group 2. Otherwise it would find the print of group 1 again.
  const std::size_t raw1 = findRun(expected, rawHeading, 0);
  const std::size_t group2 = findRun(expected, {"", "                     GROUP BEING PROCESSED:     2"}, raw1);
  const std::size_t raw2 = findRun(expected, rawHeading, group2);
  // The slices below form iterators from these indices, and begin() plus npos would not be a valid
  // one, so the test has to stop here.
  ASSERT_NE(raw2, std::string::npos);
  const Lines echo(expected.begin(), expected.begin() + std::ptrdiff_t(raw1));
  const Lines print1(expected.begin() + std::ptrdiff_t(raw1), expected.begin() + std::ptrdiff_t(group2));
  // Two lines, the blank one and the one naming group 2. They are searched for on their own
  // because estimation lines may stand on either side of them in the real report.
  const Lines heading2(expected.begin() + std::ptrdiff_t(group2), expected.begin() + std::ptrdiff_t(group2 + 2));
  const Lines print2(expected.begin() + std::ptrdiff_t(raw2), expected.end());
  // An assertion that ends the test, because the next comparison takes the first echo.size() lines
  // and a shorter report does not have them.
  ASSERT_GE(out.size(), echo.size());
  EXPECT_EQ(Lines(out.begin(), out.begin() + std::ptrdiff_t(echo.size())), echo)
      << durmel::testing::joined(out);
  // The echo must open the report, but the three later pieces may stand anywhere after it as long
  // as they keep their order. Each search starts where the previous piece was found.
  const std::size_t at1 = findRun(out, print1, echo.size());
  // If the previous piece was not found, the search starts again from 0. This keeps npos out of
  // findRun and lets each missing piece be reported by its own check.
  const std::size_t at2 = findRun(out, heading2, at1 == std::string::npos ? 0 : at1);
  const std::size_t at3 = findRun(out, print2, at2 == std::string::npos ? 0 : at2);
  EXPECT_NE(at1, std::string::npos);
  EXPECT_NE(at2, std::string::npos);
  EXPECT_NE(at3, std::string::npos);
  EXPECT_EQ(run.console, splitLines(fixture("complete/expected.console")));
  EXPECT_TRUE(run.exists("study.ind"));

  // Every report line ends in CR LF.
  const std::string raw = run.raw("study.out");
  // Counts line feeds, and apart from them those with a carriage return directly before.
  // "A\r\nB\n" would give 2 and 1 and fail.
  std::size_t lineEnds = 0, crlf = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\n') continue;
    ++lineEnds;
    // i > 0 keeps a line feed as the very first byte from reading before the start of the text.
    if (i > 0 && raw[i - 1] == '\r') ++crlf;
  }
  // Without this an empty report would pass, since 0 equals 0.
  EXPECT_GT(lineEnds, 0u);
  EXPECT_EQ(crlf, lineEnds);
  for (const auto& [name, text] : files) EXPECT_EQ(run.raw(name), text) << name;
}

}  // namespace
