/*
 * Walks the text and decides at each position whether to copy or escape. printable copies ASCII
 * from 0x20 to 0x7E itself and asks utf8Length about bytes from 0x80 up; a length of zero escapes
 * that one byte, and the walk resumes at the next. shortened cuts before it calls printable, so
 * its limit counts source bytes, not characters shown.
 */
#include "records/printable.h"

namespace records {

namespace {

// The length of the well-formed UTF-8 character at s[i] that is printable, or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t n = 0;
  unsigned long cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    cp = lead & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3Fu);
  }
  const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below the least value for three bytes, and ED A0 80 to the surrogate
  // 0xD800; both are refused.
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  if (cp < 0xA0) return 0;  // the C1 control characters
  return n;
}

}  // namespace

std::string printable(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      shown += char(c);
      ++i;
    } else if (std::size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
      shown.append(text.substr(i, n));
      i += n;
    } else {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0x0F];
      ++i;
    }
  }
  return shown;
}

std::string shortened(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return printable(text);
  // A cut inside a UTF-8 character leaves its first bytes incomplete, and they come out as \xNN.
  return printable(text.substr(0, limit)) + "...";
}

}  // namespace records
