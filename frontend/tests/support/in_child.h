// Runs a step that a fault could make wait for ever, or read without end, in a
// child process: the test gets the step's answer, or a failure once the child
// has not answered within a generous time, and goes on either way.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace frontend::testing {

inline std::string InChild(const std::function<std::string()>& step, int seconds = 20) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(pipeEnds[0]);
#if !defined(__SANITIZE_ADDRESS__)
    // A read without end runs out of room here instead of taking the machine's.
    struct rlimit room = {rlim_t(2) << 30, rlim_t(2) << 30};
    ::setrlimit(RLIMIT_AS, &room);
#endif
    std::string answer;
    try {
      answer = step();
    } catch (const std::exception& e) {
      answer = std::string("exception: ") + e.what();
    }
    ssize_t written = ::write(pipeEnds[1], answer.data(), answer.size());
    ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ::close(pipeEnds[0]);
      return "no answer within " + std::to_string(seconds) + " seconds";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string answer;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, std::size_t(got));
  ::close(pipeEnds[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended abnormally: " + answer;
  return answer;
}

}  // namespace frontend::testing
