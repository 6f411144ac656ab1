// Output editing as it was written first: every value expanded to its exact decimal
// through a 130-digit printf, then rounded. Slow, but plainly right; the differential
// test holds the facility's output editing against it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace records::reference {



// A decimal value 0.d1 d2 ... dn x 10^exp10; n = 0 is zero.
struct Decimal {
  char digits[160];
  int n = 0;
  int exp10 = 0;
  bool negative = false;

  char at(int i) const { return i >= 0 && i < n ? digits[i] : '0'; }
};

// Every float has an exact decimal expansion of at most 113 significant digits.
inline Decimal exactDecimal(float v) {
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
inline void roundTo(Decimal& x, int keep) {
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

inline void stars(int w, std::string& out) { out.assign(std::size_t(w), '*'); }

// Right-justifies body (with an optional leading zero) in w, or w asterisks.
inline void justify(const std::string& body, bool negative, bool optionalZero, int w, std::string& out) {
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


inline void editFixed(float v, int w, int d, int scale, std::string& out) {
  if (!std::isfinite(v)) return stars(w == 0 ? 1 : w, out);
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

inline bool editExponent(float v, int w, int d, int e, int scale, char letter, std::string& out) {
  if (scale <= -d || scale >= d + 2) return false;
  if (!std::isfinite(v)) {
    stars(w, out);
    return true;
  }
  Decimal x = exactDecimal(v);
  int significant = scale <= 0 ? d + scale : d + 1;
  roundTo(x, significant);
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

inline bool editGeneral(float v, int w, int d, int e, int scale, std::string& out) {
  if (!std::isfinite(v)) {
    stars(w, out);
    return true;
  }
  int blanks = e == 0 ? 4 : e + 2;
  Decimal x = exactDecimal(v);
  int s = 1;  // a zero is written as if it were of the order of one
  if (x.n > 0) {
    roundTo(x, d);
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

}  // namespace records::reference
