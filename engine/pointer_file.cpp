/*
 * Turns the pointer file into a sequence of file names and ends the run when a needed name is
 * missing. PointerFile opens the file, counts lines and sorts each one into a name, an empty line
 * or the end; readFileName turns the last two, and a failed open, into console messages followed
 * by FINI. It relies on the open having been tried first, because it reads the outcome from isOpen
 * and failure.
 */
#include "engine/pointer_file.h"

#include <algorithm>
#include <cctype>

#include "engine/report_tables.h"

namespace engine {

// Opens the pointer file under its own name or, when that is missing, its
// lower-case name.
bool PointerFile::open(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  line_ = 0;
  failure_.clear();
  // Only a missing file leads on to the lower-case name; one that exists but cannot be opened ends
  // the search with its reason.
  for (const std::string& candidate : {name, lower}) {
    if (in_.open(candidate)) return true;
    if (!in_.notFound()) {
      failure_ = in_.openFailure();
      return false;
    }
  }
  // Here failure_ is still empty, which readFileName reports as not found.
  return false;
}

// Reads one line whole; a name is never cut at any column.
PointerFile::Line PointerFile::next(std::string& name) {
  name.clear();
  if (!in_.isOpen() || !in_.readLine(name)) return Line::End;
  ++line_;
  // Checked before trimming, so trailing blanks count towards the limit.
  if (name.size() > kMaxPointerLine)
    throw records::RecordError(messageName(path()) + ", line " + std::to_string(line_) +
                               ": longer than " + std::to_string(kMaxPointerLine) +
                               " characters, which no file name can be");
  std::size_t end = name.find_last_not_of(' ');
  // A line of blanks only gives npos and is erased from 0, so it becomes Empty.
  name.erase(end == std::string::npos ? 0 : end + 1);
  return name.empty() ? Line::Empty : Line::Name;
}

// Reads a name the run cannot do without; every failure is fatal.
std::string readFileName(PointerFile& file, const std::string& fileName, records::RecordWriter& console,
                         const PointerFileTexts& texts) {
  if (!file.isOpen()) {
    if (file.failure().empty())
      console.write("(/,10X,'FILE NOT FOUND: ',A)", fileName);
    else
      console.write("(/,10X,'FILE CANNOT BE READ: ',A,' (',A,')')", messageName(file.path()),
                    file.failure());
    FINI(console);
  }
  std::string name;
  switch (file.next(name)) {
    case PointerFile::Line::Name:
      return name;
    case PointerFile::Line::Empty:
      console.write("(/,10X,'LINE',I2,' OF ',A,' IS EMPTY; A FILE NAME IS EXPECTED')",
                    std::int32_t(file.lineNumber()), messageName(file.path()));
      // FINI throws, so control does not fall into the End case.
      FINI(console);
    case PointerFile::Line::End:
      break;
  }
  console.write(texts.shortFile);
  FINI(console);
}

std::string shownName(const std::string& name) {
  std::string shown = records::printable(name);
  return shown.size() >= 80 ? shown : shown + std::string(80 - shown.size(), ' ');
}

std::string messageName(const std::string& name) {
  return records::shortened(name, records::kShownNameLength);
}

}  // namespace engine
