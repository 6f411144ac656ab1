// Numeric and character input under edit descriptors: values exactly as read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "records/records.h"
#include "records/tests/records_fixture.h"

namespace records {
namespace {

using testing::ScratchDir;

std::uint32_t bits(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

struct RealCase {
  const char* record;
  const char* format;
  std::vector<float> expected;
};

class RealInput : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealInput, ReadsExactValues) {
  const RealCase& c = GetParam();
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", std::string(c.record) + "\n")));
  std::vector<float> got(c.expected.size(), 99.0f);
  ASSERT_TRUE(in.read(c.format, std::span<float>(got)));
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(bits(got[i]), bits(c.expected[i]))
        << "value " << i + 1 << ": " << got[i] << " instead of " << c.expected[i];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealInput,
    ::testing::Values(
        // implied decimals; an explicit point overrides d; a sign may lead
        RealCase{"  123 12.3-1234 +12 1. .5", "(F5.2,F5.2,F5.1,F4.3,F3.0,F3.1)",
                 {1.23f, 12.3f, -123.4f, 0.012f, 1.0f, 0.5f}},
        // blanks ignored; an all-blank field is zero; a short record is padded
        RealCase{" 1 2 3     -  4", "(F6.0,F4.1,F5.2,F5.0)", {123.0f, 0.0f, -0.04f, 0.0f}},
        // BZ: blanks after the first non-blank are zeros
        RealCase{" 1 2 3     -  4", "(BZ,F6.0,F4.1,F5.2)", {10203.0f, 0.0f, -0.04f}},
        RealCase{"1 1 1 1 ", "(BZ,F4.0,BN,F4.0)", {1010.0f, 11.0f}},
        RealCase{"1.0E2 ", "(BZ,F6.0)", {1.0e20f}},
        // exponents: E, D, lower case, a bare sign, blanks inside; implied decimals stay
        RealCase{"1.5E2     1.5D-2    15e1      1.5+2     1.5-2     1.5 E 2   25E-1",
                 "(7F10.1)", {150.0f, 0.015f, 15.0f, 150.0f, 0.015f, 150.0f, 0.25f}},
        RealCase{"  123E2", "(F7.2)", {123.0f}},
        // kP divides a value without exponent by 10**k
        RealCase{"  1.5  1.5 1.5E1 1.5", "(2P,F5.0,-1P,F5.0,2P,F6.0,0P,F4.0)",
                 {0.015f, 15.0f, 15.0f, 1.5f}},
        // E, D and G input are F input
        RealCase{"  1.25   125 1.0E3  -2.5", "(E6.2,D6.2,G6.0,G6.1)", {1.25f, 1.25f, 1000.0f, -2.5f}},
        // nearest single-precision value, ties to even, subnormals, many digits
        RealCase{"0.1          16777217     16777219     1.4E-45      8E-46",
                 "(5F13.0)", {0.1f, 16777216.0f, 16777220.0f, 1.4e-45f, 1.4e-45f}},
        RealCase{"1.00000005960464477539062500000000001", "(F40.0)", {1.00000012f}},
        RealCase{"1.000000059604644775390625", "(F30.0)", {1.0f}},
        RealCase{"  -0 -0.0", "(F4.0,F4.0)", {-0.0f, -0.0f}},
        RealCase{"3.4028234E38 -1E-50", "(F13.0,F6.0)", {3.40282347e38f, -0.0f}}));

TEST(RecordInput, IntegersAndLimits) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", " 12-3+4 5 6   7\n 1 2\n-2147483648 2147483647\n")));
  std::int32_t v[5];
  ASSERT_TRUE(in.read("(I3,I2,I2,I4,I4)", std::span<std::int32_t>(v)));
  EXPECT_EQ(std::vector<std::int32_t>(v, v + 5), (std::vector<std::int32_t>{12, -3, 4, 56, 7}));
  ASSERT_TRUE(in.read("(BZ,I4)", v[0]));
  EXPECT_EQ(v[0], 102);
  ASSERT_TRUE(in.read("(2I11)", v[0], v[1]));
  EXPECT_EQ(v[0], INT32_MIN);
  EXPECT_EQ(v[1], INT32_MAX);
}

TEST(RecordInput, AlphaWidthsAgainstItemLength) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "ABCDEFGHIJKL\n")));
  Text<3> a;  // A5: rightmost 3 of 5
  Text<5> b;  // A3: left-justified, padded
  Text<4> c;  // A: the item's length
  Text<2> d;  // beyond the record: blanks
  ASSERT_TRUE(in.read("(A5,A3,A,A)", a, b, c, d));
  EXPECT_EQ(a.view(), "CDE");
  EXPECT_EQ(b.view(), "FGH  ");
  EXPECT_EQ(c.view(), "IJKL");
  EXPECT_EQ(d.view(), "  ");
}

