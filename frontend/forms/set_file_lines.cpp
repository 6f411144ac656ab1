/*
 * Loads a set file into memory as a vector of records and hands it out piece by piece through a
 * cursor. The cursor keeps a line and a column: field moves the column, while skipLine, and
 * readLine through it, goes to the start of the next line. The cursor throws layout faults with a
 * line number, whereas ReadSetFileLines returns its refusals as text.
 */
#include "frontend/forms/set_file_lines.h"

#include <algorithm>

#include "records/records.h"

namespace frontend {

std::string ReadSetFileLines(const std::string& fileName, int maxRecords, std::vector<std::string>& lines) {
  records::RecordReader in;
  if (!in.open(fileName)) {
    if (in.notRegular()) return fileName + " is not a regular file.";
    return "Cannot read " + fileName + ": " + in.openFailure();
  }
  // A file that cannot be opened leaves lines untouched; a refusal after this point can leave the
  // records read so far in it.
  lines.clear();
  std::size_t characters = 0;
  try {
    std::string line;
    while (in.readLine(line)) {
      characters += line.size() + 1;
      // Tested before the push, so a file of exactly maxRecords records passes and the next record
      // is the one refused.
      if (static_cast<int>(lines.size()) == maxRecords)
        return "Cannot read " + fileName + ": it has more than " + std::to_string(maxRecords) +
               " records, more than any set file has";
      if (characters > kMaxSetFileCharacters)
        return "Cannot read " + fileName + ": it holds more than " + std::to_string(kMaxSetFileCharacters) +
               " characters, more than any set file holds";
      lines.push_back(line);
    }
  } catch (const records::RecordError& error) {
    return "Cannot read " + std::string(error.what());
  }
  return {};
}

void SetFileCursor::require(const std::string& record) const {
  if (line_ >= static_cast<int>(lines_.size())) fail("the file ends before the " + record);
}

std::string SetFileCursor::field(int width) {
  if (line_ >= static_cast<int>(lines_.size())) return {};
  const std::string& line = lines_[line_];
  if (column_ >= line.size()) return {};
  std::string f = line.substr(column_, width);
  // Advances by what was taken, not by width, so column_ never passes the end of the line.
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

std::string SetFileCursor::formatText(const std::string& record, int records) {
  // Taken before the loop, because each formatRecord moves the cursor on and the fault must name
  // the first record.
  const int first = lineNumber();
  std::string text;
  for (int r = 0; r < records; ++r) text += formatRecord(record);
  // For a text of blanks only, npos + 1 wraps to 0 and everything is erased, so a blank text comes
  // back empty and is no fault.
  text.erase(text.find_last_not_of(' ') + 1);
  if (!text.empty() && text[text.find_first_not_of(' ')] != '(') {
    std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    throw SetFileFault(first, "the " + record + " holds \"" + shown +
                                  "\", which is not a format text: a format begins with \"(\"");
  }
  return text;
}

bool RecordsLeftOver(const std::vector<std::string>& lines, int used) {
  for (std::size_t i = std::max(used, 0); i < lines.size(); ++i)
    if (lines[i].find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

bool FieldNumber(const std::string& field, int& value) {
  std::string digits;
  // Blanks are dropped wherever they stand: "1 2" reads as 12 and "- 5" as -5.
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
    // Tested after each digit, so v cannot overflow on a long field; value stays unchanged when
    // the field is refused.
    if (v > 99999) return false;
  }
  value = static_cast<int>(negative ? -v : v);
  return true;
}

}  // namespace frontend
