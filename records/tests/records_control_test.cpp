// Format control and units: reversion, groups, positioning, records, line ends and
// the end of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/records.h"
#include "records/tests/records_fixture.h"

namespace records {
namespace {

using testing::ScratchDir;

struct IntCase {
  const char* data;
  const char* format;
  int count;
  std::vector<std::int32_t> expected;
  long recordsAfter;
  bool end = false;  // the read meets the end of the file
};

class IntegerReads : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerReads, TakesTheRecordsTheFormatNeeds) {
  const IntCase& c = GetParam();
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", c.data)));
  std::vector<std::int32_t> v(std::size_t(c.count), -99);
  bool ok = in.read(c.format, std::span<std::int32_t>(v));
  if (c.end) {
    EXPECT_FALSE(ok);
  } else {
    ASSERT_TRUE(ok);
    EXPECT_EQ(v, c.expected);
  }
  EXPECT_EQ(in.recordNumber(), c.recordsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerReads,
    ::testing::Values(
        // reversion restarts the whole format on a new record ...
        IntCase{"1 2 \n3 4 \n5   \n", "(2I2)", 5, {1, 2, 3, 4, 5}, 3},
        // ... or the last top-level group, with its repeat count
        IntCase{"99 1 2 3 4 5 6\n 7 8 9\n", "(I2,3(I2),(3I2))", 9, {99, 1, 2, 3, 4, 5, 6, 7, 8}, 2},
        IntCase{" 1  2  3\n 4\n", "(26(I2,1X),I2)", 3, {1, 2, 3}, 1},
        IntCase{"1122334455667788\n", "(2(2(I2),1X,TL1))", 4, {11, 22, 33, 44}, 1},
        // / takes a record; r/ takes r; a trailing / after the last item still takes one
        IntCase{"1\n2\n3\n", "(I1,/,I1,/)", 2, {1, 2}, 3},
        IntCase{"1\n2\n3\n", "(I1,2/,I1)", 2, {1, 3}, 3},
        // a short record reads as padded with blanks
        IntCase{"12\n", "(I1,I2,I3)", 3, {1, 2, 0}, 1},
        // the end of the file within the statement, at a slash or on reversion
        IntCase{"1\n", "(I1/I1)", 2, {}, 1, true},
        IntCase{"1\n", "(I1)", 2, {}, 1, true},
        IntCase{"1\n", "(I1,/)", 1, {}, 1, true},
        // record ends: LF, CR LF, and a last line without one; empty lines are records
        IntCase{"1\r\n2\r\n", "(I1)", 2, {1, 2}, 2},
        IntCase{"1\n2", "(I1)", 2, {1, 2}, 2},
        IntCase{"\n\n7\n", "(I1)", 3, {0, 0, 7}, 3},
        // an empty item list reads one record; "()" reads one record and nothing else
        IntCase{"1\n2\n", "()", 0, {}, 1},
        IntCase{"1\n2\n3\n", "(/)", 0, {}, 2}));

TEST(RecordControl, EmptyListsStillTakeRecords) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "1\n2\n")));
  EXPECT_TRUE(in.read("()"));
  EXPECT_TRUE(in.read("(I1)"));
  EXPECT_FALSE(in.read("()"));  // no record left
  EXPECT_EQ(in.recordNumber(), 2);
}

std::string joined(std::initializer_list<Text<1>> ts) {
  std::string s;
  for (const Text<1>& t : ts) s += t.c[0];
  return s;
}

TEST(RecordControl, InputPositioning) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "ABCDEFGHIJ\nABC\nABC\n")));
  Text<1> a, b, c, d, e;
  ASSERT_TRUE(in.read("(T5,A1,TL3,A1,TR2,A1,1X,A1,T1,A1)", a, b, c, d, e));
  EXPECT_EQ(joined({a, b, c, d, e}), "ECFHA");
  // moving back after going past the end of a short record reads its characters
  ASSERT_TRUE(in.read("(T10,A1,T2,A1)", a, b));
  EXPECT_EQ(joined({a, b}), " B");
  // TL stops at the start of the record
  ASSERT_TRUE(in.read("(A1,TL5,A1)", a, b));
  EXPECT_EQ(joined({a, b}), "AA");
}

TEST(RecordControl, ModesLastOneStatementAndSurviveReversion) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "1 \n1 \n1 1 \n")));
  float x[2];
  ASSERT_TRUE(in.read("(BZ,F2.0)", std::span<float>(x)));  // BZ holds on the reverted record
  EXPECT_EQ(x[0], 10.0f);
  EXPECT_EQ(x[1], 10.0f);
  ASSERT_TRUE(in.read("(F4.0)", x[0]));  // and ends with its statement
  EXPECT_EQ(x[0], 11.0f);

  RecordWriter out;
  ASSERT_TRUE(out.create(dir.path("out")));
  float v[] = {1.5f, 1.5f, 1.5f, 1.5f};
  out.write("(F6.1,1P,F6.1)", std::span<const float>(v));  // 1P holds on the reverted line
  out.write("(F6.1)", v[0]);
  out.close();
  EXPECT_EQ(dir.get("out"), "   1.5  15.0\r\n  15.0  15.0\r\n   1.5\r\n");
}

