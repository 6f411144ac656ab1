// Runs the durmel program in a fresh directory holding the given files, and
// reads back what it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace durmel_test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The lines of a text, without their LF or CR LF ends.
inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

inline std::string fixture(const std::string& name) {
  return readFile(fs::path(DURMEL_FIXTURES) / name);
}

// A fresh, empty directory of its own for one test.
inline fs::path freshDirectory() {
  std::string pattern = (fs::temp_directory_path() / "durmel-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

struct EngineRun {
  int status = -1;
  fs::path dir;  // the engine's working directory
  std::vector<std::string> console;
  std::string errors;  // stderr
  std::shared_ptr<void> cleanup;  // removes the directory when the last copy goes

  bool exists(const std::string& name) const { return fs::exists(dir / name); }
  std::string raw(const std::string& name) const { return readFile(dir / name); }
  std::vector<std::string> lines(const std::string& name) const { return splitLines(raw(name)); }
};

// Writes the files into a fresh working directory and runs durmel there, with its
// console and error streams captured beside it.
inline EngineRun runDurmel(const std::map<std::string, std::string>& files) {
  EngineRun run;
  fs::path top = freshDirectory();
  run.cleanup = std::shared_ptr<void>(nullptr, [top](void*) {
    std::error_code ec;
    fs::remove_all(top, ec);
  });
  run.dir = top / "work";
  fs::create_directory(run.dir);
  for (const auto& [name, text] : files) writeFile(run.dir / name, text);
  std::string command = "cd '" + run.dir.string() + "' && '" DURMEL_BINARY "' >'" +
                        (top / "console").string() + "' 2>'" + (top / "stderr").string() + "'";
  int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.console = splitLines(readFile(top / "console"));
  run.errors = readFile(top / "stderr");
  return run;
}

}  // namespace durmel_test
