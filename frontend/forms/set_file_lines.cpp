/*
 * Loads a set file into memory as lines and hands them out piece by piece. ReadSetFileLines fills
 * the vector, SetFileCursor walks it by line and column, and FieldNumber turns a field taken from
 * it into a number. The cursor refers to the vector instead of copying it, so the vector must
 * outlive the cursor and stay unchanged while it is in use.
 */
#include "frontend/forms/set_file_lines.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace winkestav {

bool ReadSetFileLines(const std::string& fileName, std::vector<std::string>& lines, std::string& reason) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    reason = std::strerror(errno);
    return false;
  }
  lines.clear();
  std::string all = text.str();
  std::size_t start = 0;
  // A final line end adds no empty line, but blank lines inside the file are kept: "a\n\nb\n"
  // gives "a", "" and "b".
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    std::string line = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

void SetFileCursor::require(const std::string& record) const {
  if (line_ >= static_cast<int>(lines_.size())) fail("the file ends before the " + record);
}

std::string SetFileCursor::field(int width) {
  if (line_ >= static_cast<int>(lines_.size())) return {};
  const std::string& line = lines_[line_];
  if (column_ >= line.size()) return {};
  std::string f = line.substr(column_, width);
  // Advances by what was taken, not by width, so a short last field leaves the column exactly at
  // the line's end.
  column_ += f.size();
  return f;
}

bool SetFileCursor::lineEnded() const {
  return line_ >= static_cast<int>(lines_.size()) || column_ >= lines_[line_].size();
}

void SetFileCursor::skipLine() {
  ++line_;
  column_ = 0;
}

std::string SetFileCursor::readLine(const std::string& record) {
  require(record);
  std::string rest = lines_[line_].substr(std::min(column_, lines_[line_].size()));
  skipLine();
  return rest;
}

std::string SetFileCursor::formatRecord(const std::string& record) {
  std::string line = readLine(record);
  return line.substr(0, 80);
}

bool FieldNumber(const std::string& field, int& value) {
  std::string digits;
  // Blanks inside the field go too, so "1 2" reads as 12.
  for (char c : field)
    if (c != ' ') digits += c;
  bool negative = false;
  std::size_t i = 0;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    i = 1;
    if (digits.size() == 1) return false;
  }
  long v = 0;
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    v = v * 10 + (digits[i] - '0');
    // Stopping at the sixth significant digit also keeps v from overflowing; value is left
    // untouched on failure.
    if (v > 99999) return false;
  }
  value = static_cast<int>(negative ? -v : v);
  return true;
}

}  // namespace winkestav
