// A block group's set-up records: format texts, the group line, the reorder
// records with their echo and the orders they give, and the drop subjects record.
#include "durmel/group_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "block_study.h"
#include "durmel/problem_setup.h"
#include "engine_run.h"

namespace {

using namespace durmel::testing;
using Lines = std::vector<std::string>;

// Closes the expected output of each case that must stop the run; a case appends it after its own
// message lines.
const Lines kFatal = fatalLines();

// Needs at most 80 characters: for a longer text 80 - s.size() wraps around as unsigned and the
// string constructor throws. "(F3.0)" gets 74 blanks.
std::string pad80(const std::string& s) { return s + std::string(80 - s.size(), ' '); }
Lines groupLine(int g) { return {"", "                     GROUP BEING PROCESSED:" + BlockStudy::number(6, g)}; }
// The heading comes once, however many records follow. Each record gives a line of 20 + 80 = 100
// columns, so an empty format record is still expected as a line of 100 blanks.
Lines formatEcho(const Lines& records) {
  Lines out{"", "            INPUT FORMAT"};
  for (const std::string& r : records) out.push_back(std::string(20, ' ') + pad80(r));
  return out;
}
// "10X,25(I2,1X)" or "(1X,I2)" lists of numbers.
std::string numbers(const std::vector<int>& ns, bool blankFirst) {
  // The two layouts differ only in where the separating blank goes. {2, 1, 3} gives "  2  1  3"
  // with blankFirst and " 2  1  3" without it.
  std::string s;
  for (int n : ns) s += blankFirst ? " " + BlockStudy::number(2, n) : BlockStudy::number(2, n) + " ";
  // The blank after the last number is not printed, so it is cut off here; the empty check is
  // needed because pop_back on an empty string is undefined.
  if (!blankFirst && !s.empty()) s.pop_back();
  return s;
}
// Takes the numbers as they stood on the record, before any completion, so a position left blank
// there is passed as 0.
Lines membersEcho(const std::vector<int>& first, const std::vector<int>& second) {
  return {"", "          MEMBERS OF FIRST SUBGROUP", "          " + numbers(first, false), "", "", "",
          "          MEMBERS OF SECOND SUBGROUP", "          " + numbers(second, false)};
}

// One call of SPIN: the settings changed from the defaults, the text it reads and everything it
// must write. The output is compared whole, so an extra or missing line fails the case.
struct SpinCase {
  const char* what;
  int N1, N2;
  std::function<void(durmel::Problem&)> options;
  // Serves both as the group being set up and as the problem's group count. With 2, a case shows
  // what a later group reads without setting up group 1 first.
  int group;
  std::string set;
  Lines out;
  bool fatal;
  // Optional look at the filled setup, for results that the echo doesn't show, such as inverted
  // orders.
  std::function<void(const durmel::GroupSetup&)> check = nullptr;
};

// Order counts from 1, the returned vector from 0, so element 0 is the entry for position 1.
std::vector<int> orderOf(const durmel::Order& o, int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(o(i));
  return v;
}

// In the cases with a missing record the set text just ends early. Records before the gap are
// still echoed, so their echo stands in front of the message; a check on the content of a record
// likewise reports after that record's echo.
std::vector<SpinCase> cases() {
  const std::string thirty = "(F3.0,T10,F3.0,T20,F3.0,T30,)";
  auto none = [](durmel::Problem&) {};
  auto rows = [](durmel::Problem& p) { p.ReorderPattern = 1; };
  auto perRow = [](durmel::Problem& p) { p.ReorderPattern = 6; };
  auto drop = [](durmel::Problem& p) { p.DropSignal = 1; };
  std::string fifty;
  // Writes 25 down to 1 in fields of two columns separated by single blanks: 25 * 2 + 24 = 74
  // columns, then the line break after the 25th number.
  for (int k = 1; k <= 25; ++k) fifty += BlockStudy::number(2, 26 - k) + (k == 25 ? "\n" : " ");
  fifty += "\n";  // the second line of a subgroup-1 record of a group of 50
  return {
      {"one format record is the text with 290 blanks", 3, 2, none, 1, thirty + "\n",
       formatEcho({thirty}) + groupLine(1), false,
       [thirty](const durmel::GroupSetup& s) { EXPECT_EQ(s.FormatText.view(), pad80(thirty) + std::string(240, ' ')); }},
      {"four format records fill 320 columns", 3, 2,
       [](durmel::Problem& p) { p.AdditionalFormatRecordCount = 3; }, 1, "(F3.0,\n\n\nF3.0)\n",
       formatEcho({"(F3.0,", "", "", "F3.0)"}) + groupLine(1), false,
       [](const durmel::GroupSetup& s) { EXPECT_EQ(s.FormatText.view().substr(240), pad80("F3.0)")); }},
      {"the second format card follows the first", 3, 2,
       [](durmel::Problem& p) { p.SecondFormatOption = 1; }, 1, "(F3.0)\n(F4.0)\n",
       formatEcho({"(F3.0)"}) + Lines{"", "                SECOND VARIABLE FORMAT CARD",
                                     std::string(20, ' ') + pad80("(F4.0)")} + groupLine(1),
       false},
      {"second format 1: a later group reads neither text", 3, 2,
       [](durmel::Problem& p) { p.SecondFormatOption = 1; }, 2, "", groupLine(2), false},
      {"second format 2: every group reads both", 3, 2,
       [](durmel::Problem& p) { p.SecondFormatOption = 2; }, 2, "(F3.0)\n(F4.0)\n",
       formatEcho({"(F3.0)"}) + Lines{"", "                SECOND VARIABLE FORMAT CARD",
                                     std::string(20, ' ') + pad80("(F4.0)")} + groupLine(2),
       false},
      {"a format card missing", 3, 2, [](durmel::Problem& p) { p.AdditionalFormatRecordCount = 1; },
       1, "(F3.0,\n",
       formatEcho({"(F3.0,"}) + Lines{"", "      PREMATURE END OF DATA, EXPECTING FORMAT CARD"} + kFatal,
       true},
      {"a subgroup-1 row record is completed and inverted", 3, 2, rows, 1, "(F3.0)\n 2  3  1\n",
       formatEcho({"(F3.0)"}) + groupLine(1) + membersEcho({2, 3, 1}, {0, 0}), false,
       [](const durmel::GroupSetup& s) {
         // The record reads person to position, the order position to person. Persons 1, 2, 3 at
         // positions 2, 3, 1 mean that position 1 holds person 3, position 2 person 1 and position
         // 3 person 2. Persons 4 and 5, left blank, keep their own numbers.
         EXPECT_EQ(orderOf(s.RowOrder, 5), std::vector<int>({3, 1, 2, 4, 5}));
         // Reorder pattern 1 reads rows only, so the columns must stay in natural order.
         EXPECT_EQ(orderOf(s.ColumnOrder, 5), std::vector<int>({1, 2, 3, 4, 5}));
       }},
      {"rows and columns the same", 3, 2, [](durmel::Problem& p) { p.ReorderPattern = 2; }, 1,
       "(F3.0)\n 5  4\n", formatEcho({"(F3.0)"}) + groupLine(1) + membersEcho({5, 4, 0}, {0, 0}),
       false,
       [](const durmel::GroupSetup& s) {
         // The numbers 5 and 4 both lie beyond N1 = 3 and are expected to swap persons 4 and 5,
         // while persons 1 to 3 stay in place. The echo above still shows them in the first two
         // fields, where they were read.
         EXPECT_EQ(orderOf(s.ColumnOrder, 5), std::vector<int>({1, 2, 3, 5, 4}));
       }},
      {"a column record of 50 takes two lines", 25, 25, [](durmel::Problem& p) { p.ReorderPattern = 3; },
       1, "(F3.0)\n" + fifty,
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "          REORDER PATTERN FOR COLUMNS" +
                         numbers({25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8,
                                  7, 6, 5, 4, 3, 2, 1},
                                 true),
                 numbers(std::vector<int>(25, 0), true)},
       false,
       [](const durmel::GroupSetup& s) {
         EXPECT_EQ(s.ColumnOrder(1), 25);
         EXPECT_EQ(s.ColumnOrder(25), 1);
         // The blank second line was read as zeros, so persons 26 to 50 must be completed with
         // their own numbers; the first and last of them are checked.
         EXPECT_EQ(s.ColumnOrder(26), 26);
         EXPECT_EQ(s.ColumnOrder(50), 50);
       }},
      {"per-row column records: one row record and N records, only the row record echoed", 3, 3,
       perRow, 1, "(F3.0)\n 1  2  3  4  5  6\n 6  5  4  3  2  1\n 2\n 3\n 4\n 5\n 6\n",
       formatEcho({"(F3.0)"}) + groupLine(1) + membersEcho({1, 2, 3}, {4, 5, 6}), false,
       [](const durmel::GroupSetup& s) {
         EXPECT_EQ(s.ColumnOrdersPerRow(1, 1), 6);  // as read
         // Row 6 takes the last of the six column records, which shows that the records go to the
         // rows one after another.
         EXPECT_EQ(s.ColumnOrdersPerRow(6, 1), 6);
         // Blanks in a per-row record stay 0 here, unlike in the single row and column records,
         // which are completed during set-up.
         EXPECT_EQ(s.ColumnOrdersPerRow(6, 2), 0);
       }},
      {"a per-row record missing", 3, 3, perRow, 1, "(F3.0)\n 1  2  3  4  5  6\n 1\n",
       formatEcho({"(F3.0)"}) + groupLine(1) + membersEcho({1, 2, 3}, {4, 5, 6}) +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING COLUMN REORDER CARD FOR ROW  2"} + kFatal,
       true},
      {"the row record missing", 3, 2, rows, 1, "(F3.0)\n",
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING ROW REORDER CARD"} + kFatal,
       true},
      {"the column record missing", 3, 2, [](durmel::Problem& p) { p.ReorderPattern = 4; }, 1,
       "(F3.0)\n 1  2  3  4  5\n",
       formatEcho({"(F3.0)"}) + groupLine(1) + membersEcho({1, 2, 3}, {4, 5}) +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING COLUMN REORDER CARD"} + kFatal,
       true},
      {"same orders for every group: a later group reads none", 3, 2,
       [](durmel::Problem& p) {
         // The set text is empty, so an attempt to read a row or column record for group 2 would
         // end in a premature end message instead of the bare group line.
         p.ReorderPattern = 4;
         p.SameReorderOption = 2;
       },
       2, "", groupLine(2), false},
      {"new orders for every group", 3, 2, [](durmel::Problem& p) { p.ReorderPattern = 3; }, 2,
       " 2  1  3  5  4\n",
       groupLine(2) + Lines{"", "          REORDER PATTERN FOR COLUMNS  2  1  3  5  4"}, false},
      {"block-person columns that cross the subgroups", 3, 2,
       [](durmel::Problem& p) {
         // Person 1 is sent to position 4, past N1 = 3, and person 4 to position 1. The same kind
         // of record is only refused for block-person input, where each subgroup has its own
         // positions.
         p.ReorderPattern = 3;
         p.InputPattern = 2;
       },
       1, "(F3.0)\n 4  2  3  1  5\n",
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "          REORDER PATTERN FOR COLUMNS  4  2  3  1  5", "",
                 "      COLUMN REORDER CARD MOVES A PERSON INTO THE OTHER SUBGROUP",
                 "      NOT ALLOWED WITH BLOCK-PERSON INPUT"} +
           kFatal,
       true},
      {"the drop subjects record lists the dropped persons", 3, 3, drop, 1, "(F3.0)\n101110\n",
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "   SUBJECT DROPPED FROM ANALYSIS", "             2", "             6"},
       false,
       [](const durmel::GroupSetup& s) {
         // The zeros of 101110 stand at persons 2 and 6, one in each subgroup of three, so each
         // count is 1.
         EXPECT_EQ(s.D1, 1);
         EXPECT_EQ(s.D2, 1);
       }},
      {"a record of 1s still writes the heading", 3, 3, drop, 1, "(F3.0)\n111111\n",
       formatEcho({"(F3.0)"}) + groupLine(1) + Lines{"", "   SUBJECT DROPPED FROM ANALYSIS"}, false},
      {"a blank or other digit drops", 3, 4, drop, 1, "(F3.0)\n1 19121\n",
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "   SUBJECT DROPPED FROM ANALYSIS", "             2", "             4",
                 "             6"},
       false},
      {"drops that leave one person in a subgroup", 3, 3, drop, 1, "(F3.0)\n100111\n",
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "   SUBJECT DROPPED FROM ANALYSIS", "             2", "             3", "",
                 "      SUBGROUP SIZE MUST BE BETWEEN 2 AND 25", "      AFTER THE SUBJECTS ARE DROPPED"} +
           kFatal,
       true},
      {"the drop subjects record missing", 3, 3, drop, 1, "(F3.0)\n",
       formatEcho({"(F3.0)"}) + groupLine(1) +
           Lines{"", "      PREMATURE END OF DATA, EXPECTING DELETION CARD"} + kFatal,
       true},
  };
}

