// The files of one engine run: inputs opened read-only and never created, outputs
// created only when they are neither an input nor another output of the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace engine {

class RunFiles {
 public:
  explicit RunFiles(records::RecordWriter& console) : console_(console) {}

  // Once the report is open, faults are written there as well as on the console.
  void setReport(records::RecordWriter* report) { report_ = report; }

  // Opens an existing input file. A missing one writes "<WHAT> NOT FOUND: name",
  // one that cannot be read (or is no regular file) "<WHAT> CANNOT BE READ: name
  // (reason)", and the run stops (FatalStop).
  void openInput(records::RecordReader& unit, const std::string& name, std::string_view what);
  // Counts a file opened elsewhere (the pointer file) among the inputs.
  void addInput(const std::string& name, std::string_view what);
  // Creates (or empties) an output file. One that is the same file as an input or
  // an earlier output, by its name or by another, is refused untouched: a message
  // naming both, and the run stops.
  void createOutput(records::RecordWriter& unit, const std::string& name, std::string_view what);

  // The earlier file of the run that `name` reaches, or nullptr.
  const std::string* sameAs(const std::string& name) const;

 private:
  struct Known {
    std::string name;
    std::string what;
    std::string canonical;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool exists = false;
  };
  static Known identify(const std::string& name, std::string_view what);
  // Writes a fault on the console and in the report, then the fatal stop.
  template <class... Args>
  [[noreturn]] void stop(std::string_view format, const Args&... args) {
    console_.write(format, args...);
    if (report_ && report_->isOpen()) {
      report_->write(format, args...);
      fatal(*report_);
    }
    fatal(console_);
  }
  [[noreturn]] static void fatal(records::RecordWriter& unit);

  records::RecordWriter& console_;
  records::RecordWriter* report_ = nullptr;
  std::vector<Known> known_;
};

}  // namespace engine
