// Faults of the facility: format texts that cannot be parsed or applied, and items
// that do not match their descriptors. Each is a RecordError naming the format text
// and the position in it; none loops or reads past its bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "records/records.h"
#include "records/tests/records_fixture.h"

namespace records {
namespace {

using testing::ScratchDir;

std::string messageOf(const std::function<void()>& statement) {
  try {
    statement();
  } catch (const RecordError& e) {
    return e.what();
  }
  return "(no error)";
}

struct BadFormat {
  const char* format;
  const char* where;  // the tail of the message: position and format
};

TEST(RecordErrors, FormatsThatCannotBeParsed) {
  const BadFormat cases[] = {
      {"I1", "position 1"},
      {"(I1", "position 4"},
      {"(Q1)", "position 2"},
      {"(F5)", "position 4"},
      {"(I)", "position 3"},
      {"(0I1)", "position 2"},
      // a missing comma that could be read two ways: the digits could be a repeat count
      {"(F3.02F3.0)", "position 7"},
      {"(F3.0 2F3.0)", "position 8"},
      {"(T12 X)", "position 6"},
      {"(I12 (I1))", "position 6"},
      {"(F3.0,,F3.0)", "position 7"},
      {"(,F3.0)", "position 2"},
      {"x(F3.0)", "position 1"},
      {"(I1,,I1)", "position 5"},
      {"(I1,())", "position 6"},
      {"('abc)", "position 2"},
      {"(3Habc)", "position 2"},
      {"(E10.3E0)", "position 2"},
      {"(SP,I3)", "position 2"},
      {"(I2,:,I2)", "position 5"},
      {"(1001P,F5.0)", "position 2"},
      // untrusted texts: bounded repeat counts, positions, nesting and repetition
      {"(2000000000I1)", "position 2"},
      {"(T2000000,I1)", "position 2"},
      {"((((((((((((((((((((((((((((((((((((((((I1))))))))))))))))))))))))))))))))))))))))",
       "position 33"},
      {"(99999(99999(T1)),I1)", "position 14"},
      // under the bound for one pass, but reversion would repeat millions of steps per item
      {"(2000(2000(T1)),I1)", "position 2"},
      {"(I1,(20000(TL1),I1))", "position 5"},
  };
  for (const BadFormat& c : cases) {
    ScratchDir dir;
    RecordReader in;
    ASSERT_TRUE(in.open(dir.put("STUDY.DAT", "1\n")));
    std::int32_t v = 0;
    std::string m = messageOf([&] { in.read(c.format, v); });
    EXPECT_NE(m.find(std::string("STUDY.DAT, record 1: format \"") + c.format + "\", " + c.where),
              std::string::npos)
        << c.format << ": " << m;
  }
}

// A width of 0 is an output form only: on input it would take no column at all.
TEST(RecordErrors, ZeroWidthOnInput) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("STUDY.DAT", "12\n")));
  float v = 0;
  std::string m = messageOf([&] { in.read("(F0.0)", v); });
  EXPECT_NE(m.find("a field width of zero in an input format, item 1, edit descriptor F0.0 at position 2"),
            std::string::npos) << m;
}

TEST(RecordErrors, ItemsThatDoNotMatch) {
  ScratchDir dir;
  RecordWriter out;
  ASSERT_TRUE(out.create(dir.path("RUN.OUT")));
  std::int32_t i = 1;
  float r = 1.0f;
  struct Bad {
    const char* format;
    std::function<void()> write;
    const char* what;
  };
  const Bad cases[] = {
      {"(F5.1)", [&] { out.write("(F5.1)", i); }, "an integer item under F"},
      {"(E10.3)", [&] { out.write("(E10.3)", i); }, "an integer item under E"},
      {"(I5)", [&] { out.write("(I5)", r); }, "a real item under I"},
      {"(A5)", [&] { out.write("(A5)", r); }, "a real item under A"},
      {"(F5.1)", [&] { out.write("(F5.1)", "ab"); }, "a character item under F"},
      {"(-4P,E12.4)", [&] { out.write("(-4P,E12.4)", r); }, "scale factor -4 outside -d < k < d+2 for d = 4"},
      {"('A')", [&] { out.write("('A')", i); }, "no data edit descriptor"},
      {"(I2,(1X))", [&] { out.write("(I2,(1X))", i, i); }, "no data edit descriptor"},
  };
  for (const Bad& c : cases) {
    std::string m = messageOf(c.write);
    EXPECT_NE(m.find(c.what), std::string::npos) << c.format << ": " << m;
    EXPECT_NE(m.find(std::string("of format \"") + c.format + "\""), std::string::npos) << m;
    EXPECT_NE(m.find("RUN.OUT, line "), std::string::npos) << m;
  }
  out.close();
  // what was written stays: lines completed before a fault, nothing of the faulty line
  EXPECT_EQ(dir.get("RUN.OUT"), " 1\r\n");

  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "1\n1\n1\nabc\n1\n")));
  for (auto read : std::initializer_list<std::function<void()>>{
           [&] { in.read("(F5.1)", i); }, [&] { in.read("(I5)", r); }, [&] { in.read("(A5)", r); },
           [&] { in.read("('abc')"); }, [&] { in.read("(1X)", i); }}) {
    std::string m = messageOf(read);
    EXPECT_NE(m.find("data, record "), std::string::npos) << m;
    EXPECT_NE(m.find("of format"), std::string::npos) << m;
  }
}

TEST(RecordErrors, FieldsRunningFarOutAreBounded) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "1\n")));
  std::int32_t v[2];
  // positions that keep growing end in an error, not in an endless statement
  std::string m = messageOf([&] { in.read("(999(9999X),I1)", std::span<std::int32_t>(v)); });
  EXPECT_NE(m.find("position beyond column"), std::string::npos) << m;
}

TEST(RecordErrors, ManyPositioningStepsPerItemUnderTheBoundStillRead) {
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "12\n34\n")));
  std::int32_t v[3] = {0, 0, 0};
  ASSERT_TRUE(in.read("(I1,(4000(TL1),I1))", std::span<std::int32_t>(v)));
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 1);  // TL stops at the record's first column
  EXPECT_EQ(v[2], 3);  // reversion takes the next record
}

}  // namespace
}  // namespace records