TEST(GroupSetup, RecordsEchoOrdersAndFaults) {
  for (const SpinCase& c : cases()) {
    SCOPED_TRACE(c.what);
    durmel::Problem p;
    p.SubgroupSize1 = c.N1;
    p.SubgroupSize2 = c.N2;
    p.DyadicVariableCount = 1;
    p.GroupCount = c.group;
    // Comes after the common settings, so that a case can override them, and before CN, which
    // takes the design type from the problem.
    c.options(p);
    durmel::Constants k;
    durmel::CN(k, c.N1, c.N2, p.DesignType);
    auto setup = std::make_unique<durmel::GroupSetup>();
    auto tables = std::make_unique<durmel::GroupTables>();
    // A mark left as if by an earlier group. Without it the check for 0 below would pass on fresh
    // tables even if SPIN cleared nothing.
    tables->RowMeans(1, 1) = 5.0f;
    StageResult r = runStage(c.set, [&](durmel::Units& units) {
      durmel::SPIN(p, units, k, *setup, *tables, c.group);
    });
    EXPECT_EQ(r.fatal, c.fatal);
    EXPECT_EQ(r.out, c.out) << joined(r.out);
    // Clearing is only asked of a set-up that runs to its end; a stopped one may leave the tables
    // as they were.
    if (!c.fatal) {
      EXPECT_EQ(tables->RowMeans(1, 1), 0.0f);
    }
    if (c.check) c.check(*setup);
  }
}

}  // namespace

