#include "engine/engine_main.h"

#include <csignal>
#include <cstdio>
#include <exception>

#include "engine/report_tables.h"

namespace engine {

namespace {

// A fault on the standard error, after what the console holds so far.
void report(records::RecordWriter& console, const char* program, const char* what, bool own) {
  console.flush();
  if (own)
    std::fprintf(stderr, "%s\n", what);
  else
    std::fprintf(stderr, "%s: %s\n", program, records::printable(what).c_str());
  std::fflush(stderr);
}

}  // namespace

int runEngine(const char* program, records::RecordWriter& console,
              std::initializer_list<records::RecordWriter*> outputs, const std::function<void()>& body) {
  // A console whose reader has gone (`kestav | head -n 1`) must not end the run: its
  // writes then fail with EPIPE and are dropped, while the report and result files
  // keep their own checks.
  std::signal(SIGPIPE, SIG_IGN);
  int status = 0;
  try {
    body();
  } catch (const FatalStop&) {
    status = 1;
  } catch (const records::RecordError& e) {
    report(console, program, e.what(), true);
    status = 2;
  } catch (const std::exception& e) {
    report(console, program, e.what(), false);
    status = 2;
  }
  for (records::RecordWriter* unit : outputs) {
    try {
      if (unit->isOpen()) unit->close();
    } catch (const records::RecordError& e) {
      report(console, program, e.what(), true);
      status = 2;
    }
  }
  console.flush();
  return status;
}

}  // namespace engine
