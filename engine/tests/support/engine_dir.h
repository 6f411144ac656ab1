// A scratch working directory for one engine run in a test: the files the test
// writes there, the engine started in it with no arguments and no shell, and what
// it wrote read back. Both engines' test suites run their programs through it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing {

namespace fs = std::filesystem;

// A file's bytes; empty when it cannot be read.
inline std::string readFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Writes a file byte for byte.
inline void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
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

// A fresh, empty directory of its own in the temporary directory.
inline fs::path freshDirectory(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern;
}

// What one run of a program left on its streams.
struct ProgramRun {
  int status = -1;      // exit status; -1 when it did not exit normally
  std::string console;  // standard output
  std::string errors;   // standard error
  std::vector<std::string> consoleLines() const { return splitLines(console); }
};

// Where a run's standard output goes: to a file the test reads back, or into a pipe
// whose reader has already gone (a console that is closed, as `engine | true` leaves it).
enum class Console { Captured, ReaderGone };

// The working directory of one engine run, removed with everything in it when the
// object goes. The captured console and error streams are kept beside it, so the
// engine never sees them among its files.
class EngineDir {
 public:
  explicit EngineDir(const std::string& prefix) : top_(freshDirectory(prefix)), dir_(top_ / "work") {
    fs::create_directory(dir_);
  }
  ~EngineDir() {
    std::error_code ec;
    fs::remove_all(top_, ec);
  }
  EngineDir(const EngineDir&) = delete;
  EngineDir& operator=(const EngineDir&) = delete;

  const fs::path& path() const { return dir_; }
  fs::path operator/(const std::string& name) const { return dir_ / name; }

  void write(const std::string& name, const std::string& content) const {
    writeFile(dir_ / name, content);
  }
  // Writes lines, each ended by LF.
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    write(name, s);
  }
  // Copies a file in under the given name.
  void copyIn(const fs::path& from, const std::string& name) const {
    fs::copy_file(from, dir_ / name, fs::copy_options::overwrite_existing);
  }

  bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
  std::string read(const std::string& name) const { return readFile(dir_ / name); }
  // The lines of a file, without their line ends.
  std::vector<std::string> lines(const std::string& name) const { return splitLines(read(name)); }

  static std::vector<std::string> splitLines(const std::string& text) {
    return engine::testing::splitLines(text);
  }

  // Runs `program` with this directory as its working directory and no arguments,
  // with SIGPIPE in its default disposition, as a shell starts it; with a time-out, a
  // run that has not ended by then is killed. A run killed by a signal has status -1.
  ProgramRun run(const char* program, unsigned timeoutSeconds = 0,
                 Console console = Console::Captured) const {
    fs::path outPath = top_ / "console", errPath = top_ / "errors";
    int gone[2] = {-1, -1};
    if (console == Console::ReaderGone) {
      if (::pipe(gone) != 0) std::abort();
      ::close(gone[0]);
    }
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      int o = console == Console::ReaderGone ? gone[1]
                                             : ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (o < 0 || e < 0) ::_exit(127);
      ::dup2(o, 1);
      ::dup2(e, 2);
      ::signal(SIGPIPE, SIG_DFL);
      if (timeoutSeconds > 0) ::alarm(timeoutSeconds);
      ::execl(program, program, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (gone[1] >= 0) ::close(gone[1]);
    int raw = 0;
    if (pid > 0) ::waitpid(pid, &raw, 0);
    ProgramRun r;
    r.status = pid > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = readFile(outPath);
    r.errors = readFile(errPath);
    fs::remove(outPath);
    fs::remove(errPath);
    return r;
  }

 private:
  fs::path top_;
  fs::path dir_;
};

}  // namespace engine::testing
