// Output editing: every line compared character for character, CR LF included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/records.h"
#include "records/tests/records_fixture.h"

namespace records {
namespace {

using testing::ScratchDir;

// The single line that one write statement of `values` under `format` produces.
std::string lineOf(const char* format, std::vector<float> values) {
  ScratchDir dir;
  RecordWriter out;
  EXPECT_TRUE(out.create(dir.path("out")));
  out.write(format, std::span<const float>(values));
  out.close();
  std::string bytes = dir.get("out");
  EXPECT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  bytes.resize(bytes.size() - 2);
  EXPECT_EQ(bytes.find('\n'), std::string::npos) << "more than one line: " << bytes;
  return bytes;
}

struct RealCase {
  const char* format;
  std::vector<float> values;
  const char* line;
};

class RealOutput : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealOutput, WritesTheField) {
  const RealCase& c = GetParam();
  EXPECT_EQ(lineOf(c.format, c.values), c.line) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealOutput,
    ::testing::Values(
        // ties of the exact binary value go to even; 2.675 lies below its tie in binary
        RealCase{"(4F6.1,F6.2,3F5.0)", {0.25f, 0.35f, -0.25f, 0.05f, 2.675f, 0.5f, 1.5f, 2.5f},
                 "   0.2   0.3  -0.2   0.1  2.67   0.   2.   2."},
        // a negative value rounding to zero keeps its sign; so does -0.0
        RealCase{"(F10.4,F10.4,F5.1,F4.1,F3.1,F10.4)", {-0.00004f, -0.0f, -0.04f, -0.04f, -0.04f, 0.0f},
                 "   -0.0000   -0.0000 -0.0-0.0-.0    0.0000"},
        // the zero before the point only where it fits; F0.d is the shortest form
        RealCase{"(F5.4,F6.4,F6.4,F5.4,F2.0,F1.0,F0.2,F0.0)", {0.5f, 0.5f, -0.5f, -0.5f, 0.4f, 0.4f, 0.5f, 12.6f},
                 ".50000.5000-.5000*****0.*.5013."},
        // too wide, and not finite: asterisks
        RealCase{"(F10.4,F10.4,F10.4,3F5.2,F3.5)",
                 {99999.99995f, -9999.99995f, 99999.9f, INFINITY, -INFINITY, NAN, 1.0f},
                 "********************99999.8984******************"},
        // older notations: X as 1X, a comma left out or before ')', text after the format
        RealCase{"(F3.0,X,F3.0)", {12.0f, 34.0f}, "12. 34."},
        RealCase{"(1X2F4.1 F4.1)", {1.0f, 2.0f, 3.0f}, "  1.0 2.0 3.0"},
        RealCase{"(2X,F4.1 F4.1,)", {1.0f, 2.0f}, "   1.0 2.0"},
        RealCase{" (F4.1) REST", {1.0f}, " 1.0"},
        RealCase{"(F50.1,F12.10)", {3.4028235e38f, 1e-10f},
                 "         340282346638528859811704183484516925440.00.0000000001"},
        // kP multiplies by 10**k under F
        RealCase{"(2P,F8.2,-2P,F8.2,-3P,F8.1,F8.0)", {1.2345f, 1234.5f, 12345.0f, 12345.0f},
                 "  123.45   12.34    12.3     12."},
        // E and D: 0.ddddE+xx, the zero where it fits, three-digit exponents, Ee
        RealCase{"(2E12.4,E11.4,E10.4,E9.4,E8.4,E11.3,E12.4E3,E12.4E1,D12.4)",
                 {1234.5f, -0.00012345f, 0.0f, 1234.5f, 1234.5f, 1234.5f, 1e-40f, 1.5e-30f, 1.5e-30f, 1234.5f},
                 "  0.1234E+04 -0.1234E-03 0.0000E+000.1234E+04.1234E+04********  0.100E-39"
                 " 0.1500E-029************  0.1234D+04"},
        // kP under E: zeros after the point for k <= 0, k digits before it for k > 0
        RealCase{"(1P,E12.4,2P,E12.4,-2P,E12.4,5P,E12.4,1PD12.4)", {1234.5f, 1234.5f, 1234.5f, 1234.5f, 1234.5f},
                 "  1.2345E+03  12.345E+02  0.0012E+06  12345.E-01  1.2345D+03"},
        RealCase{"(3E10.3)", {9.9996f, 0.099996f, -1e-38f}, " 0.100E+02 0.100E+00-0.100E-37"},
        // G: F editing with four trailing blanks for 0.1 <= |x| < 10**d after rounding, else E
        RealCase{"(9G12.4)", {1234.5f, 12345.0f, 0.12345f, 0.012345f, 9999.6f, 9999.4f, 0.099996f, 0.09999f, 1.0f},
                 "   1234.      0.1234E+05  0.1235      0.1235E-01  0.1000E+05   9999.  "
                 "    0.1000      0.9999E-01   1.000    "},
        // the range is decided on the exact value: 99.95 is 99.9499969... in single precision
        RealCase{"(G10.3,G10.3,G10.3)", {99.95f, 999.5f, 0.09995f}, "  99.9     0.100E+04 0.100    "},
        RealCase{"(G12.4,G12.4,G12.4E2,G5.1,G6.4)", {0.0f, -0.0f, 0.0f, 0.0f, 12.5f},
                 "   0.000      -0.000       0.000    ***********"},
        // in the F range the scale factor has no effect, so a narrow field is only too narrow
        RealCase{"(-3P,G2.2,G1.1E1)", {-48.39f, 0.75f}, "***"},
        RealCase{"(2P,G12.4,G12.4,0P,G14.4E3)", {1.5f, 1.5e10f, 1.5e10f},
                 "   1.500      15.000E+09   0.1500E+011"}));

TEST(RecordOutput, IntegersAndText) {
  ScratchDir dir;
  RecordWriter out;
  ASSERT_TRUE(out.create(dir.path("out")));
  std::int32_t v[] = {42, -12, 10, -7, 0, 5, -345, INT32_MIN};
  out.write("(I5,I3,I1,I4.3,I3.0,I3.0,I0,I12)", std::span<const std::int32_t>(v));
  // A: wider fields right-justify, narrower ones take the leftmost characters; G is
  // I editing for an integer and A editing for text.
  out.write("(A5,A2,A,G6.2,G6.2,'|')", "abc", "abc", "abc", std::int32_t(42), "abc");
  out.close();
  EXPECT_EQ(dir.get("out"),
            "   42-12*-007     5-345 -2147483648\r\n"
            "  abcababc    42   abc|\r\n");
}

}  // namespace
}  // namespace records
