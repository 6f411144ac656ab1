// The instruction-pointer file: one file name per line, read in order, in the
// engine's working directory.
#pragma once

#include <string>
#include <string_view>

#include "records/records.h"

namespace engine {

// The longest line the pointer file may hold: no longer name can name a file.
inline constexpr std::size_t kMaxPointerLine = 4096;

class PointerFile {
 public:
  enum class Line { Name, Empty, End };

  // Opens the file under its name, and when that does not exist under its
  // lower-case name; false when neither can be read. Read-only, never created.
  bool open(const std::string& name);
  bool isOpen() const { return in_.isOpen(); }
  // The name the file was found under (after a failed open, the last name tried).
  const std::string& path() const { return in_.path(); }
  // After a failed open: empty when the file does not exist, else the reason.
  const std::string& failure() const { return failure_; }
  // Lines read so far.
  int lineNumber() const { return line_; }

  // The next line taken whole, without its line end and trailing blanks. A line
  // longer than kMaxPointerLine is a RecordError.
  Line next(std::string& name);

 private:
  records::RecordReader in_;
  std::string failure_;
  int line_ = 0;
};

// What an engine writes on the console when the pointer file cannot give a name.
struct PointerFileTexts {
  std::string_view shortFile;  // format of the line for a missing or too-short file
};

// The next file name of the pointer file. A missing or unreadable file, its end,
// or an empty line writes the engine's message and the fatal lines on the console
// and stops the run (FatalStop).
std::string readFileName(PointerFile& file, const std::string& fileName, records::RecordWriter& console,
                         const PointerFileTexts& texts);

// A file name as the console lines show it: in an 80-column field, a longer one
// whole, bytes that are not printable as \xNN.
std::string shownName(const std::string& name);

// A file name as a message shows it: printable, and cut when very long.
std::string messageName(const std::string& name);

}  // namespace engine
