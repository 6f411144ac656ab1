// Splitting of file names and paths, and the check of a name that a line of a
// file must carry. Positions are 1-based; the directory separator is "/".
#pragma once

#include <string>

namespace frontend {

// True and the position of the last directory separator; false and 0 without one.
bool LastBackslashPos(const std::string& text, int& position);
// True and the position of the last "."; false and 0 without one.
bool LastDotPos(const std::string& text, int& position);
// Base and extension of a file name, split at its last dot.
void SplitFileName(const std::string& name, std::string& base, std::string& extension);
// Directory (without its final separator) and file of a path.
void SplitDirectory(const std::string& path, std::string& directory, std::string& file);
// Directory, base and extension of a path; true when the base is not empty.
bool SplitPath(const std::string& path, std::string& directory, std::string& base, std::string& extension);
// True when a name holds a control character, which a line of a file cannot carry.
bool HasControlCharacter(const std::string& text);

}  // namespace frontend
