// Names typed into the edits are taken without their surrounding blanks.
#pragma once

#include <string>

namespace frontend {

// The text without leading and trailing blanks.
inline std::string Trimmed(const std::string& s) {
  auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

}  // namespace frontend
