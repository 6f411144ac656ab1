/*
 * Pins the exact text of the report tables and of the fatal stop. Each test passes a body that
 * writes to a RecordWriter, gets the written lines back and compares them with literal lines,
 * blanks included. The table tests cover the split after ten columns, the header rule for a single
 * cell and values at or beyond the field width. A change to a format in TED2, TEDIO or FINI
 * therefore shows up here.
 */
#include "engine/report_tables.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tests/support/written_report.h"

namespace engine {
namespace {

// Runs body against an output file and returns the file's lines, each of which must
// end in CR LF.
template <class Body>
std::vector<std::string> report(const Body& body) {
  return engine::testing::writtenReport("report_tables_test", body);
}

// Numbers the names from 1: stem V with n = 3 gives V1, V2 and V3.
std::vector<records::Name> names(const std::string& stem, int n) {
  std::vector<records::Name> v;
  for (int i = 1; i <= n; ++i) v.emplace_back(stem + std::to_string(i));
  return v;
}

TEST(Ted2, ElevenValuesMakeTwoBlocks) {
  const std::vector<records::Name> n = names("V", 11);
  std::vector<float> v;
  // A quarter is exact in binary, so the four printed decimals involve no rounding.
  for (int i = 1; i <= 11; ++i) v.push_back(float(i) + 0.25f);
  v[1] = -2.5f;
  // 123456.0000 needs 11 characters, so the field of 10 is filled with asterisks.
  v[9] = 123456.0f;  // does not fit F10.4
  const auto lines = report([&](records::RecordWriter& out) { TED2(out, v.data(), n.data(), 11); });
  const std::vector<std::string> expected = {
      "",
      "     V1          V2          V3          V4          V5          V6        "
      "  V7          V8          V9          V10       ",
      "         1.2500     -2.5000      3.2500      4.2500      5.2500      6.2500"
      "      7.2500      8.2500      9.2500  **********",
      "",
      "     V11       ",
      "        11.2500",
  };
  EXPECT_EQ(lines, expected);
}

// Exactly ten values is the edge of the block loop: the next block would start at 11, past N, so
// no empty second block may follow.
TEST(Ted2, TenValuesMakeOneBlock) {
  const std::vector<records::Name> n = names("MEAN", 10);
  const std::vector<float> v(10, 0.5f);
  const auto lines = report([&](records::RecordWriter& out) { TED2(out, v.data(), n.data(), 10); });
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "");
  // The first 27 characters are the 3 leading blanks and two columns of 12, each 2 blanks and a
  // 10-character name.
  EXPECT_EQ(lines[1].substr(0, 27), "     MEAN1       MEAN2     ");
  EXPECT_EQ(lines[2].size(), 3u + 10 * 12);
  // The tenth value stands under the tenth name: columns 114 to 123.
  EXPECT_EQ(lines[1].substr(113, 10), "MEAN10    ");
  // The offset is 3 + 9 x 12 + 2 = 113, counted from 0. The value is right-aligned in its field,
  // the name left-aligned.
  EXPECT_EQ(lines[2].substr(113, 10), "    0.5000");
}

TEST(Tedio, TwelveColumnsMakeTwoBlocksOfAllRows) {
  const std::vector<records::Name> c = names("C", 12);
  const std::vector<records::Name> r = names("ROW", 3);
  numeric::Matrix20 m;
  // Each cell spells out its own position, row before the point and column after it: row 2, column
  // 11 is 2.11. A swapped index or a wrong block start would show in the text.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 12; ++j) m(i, j) = float(i) + float(j) / 100.0f;
  const auto lines = report([&](records::RecordWriter& out) { TEDIO(out, m, c.data(), r.data(), 12, 3); });
  const std::vector<std::string> expected = {
      "",
      "               C1          C2          C3          C4          C5          C6        "
      "  C7          C8          C9          C10       ",
      "   ROW1            1.0100      1.0200      1.0300      1.0400      1.0500      1.0600"
      "      1.0700      1.0800      1.0900      1.1000",
      "   ROW2            2.0100      2.0200      2.0300      2.0400      2.0500      2.0600"
      "      2.0700      2.0800      2.0900      2.1000",
      "   ROW3            3.0100      3.0200      3.0300      3.0400      3.0500      3.0600"
      "      3.0700      3.0800      3.0900      3.1000",
      "",
      "               C11         C12       ",
      "   ROW1            1.1100      1.1200",
      "   ROW2            2.1100      2.1200",
      "   ROW3            3.1100      3.1200",
  };
  EXPECT_EQ(lines, expected);
}

// Covers the header rule, which depends on NC * NR: one cell prints its row alone, while one
// column of two rows gets the header.
TEST(Tedio, SingleColumns) {
  const std::vector<records::Name> c = {records::Name("SELF")};
  const std::vector<records::Name> r = {records::Name("ACTOR"), records::Name("PARTNER")};
  numeric::Matrix20 m;
  m(1, 1) = -0.0625f;
  // 99999.0000 takes exactly 10 characters, the widest positive value that F10.4 can still show.
  m(2, 1) = 99999.0f;
  const auto one = report([&](records::RecordWriter& out) { TEDIO(out, m, c.data(), r.data(), 1, 1); });
  // The blank line belongs to the header's format, so it goes too.
  EXPECT_EQ(one, (std::vector<std::string>{"   ACTOR          -0.0625"}));  // no header line
  const auto two = report([&](records::RecordWriter& out) { TEDIO(out, m, c.data(), r.data(), 1, 2); });
  EXPECT_EQ(two, (std::vector<std::string>{"", "               SELF      ",
                                           "   ACTOR          -0.0625",
                                           "   PARTNER     99999.0000"}));
}

TEST(Fini, WritesTheFatalLinesAndStops) {
  bool stopped = false;
  const auto lines = report([&](records::RecordWriter& out) {
    out.write("(/,6X,'SOME FAULT')");
    try {
      // FINI leaves by an exception, caught inside the body so that the lines written can still be
      // compared.
      FINI(out);
    } catch (const FatalStop&) {
      stopped = true;
    }
  });
  EXPECT_TRUE(stopped);
  // The empty strings come from the slash that opens each format; the fault written before the
  // stop must still be there.
  EXPECT_EQ(lines, (std::vector<std::string>{"", "      SOME FAULT", "",
                                             "      FATAL ERROR ENCOUNTERED",
                                             "      PROCESSING DISCONTINUED"}));
}

}  // namespace
}  // namespace engine
