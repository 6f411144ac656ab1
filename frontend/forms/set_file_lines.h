// Reading a set file the way the front ends read it back: the file's records,
// taken as the engines take an input file, and a cursor that takes fields of a
// given width from the current line, whole lines, and format records. A fault is
// a SetFileFault naming the line; the readers turn it into the message shown.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace frontend {

struct SetFileFault : std::runtime_error {
  SetFileFault(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;  // 1-based line of the file
};

// The most characters a set file may hold; no study comes near it.
constexpr std::size_t kMaxSetFileCharacters = std::size_t(16) << 20;

// The records of a set file without their line ends, read as the engines read
// an input file: a regular file only, opened without waiting on it; a record
// ends at LF, CR LF or a lone CR; a UTF-8 byte order mark at its start is
// skipped. A file of more than maxRecords records or kMaxSetFileCharacters
// characters is refused without being read further. "" when read, else the
// message that says why not.
std::string ReadSetFileLines(const std::string& fileName, int maxRecords, std::vector<std::string>& lines);

class SetFileCursor {
 public:
  explicit SetFileCursor(const std::vector<std::string>& lines) : lines_(lines) {}

  // The 1-based number of the current line.
  int lineNumber() const { return line_ + 1; }
  // The current line must exist: the file ends before the named record otherwise.
  void require(const std::string& record) const;
  // Up to width characters of the current line; empty at the end of the line.
  std::string field(int width);
  // True when the current line has no characters left.
  bool lineEnded() const;
  // Moves past the end of the current line.
  void skipLine();
  // The rest of the current line, then moves past its end.
  std::string readLine(const std::string& record);
  // A format record as the engine takes it: the first 80 columns of its line.
  std::string formatRecord(const std::string& record);
  // A format text of the given number of format records, without its trailing
  // blanks, which are no part of it (the writer pads short records with them).
  // A text that does not begin with "(" is a fault: the file is not laid out as
  // its problem record says.
  std::string formatText(const std::string& record, int records);
  // A fault on the current line.
  [[noreturn]] void fail(const std::string& what) const { throw SetFileFault(lineNumber(), what); }

 private:
  const std::vector<std::string>& lines_;
  int line_ = 0;
  std::size_t column_ = 0;
};

// True when a line after the first used lines holds more than blanks.
bool RecordsLeftOver(const std::vector<std::string>& lines, int used);

// True when parse reads the lines whole: without a fault, and with no record
// left over after the ones it used.
template <typename Parsed>
bool ReadsWhole(const std::vector<std::string>& lines, Parsed (*parse)(const std::vector<std::string>&)) {
  try {
    return !RecordsLeftOver(lines, parse(lines).recordsUsed);
  } catch (const std::exception&) {
    return false;
  }
}

// A numeric field as the engines read it: blanks are ignored, a blank field is
// 0, a sign may lead. False when it holds anything else.
bool FieldNumber(const std::string& field, int& value);

}  // namespace frontend
