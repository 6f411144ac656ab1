/*
 * Programs are started by fork and exec without a shell, and a second, close-on-exec pipe carries
 * the child's errno back, which tells a failed start from a program that ran. RunEngine drains the
 * console to its end, then collects the wait status and only then decides the outcome.
 * StartDetached waits just for a short-lived middle process and reports only whether the start
 * worked.
 */
#include "frontend/run/engine_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace frontend {

namespace {

// Reads the errno a child sent before exec failed; 0 once exec succeeded
// (the close-on-exec pipe then closes without data).
int startError(int fd) {
  int error = 0;
  ssize_t n;
  do {
    n = ::read(fd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  return n == sizeof error ? error : 0;
}

[[noreturn]] void failChild(int fd) {
  // Saved before write can change it; _exit then skips the exit handlers and stdio buffers that
  // the fork copied from the parent.
  int error = errno;
  (void)!::write(fd, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

EngineRun RunEngine(const std::string& program, const std::string& workingDir,
                    const std::function<void()>& whileWaiting) {
  EngineRun run;
  int output[2], status[2];
  if (::pipe2(output, O_CLOEXEC) != 0) {
    run.startFailure = std::strerror(errno);
    return run;
  }
  if (::pipe2(status, O_CLOEXEC) != 0) {
    run.startFailure = std::strerror(errno);
    ::close(output[0]);
    ::close(output[1]);
    return run;
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    run.startFailure = std::strerror(errno);
    for (int fd : {output[0], output[1], status[0], status[1]}) ::close(fd);
    return run;
  }
  if (pid == 0) {
    int input = ::open("/dev/null", O_RDONLY);
    // dup2 clears close-on-exec on its copies, so descriptors 0 to 2 survive the exec while the
    // pipe ends close by themselves.
    if (input < 0 || ::dup2(input, 0) < 0 || ::dup2(output[1], 1) < 0 || ::dup2(output[1], 2) < 0)
      failChild(status[1]);
    // Comes before execv, so a relative program path is resolved from workingDir, not from the
    // caller's directory.
    if (::chdir(workingDir.c_str()) != 0) failChild(status[1]);
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), argv);
    failChild(status[1]);
  }
  ::close(output[1]);
  ::close(status[1]);
  // Blocks until the child execs or fails; with the parent's write end still open, the end of the
  // pipe would never come.
  int error = startError(status[0]);
  ::close(status[0]);
  // The console is read to its end in any case, so the child never blocks on it.
  char buffer[4096];
  for (;;) {
    pollfd p{output[0], POLLIN, 0};
    // The 50 ms limit lets whileWaiting run about twenty times a second while the engine is
    // silent.
    int ready = ::poll(&p, 1, 50);
    if (whileWaiting) whileWaiting();
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    ssize_t n = ::read(output[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    run.console.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(output[0]);
  int wstatus = 0;
  while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  // Tested first, because failChild exits with 127, which would otherwise pass for an engine that
  // ended with status 127.
  if (error != 0) {
    run.outcome = EngineRun::Outcome::NotStarted;
    run.startFailure = std::strerror(error);
  } else if (WIFSIGNALED(wstatus)) {
    run.outcome = EngineRun::Outcome::Killed;
    run.signal = WTERMSIG(wstatus);
  } else {
    run.outcome = EngineRun::Outcome::Ended;
    run.exitStatus = WEXITSTATUS(wstatus);
  }
  return run;
}

std::string StartDetached(const std::string& program, const std::string& file) {
  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return std::strerror(errno);
  pid_t pid = ::fork();
  if (pid < 0) {
    int e = errno;
    ::close(status[0]);
    ::close(status[1]);
    return std::strerror(e);
  }
  if (pid == 0) {
    // A grandchild runs the program, so that nobody has to wait for it.
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild < 0) failChild(status[1]);
    if (grandchild > 0) ::_exit(0);
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    ::execvp(program.c_str(), argv);
    failChild(status[1]);
  }
  ::close(status[1]);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  // The grandchild holds the write end too, so this waits for its exec even though the middle
  // process is gone.
  int error = startError(status[0]);
  ::close(status[0]);
  return error == 0 ? std::string() : std::strerror(error);
}

std::string RunningProgramDirectory() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

}  // namespace frontend
