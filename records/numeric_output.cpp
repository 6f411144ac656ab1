// Output editing of numbers. Every value is rounded once, to nearest with ties to
// even, from its exact binary value: std::to_chars with a precision does that
// directly; the exact decimal expansion serves the rare forms it cannot give.
#include "records/numeric_output.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace records {

namespace {

// A decimal value 0.d1 d2 ... dn x 10^exp10; n = 0 is zero.
struct Decimal {
  char digits[160];
  int n = 0;
  int exp10 = 0;
  bool negative = false;

  char at(int i) const { return i >= 0 && i < n ? digits[i] : '0'; }
};

// Every float has an exact decimal expansion of at most 113 significant digits.
Decimal exactDecimal(float v) {
  Decimal x;
  x.negative = std::signbit(v);
  if (v == 0) return x;
  char buf[200];
  std::snprintf(buf, sizeof buf, "%.130e", double(std::fabs(v)));
  // buf: d.ddd...e+XX
  const char* p = buf;
  x.digits[x.n++] = *p++;
  ++p;  // '.'
  while (*p != 'e') x.digits[x.n++] = *p++;
  x.exp10 = std::atoi(p + 1) + 1;
  while (x.n > 0 && x.digits[x.n - 1] == '0') --x.n;
  return x;
}

// Keeps `keep` significant digits, rounding to nearest with ties to even.
void roundTo(Decimal& x, int keep) {
  if (x.n <= keep) return;
  if (keep < 0) {
    x.n = 0;
    return;
  }
  char first = x.digits[keep];
  bool rest = false;
  for (int i = keep + 1; i < x.n; ++i) rest = rest || x.digits[i] != '0';
  bool up = first > '5' || (first == '5' && (rest || (keep > 0 && (x.digits[keep - 1] - '0') % 2 == 1)));
  x.n = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && x.digits[i] == '9') --i;
    if (i < 0) {
      x.digits[0] = '1';
      x.n = 1;
      x.exp10 += 1;
    } else {
      x.digits[i] += 1;
      x.n = i + 1;
    }
  }
  while (x.n > 0 && x.digits[x.n - 1] == '0') --x.n;
}

// Precisions up to this go through std::to_chars; longer ones (which no report asks
// for) through the exact expansion.
constexpr int kDirectDigits = 60;

// exactDecimal(v) rounded to `keep` significant digits, 1 <= keep <= kDirectDigits.
Decimal roundedDecimal(float v, int keep) {
  Decimal x;
  x.negative = std::signbit(v);
  if (v == 0) return x;
  char buf[kDirectDigits + 16];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(double(v)), std::chars_format::scientific,
                         keep - 1);
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') x.digits[x.n++] = *p;
  int exponent = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exponent);
  x.exp10 = exponent + 1;
  while (x.n > 0 && x.digits[x.n - 1] == '0') --x.n;
  return x;
}

// |v| x 10^d rounded to an integer, to nearest with ties to even, computed exactly
// from the binary value m x 2^e in 64 bits; false where it may not fit (d > 9, or
// |v| of 2^33 and more), for the general path to take.
bool scaledInteger(float v, int d, std::uint64_t& n) {
  static constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};
  if (d < 0 || d > 9) return false;
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  int biased = int((bits >> 23) & 0xFF);
  std::uint64_t mantissa = bits & 0x7FFFFF;
  int e = -149;  // subnormal or zero
  if (biased != 0) {
    mantissa |= 0x800000;
    e = biased - 150;
  }
  std::uint64_t scaled = mantissa * kPowers[d];  // below 2^54
  if (e >= 0) {
    if (e > 9) return false;
    n = scaled << e;
    return true;
  }
  int k = -e;
  if (k >= 55) {  // scaled is below half of 2^k
    n = 0;
    return true;
  }
  std::uint64_t q = scaled >> k;
  std::uint64_t rest = scaled & ((std::uint64_t(1) << k) - 1);
  std::uint64_t half = std::uint64_t(1) << (k - 1);
  if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  n = q;
  return true;
}

void stars(int w, std::string& out) { out.assign(std::size_t(w), '*'); }

// Right-justifies body (with an optional leading zero) in w, or w asterisks.
void justify(std::string_view body, bool negative, bool optionalZero, int w, std::string& out) {
  std::size_t need = body.size() + (negative ? 1 : 0);
  // The optional zero is written where it fits, but not in a field of minimal width.
  bool zero = optionalZero && w > 0 && need + 1 <= std::size_t(w);
  if (zero) ++need;
  if (w == 0) w = int(need);
  if (need > std::size_t(w)) return stars(w, out);
  out.assign(std::size_t(w) - need, ' ');
  if (negative) out += '-';
  if (zero) out += '0';
  out += body;
}

}  // namespace

void editInteger(std::int32_t v, int w, int m, std::string& out) {
  long long a = v < 0 ? -(long long)v : v;
  char buf[32];
  std::string body;
  if (!(m == 0 && a == 0)) {
    std::snprintf(buf, sizeof buf, "%lld", a);
    body = buf;
  }
  if (m > 0 && int(body.size()) < m) body.insert(0, std::size_t(m) - body.size(), '0');
  if (w == 0 && body.empty() && v >= 0) {
    out.clear();  // I0.0 of zero: no characters
    return;
  }
  justify(body, v < 0, false, w, out);
}