// Fields that are not numbers: RecordError naming file, record, columns, field and format.
TEST(RecordInput, MalformedFieldsAreErrors) {
  struct Bad {
    const char* record;
    const char* format;
    const char* items;  // item kinds in order: R real, I integer
    const char* columns;
  };
  const Bad cases[] = {
      {"12 1x2", "(I2,F4.0)", "IR", "columns 3-6 \" 1x2\""},
      {" 1.2.3", "(F6.0)", "R", "columns 1-6"},
      {" 1.5E", "(F5.0)", "R", "columns 1-5"},
      {"   -", "(F4.0)", "R", "columns 1-4"},
      {"  . ", "(F4.0)", "R", "columns 1-4"},
      {"  . ", "(BZ,F4.0)", "R", "columns 1-4"},  // a point alone: its blanks are no digits
      {"\t12", "(F3.0)", "R", "columns 1-3"},
      {" 1\t2", "(F4.0)", "R", "columns 1-4"},
      {" 1,5", "(F4.1)", "R", "columns 1-4"},
      {"1,5", "(I3)", "I", "columns 1-3"},
      {" 1.0", "(I4)", "I", "columns 1-4"},
      {"  +", "(I3)", "I", "columns 1-3"},
      {" 2147483648", "(I11)", "I", "columns 1-11"},
  };
  for (const Bad& c : cases) {
    ScratchDir dir;
    RecordReader in;
    ASSERT_TRUE(in.open(dir.put("STUDY.DAT", std::string("first\n") + c.record + "\n")));
    std::string line;
    ASSERT_TRUE(in.readLine(line));
    float r[4];
    std::int32_t i[4];
    ItemList items;
    for (int k = 0; c.items[k] != '\0'; ++k) {
      if (c.items[k] == 'R') {
        items.add(r[k]);
      } else {
        items.add(i[k]);
      }
    }
    try {
      in.read(c.format, items);
      ADD_FAILURE() << c.record << " under " << c.format << " was accepted";
    } catch (const RecordError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find("STUDY.DAT, record 2, " + std::string(c.columns)), std::string::npos) << m;
      EXPECT_NE(m.find(std::string("format \"") + c.format + "\""), std::string::npos) << m;
    }
  }
}

