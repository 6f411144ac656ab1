// A text as other systems write it: with a UTF-8 byte order mark in front, or
// with lone CR line ends. Both the engines and the front ends must read such
// files as the plain text.
#pragma once

#include <string>

namespace engine::testing {

// The text with a UTF-8 byte order mark in front.
inline std::string withByteOrderMark(const std::string& text) { return "\xEF\xBB\xBF" + text; }

// The text with every LF or CR LF line end turned into a lone CR.
inline std::string withLoneCrs(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\n' ? '\r' : text[i];
  }
  return out;
}

}  // namespace engine::testing