void editFixed(float v, int w, int d, int scale, std::string& out) {
  if (!std::isfinite(v)) return stars(w == 0 ? 1 : w, out);
  std::uint64_t scaled = 0;
  if (scale == 0 && scaledInteger(v, d, scaled)) {
    // The digits of the scaled integer, at least d + 1 of them; the last d are the
    // decimals. The field is then built in place: blanks, sign, optional zero, body.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[24];
    int n = 0;
    for (; scaled >= 100; scaled /= 100, n += 2)
      std::memcpy(digits + sizeof digits - 2 - n, kPairs + 2 * (scaled % 100), 2);
    do {
      digits[sizeof digits - 1 - n++] = char('0' + int(scaled % 10));
      scaled /= 10;
    } while (scaled != 0);
    for (; n < d + 1; ++n) digits[sizeof digits - 1 - n] = '0';
    const char* first = digits + sizeof digits - n;
    int integerDigits = n - d;
    bool intZero = integerDigits == 1 && first[0] == '0';
    bool negative = std::signbit(v);
    int kept = intZero && d > 0 ? 0 : integerDigits;
    int need = kept + 1 + d + (negative ? 1 : 0);
    bool zero = intZero && d > 0 && w > 0 && need + 1 <= w;
    if (zero) ++need;
    if (w == 0) w = need;
    if (need > w) return stars(w, out);
    out.resize(std::size_t(w));
    char* p = out.data();
    std::memset(p, ' ', std::size_t(w - need));
    p += w - need;
    if (negative) *p++ = '-';
    if (zero) *p++ = '0';
    std::memcpy(p, first + (integerDigits - kept), std::size_t(kept));
    p += kept;
    *p++ = '.';
    std::memcpy(p, first + integerDigits, std::size_t(d));
    return;
  }
  if (scale == 0 && d <= kDirectDigits) {
    // |v| with d decimals: an integer part ("0" when there is none), '.', d digits.
    char buf[64 + kDirectDigits];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(double(v)), std::chars_format::fixed, d);
    std::string_view digits(buf, std::size_t(r.ptr - buf));
    std::string_view integer = digits.substr(0, d > 0 ? digits.size() - std::size_t(d) - 1 : digits.size());
    bool intZero = integer == "0";
    std::string body;
    if (!intZero || d == 0) body = integer;
    body += '.';
    if (d > 0) body += digits.substr(integer.size() + 1);
    justify(body, std::signbit(v), intZero && d > 0, w, out);
    return;
  }
  Decimal x = exactDecimal(v);
  if (x.n > 0) x.exp10 += scale;
  roundTo(x, x.exp10 + d);
  std::string body;
  if (x.n > 0) {
    for (int i = 0; i < x.exp10; ++i) body += x.at(i);
  }
  bool intZero = body.empty();
  body += '.';
  for (int j = 0; j < d; ++j) body += x.n > 0 ? x.at(x.exp10 + j) : '0';
  // The zero before the point is optional unless the field would hold no digit.
  if (intZero && d == 0) body.insert(0, 1, '0');
  justify(body, x.negative, intZero && d > 0, w, out);
}

bool editExponent(float v, int w, int d, int e, int scale, char letter, std::string& out) {
  if (scale <= -d || scale >= d + 2) return false;
  if (!std::isfinite(v)) {
    stars(w, out);
    return true;
  }
  int significant = scale <= 0 ? d + scale : d + 1;  // at least 1: -d < scale
  Decimal x;
  if (significant <= kDirectDigits) {
    x = roundedDecimal(v, significant);
  } else {
    x = exactDecimal(v);
    roundTo(x, significant);
  }
  int exponent = x.n > 0 ? x.exp10 - scale : 0;
  std::string body;
  bool optionalZero = false;
  if (scale <= 0) {
    optionalZero = true;
    body += '.';
    for (int i = 0; i < -scale; ++i) body += '0';
    for (int i = 0; i < significant; ++i) body += x.at(i);
  } else {
    for (int i = 0; i < scale; ++i) body += x.at(i);
    body += '.';
    for (int i = scale; i < significant; ++i) body += x.at(i);
  }
  int a = std::abs(exponent);
  char sign = exponent < 0 ? '-' : '+';
  char buf[32];
  if (e == 0) {
    if (a <= 99) {
      std::snprintf(buf, sizeof buf, "%c%c%02d", letter, sign, a);
    } else if (a <= 999) {
      std::snprintf(buf, sizeof buf, "%c%03d", sign, a);
    } else {
      stars(w, out);
      return true;
    }
  } else {
    std::snprintf(buf, sizeof buf, "%c%c%0*d", letter, sign, e, a);
    if (int(std::strlen(buf)) > e + 2) {
      stars(w, out);
      return true;
    }
  }
  body += buf;
  justify(body, x.negative, optionalZero, w, out);
  return true;
}

bool editGeneral(float v, int w, int d, int e, int scale, std::string& out) {
  if (!std::isfinite(v)) {
    stars(w, out);
    return true;
  }
  int blanks = e == 0 ? 4 : e + 2;
  int s = 1;  // a zero is written as if it were of the order of one
  if (v != 0) {
    Decimal x;
    if (d >= 1 && d <= kDirectDigits) {
      x = roundedDecimal(v, d);
    } else {
      x = exactDecimal(v);
      roundTo(x, d);
    }
    s = x.n > 0 ? x.exp10 : 1;
  }
  if (s >= 0 && s <= d && d > 0) {
    // F editing; the scale factor has no effect here
    if (w - blanks <= 0) {
      stars(w, out);
      return true;
    }
    editFixed(v, w - blanks, d - s, 0, out);
    if (out.find('*') != std::string::npos) {
      stars(w, out);
      return true;
    }
    out.append(std::size_t(blanks), ' ');
    return true;
  }
  return editExponent(v, w, d, e, scale, 'E', out);
}

}  // namespace records
