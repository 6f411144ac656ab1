// Input editing of numbers.
#include "records/numeric_input.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace records {

namespace {

// Leaves room in the digit buffer to stay a fixed size whatever the field width.
constexpr int kKeptDigits = 120;  // more than any float's halfway point needs

bool isBlank(char c) { return c == ' '; }

char upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

// INF, INFINITY or NAN (optionally NAN(...)) followed by blanks only.
bool readSpecial(const char* p, int i, int w, bool negative, float& out) {
  // Gives the index just past the word, or -1. The word must be in capitals, since only the
  // field's characters are raised.
  auto word = [&](const char* s) {
    int k = i;
    for (; *s; ++s, ++k)
      if (k >= w || upper(p[k]) != *s) return -1;
    return k;
  };
  // The longer word goes first: after a match of INF alone, the INITY left over would fail the
  // blanks check below.
  int end = word("INFINITY");
  if (end < 0) end = word("INF");
  bool nan = false;
  if (end < 0) {
    end = word("NAN");
    nan = end >= 0;
    if (nan && end < w && p[end] == '(') {
      while (end < w && p[end] != ')') ++end;
      if (end == w) return false;
      ++end;
    }
  }
  if (end < 0) return false;
  for (; end < w; ++end)
    if (!isBlank(p[end])) return false;
  float v = nan ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
  out = negative ? -v : v;
  return true;
}

}  // namespace

float decimalToFloat(std::uint64_t m, int e, bool negative) {
  float f;
  // Integers up to 2^24 are exact in a float, and so are these powers of ten, so the single
  // multiplication or division rounds once: m = 125, e = -2 gives 125 / 100 = 1.25.
  if (m <= (1u << 24) && e >= -10 && e <= 10) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    f = float(m);
    f = e >= 0 ? f * kPowers[e] : f / kPowers[-e];
  } else {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%llue%d", static_cast<unsigned long long>(m), e);
    // Too large a value comes back as infinity, not as a failure; the read statement turns it down
    // as not finite.
    f = std::strtof(buf, nullptr);
  }
  return negative ? -f : f;
}

bool readInteger(const char* p, int w, bool blankZero, std::int32_t& out) {
  int i = 0;
  while (i < w && isBlank(p[i])) ++i;
  bool negative = false, sign = false;
  if (i < w && (p[i] == '-' || p[i] == '+')) {
    sign = true;
    negative = p[i++] == '-';
  }
  long long v = 0;
  bool any = false;  // a digit stands in the field
  for (; i < w; ++i) {
    char c = p[i];
    if (isBlank(c)) {
      if (!blankZero) continue;
      c = '0';  // under BZ a zero, but no digit of the field's own
    } else if (c < '0' || c > '9') {
      return false;
    } else {
      any = true;
    }
    v = v * 10 + (c - '0');
    // Checked at each digit, so v cannot overflow however wide the field is. 2147483648 passes
    // here because with a minus sign it is INT32_MIN; without one the range check below refuses
    // it.
    if (v > 2147483648LL) return false;
  }
  if (!any && sign) return false;
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  out = std::int32_t(v);
  return true;
}

bool readReal(const char* p, int w, int d, int scale, bool blankZero, float& out) {
  // False here only means the field is not plain, such as 1.5E3; the scan below then starts again
  // from the first character.
  if (!blankZero && scale == 0 && readPlainReal(p, w, d, out)) return true;
  int i = 0;
  while (i < w && isBlank(p[i])) ++i;
  if (i == w) {
    out = 0.0f;
    return true;
  }
  bool negative = false;
  if (p[i] == '-' || p[i] == '+') negative = p[i++] == '-';
  if (i < w && std::isalpha(static_cast<unsigned char>(p[i])))
    return readSpecial(p, i, w, negative, out);

  char digits[kKeptDigits + 2];
  int n = 0;             // significant digits kept
  long shift = 0;        // digits left of the point that were not kept
  long decimals = 0;     // digits after the point
  bool point = false, any = false, sticky = false;  // any: a digit stands in the field
  for (; i < w; ++i) {
    char c = p[i];
    if (isBlank(c)) {
      if (!blankZero) continue;
      c = '0';  // under BZ a zero, but no digit of the field's own
    } else if (c >= '0' && c <= '9') {
      any = true;
    }
    if (c >= '0' && c <= '9') {
      if (point) ++decimals;
      // Leading zeros are not kept but still count as decimals: 0.05 keeps the digit 5 with two
      // decimals, so e becomes -2.
      if (n == 0 && c == '0') continue;
      if (n < kKeptDigits) {
        digits[n++] = c;
      } else {
        sticky = sticky || c != '0';
        if (!point) ++shift;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // The exponent: a letter E or D with an optional sign, or a bare sign.
  bool hasExponent = false;
  long exponent = 0;
  if (i < w) {
    char c = upper(p[i]);
    // A bare sign is left in place for the sign test below, so 1.5+3 reads as 1500, just as 1.5E3
    // does.
    if (c == 'E' || c == 'D' || c == 'Q') {
      ++i;
      while (i < w && isBlank(p[i]) && !blankZero) ++i;
      c = i < w ? p[i] : ' ';
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool expNegative = false;
    if (i < w && (p[i] == '+' || p[i] == '-')) expNegative = p[i++] == '-';
    bool expDigits = false;
    for (; i < w; ++i) {
      char e = p[i];
      if (isBlank(e)) {
        if (!blankZero) continue;
        e = '0';
      }
      if (e < '0' || e > '9') return false;
      expDigits = true;
      // Growth stops at six digits, so a long run of exponent digits cannot overflow; the rest are
      // still checked to be digits.
      if (exponent < 100000) exponent = exponent * 10 + (e - '0');
    }
    if (!expDigits) return false;
    hasExponent = true;
    if (expNegative) exponent = -exponent;
  }
  if (!any) return false;
  if (n == 0) {
    out = negative ? -0.0f : 0.0f;
    return true;
  }
  // A written point overrides d, and a written exponent overrides the scale factor. With d = 2,
  // 12345 gives e = -2 (123.45), or -3 under 1P (12.345); 1.5E3 gives -1 + 3 = 2, that is 15 x
  // 10^2.
  long e = (point ? -decimals : -long(d)) + shift + (hasExponent ? exponent : -long(scale));
  if (sticky) digits[n++] = '1', --e;
  // Nineteen digits stay below 10^19 and so fit in 64 bits; longer ones go to strtof as text.
  if (n <= 19) {
    std::uint64_t m = 0;
    for (int k = 0; k < n; ++k) m = m * 10 + std::uint64_t(digits[k] - '0');
    if (e < -100000) e = -100000;
    if (e > 100000) e = 100000;
    out = decimalToFloat(m, int(e), negative);
    return true;
  }
  char buf[kKeptDigits + 40];
  int k = 0;
  for (int j = 0; j < n; ++j) buf[k++] = digits[j];
  if (e < -100000) e = -100000;
  if (e > 100000) e = 100000;
  std::snprintf(buf + k, sizeof buf - std::size_t(k), "e%ld", e);
  float f = std::strtof(buf, nullptr);
  out = negative ? -f : f;
  return true;
}

}  // namespace records
