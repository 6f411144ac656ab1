// Run: the pointer file in the set file's directory, the engine started there
// without a shell, and its output file shown, or what went wrong with the
// engine's console output. The optional lines of the pointer file follow the set
// file on disk, which is what the engine reads.
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "frontend/forms/file_replace.h"
#include "frontend/forms/main_form_base.h"
#include "frontend/forms/path_helpers.h"
#include "frontend/run/engine_runner.h"
#include "frontend/run/fatal_stop.h"

namespace frontend {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kConsoleShown = 3000;
// Enough of a report's end to hold its fatal lines and the fault above them.
constexpr std::size_t kReportTailRead = 8192;


// The set file's second record as it stands on disk; empty when there is none.
std::string problemRecordOnDisk(const std::string& setFile) {
  std::ifstream in(setFile, std::ios::binary);
  std::string line;
  if (!std::getline(in, line) || !std::getline(in, line)) return {};
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A name as the pointer file holds it: relative to the directory when the file
// lies inside it, else the full name.
std::string pointerLine(const fs::path& name, const fs::path& directory) {
  fs::path relative = name.lexically_relative(directory);
  std::string text = relative.string();
  if (relative.empty() || text.rfind("..", 0) == 0 || text.size() >= name.string().size()) return name.string();
  return text;
}

// What identifies one writing of a file.
struct FileStamp {
  bool exists = false;
  struct stat st {};
};

FileStamp stampOf(const std::string& path) {
  FileStamp s;
  s.exists = ::stat(path.c_str(), &s.st) == 0;
  return s;
}

bool writtenSince(const FileStamp& before, const FileStamp& after) {
  if (!after.exists) return false;
  if (!before.exists) return true;
  return before.st.st_ino != after.st.st_ino || before.st.st_size != after.st.st_size ||
         before.st.st_mtim.tv_sec != after.st.st_mtim.tv_sec || before.st.st_mtim.tv_nsec != after.st.st_mtim.tv_nsec;
}

std::string withConsole(const std::string& message, std::string console) {
  while (!console.empty() && (console.back() == '\n' || console.back() == '\r' || console.back() == ' '))
    console.pop_back();
  if (console.empty()) return message + "\n\nIt wrote nothing on its console.";
  if (console.size() > kConsoleShown) console = "...\n" + console.substr(console.size() - kConsoleShown);
  return message + "\n\nIts console output:\n" + console;
}

}  // namespace

std::string MainFormBase::EngineDirectory() const {
  return TxtExeDir.Text().empty() ? DefaultEngineDir : TxtExeDir.Text();
}

void MainFormBase::GenInstrClick() {
  const std::string& engine = texts_.engine;
  // A value typed but not entered counts: the study is saved with it first.
  const std::string untaken = TakeTypedValues();
  if (!untaken.empty()) {
    ShowMessage(static_cast<char>(std::toupper(static_cast<unsigned char>(untaken[0]))) + untaken.substr(1) + "; " +
                engine + " was not run.");
    return;
  }
  if (FileNameIn(TxtSetFile).empty()) {
    ShowMessage("Enter the set file's name on the File Names page before running " + engine + ".");
    return;
  }
  struct Named {
    const ctl::Edit& edit;
    const char* what;
  };
  // A name is checked before anything is saved or written under it.
  auto usable = [&](const Named& n) {
    if (FileNameIn(n.edit).empty()) {
      ShowMessage("Enter the name of the " + std::string(n.what) + " on the File Names page before running " +
                  engine + ".");
      return false;
    }
    if (HasControlCharacter(FileNameIn(n.edit))) {
      ShowMessage("The name of the " + std::string(n.what) + " holds a control character; " + engine +
                  " cannot be run with it.");
      return false;
    }
    return true;
  };
  std::vector<Named> names = {{TxtSetFile, "set file"}, {TxtDataFile, "data file"}, {TxtOutFile, "output file"}};
  for (const Named& n : names)
    if (!usable(n)) return;
  if (Modified) {
    if (application()->dialogs().messageBox(
            "Changes have been made, do you want to save it before running " + engine + "?", "Confirm",
            ctl::Buttons::YesNo, ctl::MessageKind::Question) != ctl::Answer::Yes)
      return;
    if (!SaveSetFile()) return;
    Modified = false;
  }

  bool constructResults = false, individualDifferences = false;
  ResultFilesAsked(problemRecordOnDisk(FileNameIn(TxtSetFile)), constructResults, individualDifferences);
  if (constructResults) names.push_back({TxtCoVar, "construct results (covariances) file"});
  if (individualDifferences) names.push_back({TxtIndDif, "individual differences file"});

  // Every name is taken against the current directory before anything is written.
  std::vector<fs::path> paths;
  for (const Named& n : names) {
    if (!usable(n)) return;
    std::error_code ec;
    const std::string name = FileNameIn(n.edit);
    fs::path full = fs::weakly_canonical(fs::absolute(name, ec), ec);
    if (ec) full = fs::absolute(name);
    paths.push_back(full);
  }

  RunPlan plan;
  plan.setFile = paths[0].string();
  plan.dataFile = paths[1].string();
  plan.outputFile = paths[2].string();
  const fs::path directory = paths[0].parent_path();
  plan.directory = directory.string();
  // The engine looks for the upper-case name first, so an existing one is the one to write.
  std::string upper;
  for (char c : texts_.pointerFile) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::error_code ec;
  plan.pointerFile = (directory / (fs::is_regular_file(directory / upper, ec) ? upper : texts_.pointerFile)).string();

  std::string contents;
  for (const fs::path& p : paths) contents += pointerLine(p, directory) + "\n";
  std::string failure = ReplaceFileContents(plan.pointerFile, contents);
  if (!failure.empty()) {
    ShowMessage("The pointer file " + plan.pointerFile + " could not be written: " + failure + ". " + engine +
                " was not run.");
    return;
  }
  BtnRunClick(plan);
}

void MainFormBase::BtnRunClick(const RunPlan& plan) {
  const std::string& engine = texts_.engine;
  // The engine starts in the set file's directory; a relative engine directory
  // is taken against the front end's current directory before the start.
  std::error_code ec;
  fs::path engineDir = EngineDirectory();
  if (engineDir.is_relative()) engineDir = fs::current_path(ec) / engineDir;
  const std::string program = engineDir.string() + "/" + texts_.engineProgram;
  const FileStamp before = stampOf(plan.outputFile);
  if (EngineRunning) EngineRunning(true);
  EngineRun run = RunEngine(program, plan.directory, WhileEngineRuns);
  if (EngineRunning) EngineRunning(false);

  if (run.outcome == EngineRun::Outcome::NotStarted) {
    ShowError(engine + " could not be started: " + program + ": " + run.startFailure + ". Set it under Path > " +
              engine + " Directory.");
    return;
  }
  const bool written = writtenSince(before, stampOf(plan.outputFile));
  std::string fault;
  if (run.outcome == EngineRun::Outcome::Killed) {
    fault = engine + " stopped abnormally (signal " + std::to_string(run.signal) + ", " + ::strsignal(run.signal) +
            ").";
  } else {
    // An engine writes the fault that stops it into its report, or onto its
    // console when it has no report yet; the fatal lines follow it.
    std::optional<std::string> fatal;
    if (written) fatal = FatalStopFault(FileTail(plan.outputFile, kReportTailRead));
    if (!fatal) fatal = FatalStopFault(run.console);
    if (fatal && !fatal->empty())
      fault = engine + " stopped with the fatal error \"" + *fatal + "\".";
    else if (fatal)
      fault = engine + " reported a fatal error.";
    else if (run.exitStatus != 0)
      fault = engine + " ended with exit status " + std::to_string(run.exitStatus) + ".";
  }
  if (!fault.empty()) {
    ShowError(withConsole(fault + (written ? " Its report follows." : " It wrote no report."), run.console));
  } else if (!written) {
    ShowError(withConsole(engine + " ended without writing the output file " + plan.outputFile + ".", run.console));
  }
  if (written && StartTextEditor) StartTextEditor(plan.outputFile);
}

}  // namespace frontend
