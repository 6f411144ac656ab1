// The instruction-pointer file: one file name per line, read in order, in the
// engine's working directory.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "records/records.h"

namespace numeric {

class PointerFile {
 public:
  enum class Line { Name, Empty, End };

  // Opens the file under its name, and failing that under its lower-case name;
  // false when neither exists or can be read. Opened read-only, never created.
  bool open(const std::string& name);
  bool isOpen() const { return in_.is_open(); }
  // The name the file was found under.
  const std::string& path() const { return path_; }
  // Lines read so far.
  int lineNumber() const { return line_; }

  // The next line taken whole, without its line end, CR and trailing blanks.
  Line next(std::string& name);

 private:
  std::ifstream in_;
  std::string path_;
  int line_ = 0;
};

// What an engine writes on the console when the pointer file cannot give a name.
struct PointerFileTexts {
  std::string_view shortFile;  // format of the line for a missing or too-short file
};

// The next file name of the pointer file. A missing file, its end, or an empty
// line writes the engine's message and the fatal lines on the console and stops
// the run (FatalStop).
std::string readFileName(PointerFile& file, const std::string& fileName, RecordWriter& console,
                         const PointerFileTexts& texts);

// A file name as the console lines show it: in an 80-column field, a longer one whole.
std::string shownName(const std::string& name);

}  // namespace numeric