namespace {

// Person-to-position numbers of a position-to-person order.
std::vector<int> record(const std::vector<int>& at) {
  // Inverts the order: {4, 1, 5, 2, 3} puts person 4 at position 1 and person 1 at position 2,
  // giving {2, 4, 5, 1, 3}. The input must name each of 1..n once, since its numbers are used as
  // indexes without a check.
  std::vector<int> position(at.size());
  for (std::size_t f = 0; f < at.size(); ++f) position[std::size_t(at[f] - 1)] = int(f) + 1;
  return position;
}

// `from` must be a real index, never npos: npos + part.size() wraps to a small number, passes the
// bound and leads to reads outside the lines. Callers therefore assert on a result before they
// search on from it.
std::size_t findRun(const Lines& lines, const Lines& part, std::size_t from) {
  for (std::size_t i = from; i + part.size() <= lines.size(); ++i)
    if (std::equal(part.begin(), part.end(), lines.begin() + std::ptrdiff_t(i))) return i;
  return std::string::npos;
}

// What a group of the asymmetric study echoes: both format texts, the group and
// title lines, the row record by subgroup with the subgroup names, the column record.
Lines groupEcho(int g, const std::vector<int>& rowAt, const std::vector<int>& columnAt, int N1) {
  // The study holds its orders position to person, but the echo repeats the records, which are
  // person to position. For {4, 1, 5, 2, 3} and N1 = 2 the first subgroup's line shows 2 4 and the
  // second's 5 1 3.
  const std::vector<int> rows = record(rowAt);
  const std::vector<int> firstRows(rows.begin(), rows.begin() + N1);
  const std::vector<int> secondRows(rows.begin() + N1, rows.end());
  return formatEcho({"(10F7.1)"}) +
         Lines{"", "                SECOND VARIABLE FORMAT CARD", std::string(20, ' ') + pad80("(8F9.1)")} +
         groupLine(g) +
         Lines{"", "       ****BLOCK STUDY" + std::string(53, ' ') + "****", "", "", "",
               "               RATERS  ", "", "", "          MEMBERS OF FIRST SUBGROUP",
               "          " + numbers(firstRows, false), "", "", "               RATED   ", "", "",
               "          MEMBERS OF SECOND SUBGROUP", "          " + numbers(secondRows, false), "",
               "          REORDER PATTERN FOR COLUMNS" + numbers(record(columnAt), true)};
}

// An asymmetric study of three groups with both format texts read for every group
// and new row and column orders in each, round-robin person records (personality
// values first, subgroup 2 under the second format): each group echoes its
// records, and its raw data print shows that its own orders were used.
TEST(GroupSetup, ThreeGroupsEchoTheirRecordsAndUseTheirOrders) {
  BlockStudy s;
  s.pattern = 5;
  s.self = 1;
  s.np = 2;
  s.signal = 1;
  // With 2 both format texts are read again in each group, which is why every group's echo can
  // start with them; with 1 only the first group would show them.
  s.secondFormat = 2;
  s.groups = 3;
  s.output = 1;
  s.reorderPattern = 4;
  // The three groups differ in both orders, so a group that kept its predecessor's orders would
  // echo other numbers and put scores in the wrong cells of its print.
  s.rowAtGroup = {{4, 1, 5, 2, 3}, {1, 2, 3, 4, 5}, {2, 5, 3, 1, 4}};
  s.columnAtGroup = {{3, 5, 1, 4, 2}, {5, 4, 3, 2, 1}, {1, 2, 4, 3, 5}};
  EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                             {"study.set", s.setFile()},
                             {"study.dat", s.dataFile()}});
  EXPECT_EQ(run.status, 0) << run.errors;
  const Lines out = run.lines("study.out");
  std::size_t at = 0;
  for (int g = 1; g <= 3; ++g) {
    SCOPED_TRACE(g);
    // The search moves forward from the last hit, so group by group the echo must come before the
    // print, and both after those of the group before.
    at = findRun(out, groupEcho(g, s.rowAtGroup[std::size_t(g - 1)], s.columnAtGroup[std::size_t(g - 1)], s.N1), at);
    ASSERT_NE(at, std::string::npos) << joined(out);
    at = findRun(out, s.rawDataPrint(), at);
    ASSERT_NE(at, std::string::npos) << joined(out);
  }
  // Neither file may have anything left over, which shows that the three groups together used up
  // every record.
  EXPECT_EQ(std::count(out.begin(), out.end(), "      DATA STILL REMAIN AT THE END OF DATA FILE"), 0);
  EXPECT_EQ(std::count(out.begin(), out.end(), "      RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE"), 0);
}

