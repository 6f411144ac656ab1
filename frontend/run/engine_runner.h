// Starting programs without a shell: an engine run waited for with its console
// captured, and a program started detached on one file.
#pragma once

#include <functional>
#include <string>

namespace frontend {

// How an engine run ended.
struct EngineRun {
  enum class Outcome { Ended, NotStarted, Killed };
  Outcome outcome = Outcome::NotStarted;
  int exitStatus = 0;        // Ended: the program's exit status
  int signal = 0;            // Killed: the signal that ended it
  std::string startFailure;  // NotStarted: the system's reason
  std::string console;       // what it wrote on its standard output and error
};

// Runs program with no arguments in workingDir, its standard input empty and
// its console read as it comes (so that its pipe never fills); whileWaiting
// runs between reads. Returns when the program has ended.
EngineRun RunEngine(const std::string& program, const std::string& workingDir,
                    const std::function<void()>& whileWaiting);

// Starts program (looked up on the PATH when it has no "/") detached, with file
// as its one argument; empty, or the reason it could not be started.
std::string StartDetached(const std::string& program, const std::string& file);

// The directory of the running program.
std::string RunningProgramDirectory();

}  // namespace frontend
