// Reading a set file the way the front ends read it back: the file's lines
// (LF or CR LF line ends), and a cursor that takes fields of a given width from
// the current line, whole lines, and format records. A fault is a SetFileFault
// naming the line; the readers turn it into the message shown.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace winkestav {

struct SetFileFault : std::runtime_error {
  SetFileFault(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;  // 1-based line of the file
};

// The lines of a file without their line ends; false and the system's reason
// when it cannot be read.
bool ReadSetFileLines(const std::string& fileName, std::vector<std::string>& lines, std::string& reason);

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
  // A fault on the current line.
  [[noreturn]] void fail(const std::string& what) const { throw SetFileFault(lineNumber(), what); }

 private:
  const std::vector<std::string>& lines_;
  int line_ = 0;
  std::size_t column_ = 0;
};

// A numeric field as the engines read it: blanks are ignored, a blank field is
// 0, a sign may lead. False when it holds anything else.
bool FieldNumber(const std::string& field, int& value);

}  // namespace winkestav
