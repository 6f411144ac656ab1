// Set files for the tests of opening them: the fixture set files of a folder,
// and copies of a file with a UTF-8 byte order mark or with lone CR line ends.
#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace frontend_test {

// The *.set files of the folders and of their sub-folders, in name order.
inline std::vector<std::filesystem::path> SetFilesIn(std::initializer_list<std::filesystem::path> folders) {
  std::vector<std::filesystem::path> files;
  for (const auto& folder : folders)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".set") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string WithByteOrderMark(const std::string& text) { return "\xEF\xBB\xBF" + text; }

// Every line end, LF or CR LF, made a CR alone.
inline std::string WithLoneCRs(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\n' ? '\r' : text[i];
  }
  return out;
}

}  // namespace frontend_test
