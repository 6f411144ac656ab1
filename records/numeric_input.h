// Input editing of numbers: the value of one I, F, E, D or G field.
#pragma once

#include <cstdint>

namespace records {

// The field is w characters (blanks past the end of the record already supplied).
// Blanks are ignored, or taken as zeros after the first non-blank when blankZero;
// an all-blank field is zero. False when the field is not a number, such as one
// without a digit of its own (a sign or a point alone, whatever blanks surround it).
bool readInteger(const char* field, int w, bool blankZero, std::int32_t& out);
// Fw.d, Ew.d, Dw.d and Gw.d input: without a decimal point the last d digits are
// decimals; an exponent (E, D, or a bare sign) may follow; without one, a scale
// factor k divides the value by 10^k.
bool readReal(const char* field, int w, int d, int scale, bool blankZero, float& out);

// The value m x 10^e, correctly rounded, for m < 10^19.
float decimalToFloat(std::uint64_t m, int e, bool negative);

// The common plain field (blanks, sign, digits, at most one point, at most 9
// significant digits, no exponent), with blanks ignored and no scale factor.
// False when the field is anything else: readReal then decides.
inline bool readPlainReal(const char* p, int w, int d, float& out) {
  int i = 0;
  while (i < w && p[i] == ' ') ++i;
  bool negative = false, sign = false;
  if (i < w && (p[i] == '-' || p[i] == '+')) {
    sign = true;
    negative = p[i++] == '-';
  }
  std::uint32_t m = 0;
  int significant = 0, decimals = 0;
  bool point = false, any = false;
  for (; i < w; ++i) {
    unsigned digit = unsigned(p[i]) - '0';
    if (digit < 10) {
      any = true;
      if (m != 0 || digit != 0) {
        if (++significant > 9) return false;
        m = m * 10 + digit;
      }
      decimals += point;
    } else if (p[i] == ' ') {
    } else if (p[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!any) {
    if (sign || point) return false;  // a sign or a point without a digit
    out = 0.0f;  // all blank
    return true;
  }
  int e = point ? -decimals : -d;
  if (m == 0) {
    out = negative ? -0.0f : 0.0f;
    return true;
  }
  if (m <= (1u << 24) && e >= -10 && e <= 10) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    float f = float(m);
    f = e >= 0 ? f * kPowers[e] : f / kPowers[-e];
    out = negative ? -f : f;
    return true;
  }
  out = decimalToFloat(m, e, negative);
  return true;
}

}  // namespace records