// The same study as one group with a drop: the drop list follows the orders, and
// the print numbers the kept persons anew.
TEST(GroupSetup, OneGroupWithADropEchoesItAfterTheOrders) {
  BlockStudy s;
  // Three persons a subgroup leave two after the drop, the smallest size that set-up accepts.
  s.N1 = 3;
  s.N2 = 3;
  s.pattern = 5;
  s.self = 1;
  s.np = 2;
  s.signal = 1;
  s.secondFormat = 2;
  s.output = 1;
  s.reorderPattern = 4;
  s.rowAt = {4, 1, 6, 5, 2, 3};
  s.columnAt = {3, 6, 1, 4, 2, 5};
  s.keep = "110111";
  EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                             {"study.set", s.setFile()},
                             {"study.dat", s.dataFile()}});
  EXPECT_EQ(run.status, 0) << run.errors;
  const Lines out = run.lines("study.out");
  Lines echo = groupEcho(1, s.rowAt, s.columnAt, s.N1);
  echo.erase(echo.begin() + 8, echo.begin() + 11);  // one group: no title line in the group
  const Lines expected = echo + Lines{"", "   SUBJECT DROPPED FROM ANALYSIS", "             3"};
  const std::size_t at = findRun(out, expected, 0);
  ASSERT_NE(at, std::string::npos) << joined(out);
  // Old persons 1, 2 | 4, 5, 6 become 1, 2 | 3, 4, 5; the second argument is the number kept in
  // subgroup 1.
  EXPECT_NE(findRun(out, s.rawDataPrint({1, 2, 4, 5, 6}, 2), at), std::string::npos) << joined(out);
}

}  // namespace
