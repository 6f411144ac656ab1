// Runs the kestav program in a fresh temporary directory holding the files a test
// writes there, and reads back what it wrote.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace kestav_test {

namespace fs = std::filesystem;

// A scratch working directory, removed when the test ends.
class EngineDir {
 public:
  EngineDir() {
    std::string pattern = (fs::temp_directory_path() / "kestav-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
  }
  ~EngineDir() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  EngineDir(const EngineDir&) = delete;
  EngineDir& operator=(const EngineDir&) = delete;

  const fs::path& path() const { return dir_; }
  fs::path operator/(const std::string& name) const { return dir_ / name; }

  // Writes a file byte for byte.
  void write(const std::string& name, const std::string& content) const {
    std::ofstream f(dir_ / name, std::ios::binary);
    f << content;
  }
  // Writes lines, each ended by LF.
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    write(name, s);
  }
  // Copies a file of kestav/tests/fixtures in under the given name.
  void copyFixture(const std::string& fixture, const std::string& name) const {
    fs::copy_file(fs::path(KESTAV_FIXTURES) / fixture, dir_ / name,
                  fs::copy_options::overwrite_existing);
  }

  bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
  std::string read(const std::string& name) const {
    std::ifstream f(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The lines of a file written by the engine, without their CR LF.
  std::vector<std::string> lines(const std::string& name) const { return splitLines(read(name)); }

  static std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      start = end + 1;
    }
    return out;
  }

  struct Result {
    int status = -1;      // exit status
    std::string console;  // standard output
    std::string errors;   // standard error
    std::vector<std::string> consoleLines() const { return splitLines(console); }
  };

  // Runs kestav with this directory as its working directory; no arguments.
  Result run() const {
    fs::path outPath = dir_ / ".console", errPath = dir_ / ".errors";
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(o, 1);
      ::dup2(e, 2);
      ::execl(KESTAV_BINARY, KESTAV_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = read(".console");
    r.errors = read(".errors");
    fs::remove(outPath);
    fs::remove(errPath);
    return r;
  }

 private:
  fs::path dir_;
};

// One run of a set file given as lines, with a data file, under a pointer file
// that also names both result files (extra lines are never read).
struct SetFileRun {
  EngineDir dir;
  EngineDir::Result result;
  std::vector<std::string> report;  // the output file's lines

  explicit SetFileRun(const std::vector<std::string>& set, const std::string& data = "") {
    dir.writeLines("s.set", set);
    dir.write("d.dat", data);
    dir.write("QJ.IST", "s.set\nd.dat\nr.out\ncon.txt\nind.txt\n");
    result = dir.run();
    report = dir.lines("r.out");
  }
  // The report from line `first` (0-based) on.
  std::vector<std::string> from(std::size_t first) const {
    if (first > report.size()) first = report.size();
    return {report.begin() + long(first), report.end()};
  }
};

// The fatal lines that end every stopped run.
inline std::vector<std::string> fatalLines() {
  return {"", "      FATAL ERROR ENCOUNTERED", "      PROCESSING DISCONTINUED"};
}

// The banner at the top of every report.
inline std::vector<std::string> bannerLines() {
  return {"",
          "",
          "",
          "          PROGRAM KESTAV         VERSION V.2 7/95",
          "",
          "            PROGRAM DESIGNED FOR SOCIAL RELATIONS ANALYSIS",
          "            OF ROUND ROBIN DESIGNS"};
}

// The title as the report writes it: an empty line, 7 blanks and 80 characters,
// an empty line.
inline std::vector<std::string> titleLines(const std::string& title) {
  std::string t = title;
  t.resize(80, ' ');
  return {"", "       " + t, ""};
}

// Concatenates line lists.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace kestav_test