// A field whose only non-blank character is a sign holds no digit: it is refused under
// every numeric descriptor and blank mode (under BZ too, where its blanks would be
// zeros), "+" as "-", never read as 0.
TEST(RecordInput, FieldsOfASignAloneAreErrors) {
  struct Case {
    const char* record;  // S stands for the sign
    const char* format;
    bool integer;        // an integer item, else a real one
    const char* what;    // the message from the columns on
  };
  const Case cases[] = {
      {"   S", "(F4.0)", false, "columns 1-4 \"   S\": not a number, item 1, edit descriptor F4.0 at position 2"},
      {"S   ", "(F4.0)", false, "columns 1-4 \"S   \": not a number, item 1, edit descriptor F4.0 at position 2"},
      {" S  ", "(E4.1)", false, "columns 1-4 \" S  \": not a number, item 1, edit descriptor E4.1 at position 2"},
      {"   S", "(D4.0)", false, "columns 1-4 \"   S\": not a number, item 1, edit descriptor D4.0 at position 2"},
      {"   S", "(G4.0)", false, "columns 1-4 \"   S\": not a number, item 1, edit descriptor G4.0 at position 2"},
      {"   S", "(BN,F4.0)", false, "columns 1-4 \"   S\": not a number, item 1, edit descriptor F4.0 at position 5"},
      {"  S ", "(BZ,F4.0)", false, "columns 1-4 \"  S \": not a number, item 1, edit descriptor F4.0 at position 5"},
      {"   S", "(1P,F4.0)", false, "columns 1-4 \"   S\": not a number, item 1, edit descriptor F4.0 at position 5"},
      {"   1   S", "(2F4.0)", false, "columns 5-8 \"   S\": not a number, item 2, edit descriptor 2F4.0 at position 2"},
      {"   S", "(I4)", true, "columns 1-4 \"   S\": not an integer, item 1, edit descriptor I4 at position 2"},
      {"  S ", "(BZ,I4)", true, "columns 1-4 \"  S \": not an integer, item 1, edit descriptor I4 at position 5"},
  };
  for (const char sign : {'+', '-'}) {
    for (const Case& c : cases) {
      std::string record = c.record, what = c.what;
      std::replace(record.begin(), record.end(), 'S', sign);
      std::replace(what.begin(), what.end(), 'S', sign);
      SCOPED_TRACE(record + " under " + c.format);
      ScratchDir dir;
      RecordReader in;
      ASSERT_TRUE(in.open(dir.put("STUDY.DAT", record + "\n")));
      float r[2] = {7.0f, 7.0f};
      std::int32_t i = 7;
      std::string m = "(no error)";
      try {
        if (c.integer) {
          in.read(c.format, i);
        } else {
          in.read(c.format, std::span<float>(r));
        }
      } catch (const RecordError& e) {
        m = e.what();
      }
      std::size_t file = m.find("STUDY.DAT");
      EXPECT_EQ(file == std::string::npos ? m : m.substr(file),
                "STUDY.DAT, record 1, " + what + " of format \"" + c.format + "\"");
    }
  }
}

// Notations that older runtimes accepted and old set files hold: X without a count,
// a comma left out where nothing else could be meant, a comma before ')', and the rest
// of a format record after the format's closing parenthesis.
TEST(RecordInput, OlderFormatNotations) {
  struct Case {
    const char* format;
    const char* record;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"(T5,F2.0,TL4,F2.0,TR2,F1.0,X,F1.0)", "1234567890", {56.0f, 34.0f, 7.0f, 9.0f}},
      {"(X,F1.0,X,F1.0)", "1234", {2.0f, 4.0f}},
      {"(1X2F3.0 F3.0)", " 123456789", {123.0f, 456.0f, 789.0f}},
      {"(2X,F3.0 F2.0)", "  12345", {123.0f, 45.0f}},
      {"(F3.0 I2)", "12345", {123.0f}},
      {"(F3.0,)", "123", {123.0f}},
      {"(2(F2.0,),F1.0)", "12345", {12.0f, 34.0f, 5.0f}},
      {"(F10.2 F1.0)", "       1.529", {1.5f, 2.0f}},
      {"  (F3.0)  THE REST OF THE RECORD", "123", {123.0f}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    RecordReader in;
    ASSERT_TRUE(in.open(dir.put("data", std::string(c.record) + "\n")));
    std::vector<float> got(c.expected.size(), 99.0f);
    ItemList items;
    for (float& g : got) items.add(g);
    std::int32_t integer = 0;
    if (std::string_view(c.format).find("I2") != std::string_view::npos) items.add(integer);
    try {
      ASSERT_TRUE(in.read(c.format, items)) << c.format;
    } catch (const RecordError& e) {
      ADD_FAILURE() << c.format << ": " << e.what();
      continue;
    }
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(bits(got[i]), bits(c.expected[i])) << c.format << ", value " << i + 1;
    if (std::string_view(c.format).find("I2") != std::string_view::npos) {
      EXPECT_EQ(integer, 45);
    }
  }
}

}  // namespace
}  // namespace records
