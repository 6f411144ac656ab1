#include "frontend/forms/path_helpers.h"

namespace frontend {

namespace {
// For "dir/a.cfg" and '/' the position is 4: three characters precede the separator, and the rest
// starts at index 4.
bool lastPos(const std::string& text, char c, int& position) {
  auto p = text.rfind(c);
  position = p == std::string::npos ? 0 : static_cast<int>(p) + 1;
  return position > 0;
}
}  // namespace

bool LastBackslashPos(const std::string& text, int& position) { return lastPos(text, '/', position); }

bool LastDotPos(const std::string& text, int& position) { return lastPos(text, '.', position); }

void SplitFileName(const std::string& name, std::string& base, std::string& extension) {
  // The outputs are cleared before name is read, so neither may be the same string as name.
  base.clear();
  extension.clear();
  int dot = 0;
  if (LastDotPos(name, dot)) {
    base = name.substr(0, dot - 1);
    extension = name.substr(dot);
  } else {
    base = name;
  }
}

void SplitDirectory(const std::string& path, std::string& directory, std::string& file) {
  directory.clear();
  file.clear();
  int slash = 0;
  if (LastBackslashPos(path, slash)) {
    directory = path.substr(0, slash - 1);
    file = path.substr(slash);
  } else {
    file = path;
  }
}

bool SplitPath(const std::string& path, std::string& directory, std::string& base, std::string& extension) {
  std::string file;
  SplitDirectory(path, directory, file);
  SplitFileName(file, base, extension);
  return !base.empty();
}

bool HasControlCharacter(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace frontend