// Lines exactly as the layouts give them; each statement ends its own line.
TEST(RecordControl, OutputLines) {
  ScratchDir dir;
  RecordWriter out;
  ASSERT_TRUE(out.create(dir.path("out")));
  Name names[6] = {Name("NAME1"), Name("NAME2"), Name("NAME3"),
                   Name("NAME4"), Name("NAME5"), Name("NAME6")};
  // after the last item, control goes on to the next data edit descriptor: with
  // exactly five names the "/" of the group still ends a line
  const char* dyadic = "(/,6X,'DYADIC VARIABLE NAMES:',5(2X,A10),3(/,28X,5(2X,A10)))";
  out.write(dyadic, std::span<const Name>(names, 5));
  out.write(dyadic, std::span<const Name>(names, 6));
  out.write("(I2,' A',/,' B',I2,' C')", std::int32_t(1));
  out.write("(/,6X,'PREMATURE END OF DATA, EXPECTING PROBLEM CARD')");
  out.write("()");
  out.write("('AB',5X)");  // trailing positioning writes no blanks
  out.write("('AB',TR5)");
  out.write("('AB',T20)");
  out.write("(T10,'X',T3,'YZ',TL1,'W',TR2,'V')");  // later text overwrites, gaps are blanks
  out.write("('ABCDEF',TL10,'Q')");
  std::int32_t v[] = {1, 2, 3, 4, 5};
  out.write("(' H',2I3)", std::span<const std::int32_t>(v));
  out.write("(' H',(' R',2I3))", std::span<const std::int32_t>(v));
  out.write("(I1,3/,I1)", v[0], v[1]);
  out.write("('It''s',1X,\"a \"\"q\"\"\",'')");
  out.write(" ( 1 x , i 4 , f 6 . 2 , 2 x , ' a b ' ) trailing text", v[0], 2.5f);
  out.close();
  const char* expected =
      "\r\n"
      "      DYADIC VARIABLE NAMES:  NAME1       NAME2       NAME3       NAME4       NAME5     \r\n"
      "\r\n"
      "\r\n"
      "      DYADIC VARIABLE NAMES:  NAME1       NAME2       NAME3       NAME4       NAME5     \r\n"
      "                              NAME6     \r\n"
      " 1 A\r\n"
      " B\r\n"
      "\r\n"
      "      PREMATURE END OF DATA, EXPECTING PROBLEM CARD\r\n"
      "\r\n"
      "AB\r\nAB\r\nAB\r\n"
      "  YW  V  X\r\n"
      "QBCDEF\r\n"
      " H  1  2\r\n H  3  4\r\n H  5\r\n"
      " H R  1  2\r\n R  3  4\r\n R  5\r\n"
      "1\r\n\r\n\r\n2\r\n"
      "It's a \"q\"\r\n"
      "    1  2.50   a b \r\n";
  EXPECT_EQ(dir.get("out"), expected);
}

TEST(RecordControl, FormatsAreCompiledOncePerText) {
  EXPECT_EQ(&compileFormat("(500F3.0)"), &compileFormat(std::string("(500F3.0)")));
  EXPECT_NE(&compileFormat("(500F3.0)"), &compileFormat("(500F3.0) "));
}

TEST(RecordControl, ConsoleLinesEndInLineFeed) {
  ScratchDir dir;
  std::FILE* f = std::fopen(dir.path("console").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  {
    RecordWriter console;
    console.attach(f);
    console.write("(/,10X,'DATA FILE: ',A)", "STUDY.DAT");
    console.close();
  }
  std::fclose(f);
  EXPECT_EQ(dir.get("console"), "\n          DATA FILE: STUDY.DAT\n");
}

TEST(RecordControl, UnitsOpenOnlyWhatTheyShould) {
  ScratchDir dir;
  RecordReader in;
  EXPECT_FALSE(in.open(dir.path("missing")));  // an input is never created
  EXPECT_FALSE(std::filesystem::exists(dir.path("missing")));
  EXPECT_FALSE(in.open(dir.path("")));  // a directory is not a file of records
  // trailing blanks of a name are not part of it
  std::string data = dir.put("data", "abc\n");
  ASSERT_TRUE(in.open(data + "   "));
  std::string line;
  ASSERT_TRUE(in.readLine(line));
  EXPECT_EQ(line, "abc");
  EXPECT_FALSE(in.readLine(line));
  // a failed open leaves the unit closed, not on its previous file
  ASSERT_TRUE(in.open(data));
  EXPECT_FALSE(in.open(dir.path("missing")));
  EXPECT_FALSE(in.isOpen());
  EXPECT_THROW(in.readLine(line), RecordError);

  // an output is rewritten from its start
  std::string out = dir.put("out", "old contents that are longer\r\n");
  RecordWriter w;
  ASSERT_TRUE(w.create(out));
  w.write("('new')");
  w.close();
  EXPECT_EQ(dir.get("out"), "new\r\n");
  EXPECT_FALSE(w.create(dir.path("no-such-dir/out")));
}

TEST(RecordControl, LongRecordsAcrossTheBuffer) {
  // records of the longest length allowed, and many of them, arrive whole
  std::string big(kMaxRecordLength, 'x');
  big[0] = '7';
  std::string file = "1\n";
  for (int k = 0; k < 5; ++k) file += big + (k % 2 ? "\r\n" : "\n");
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", file + "2")));
  std::int32_t a, b, c;
  ASSERT_TRUE(in.read("(I1)", a));
  std::string line;
  for (int k = 0; k < 5; ++k) {
    ASSERT_TRUE(in.readLine(line));
    EXPECT_EQ(line.size(), big.size());
    EXPECT_EQ(line.back(), 'x');
  }
  ASSERT_TRUE(in.read("(I1)", b));
  EXPECT_FALSE(in.read("(I1)", c));
  EXPECT_EQ(a * 10 + b, 12);
}

}  // namespace
}  // namespace records
