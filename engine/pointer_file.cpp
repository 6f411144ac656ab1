#include "engine/pointer_file.h"

#include <algorithm>
#include <cctype>

#include "engine/report_tables.h"

namespace numeric {

// Opens the pointer file under its own name or its lower-case name.
bool PointerFile::open(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const std::string& candidate : {name, lower}) {
    in_.open(candidate, std::ios::in | std::ios::binary);
    if (in_.is_open()) {
      path_ = candidate;
      line_ = 0;
      return true;
    }
    in_.clear();
  }
  return false;
}

// Reads one line whole; a name is never cut at any column.
PointerFile::Line PointerFile::next(std::string& name) {
  name.clear();
  if (!in_.is_open() || !std::getline(in_, name)) {
    if (name.empty()) return Line::End;  // a last line without its line end still counts
  }
  ++line_;
  std::size_t end = name.find_last_not_of(" \r");
  name.erase(end == std::string::npos ? 0 : end + 1);
  return name.empty() ? Line::Empty : Line::Name;
}

// Reads a name the run cannot do without; every failure is fatal.
std::string readFileName(PointerFile& file, const std::string& fileName, RecordWriter& console,
                         const PointerFileTexts& texts) {
  if (!file.isOpen()) {
    console.write("(/,10X,'FILE NOT FOUND: ',A)", fileName);
    FINI(console);
  }
  std::string name;
  switch (file.next(name)) {
    case PointerFile::Line::Name:
      return name;
    case PointerFile::Line::Empty:
      console.write("(/,10X,'LINE',I2,' OF ',A,' IS EMPTY; A FILE NAME IS EXPECTED')",
                    std::int32_t(file.lineNumber()), file.path());
      FINI(console);
    case PointerFile::Line::End:
      break;
  }
  console.write(texts.shortFile);
  FINI(console);
}

std::string shownName(const std::string& name) {
  return name.size() >= 80 ? name : name + std::string(80 - name.size(), ' ');
}

}  // namespace numeric
