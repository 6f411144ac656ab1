// A report written in the test process: what a routine writes through a record
// writer into a scratch file of the running test, read back line by line.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "records/records.h"
#include "engine/tests/support/engine_dir.h"

namespace engine::testing {

// A scratch file name of the running test and process, so that parallel runs do
// not collide.
inline std::string scratchPath(const std::string& stem, const std::string& ending) {
  return ::testing::TempDir() + stem + "." +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." +
         std::to_string(::getpid()) + ending;
}

// The lines of a report, each of which must end in CR LF.
inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Runs body against a fresh output file and returns the file's lines, each of
// which must end in CR LF.
template <class Body>
std::vector<std::string> writtenReport(const std::string& stem, const Body& body) {
  const std::string path = scratchPath(stem, ".out");
  {
    records::RecordWriter out;
    EXPECT_TRUE(out.create(path));
    body(out);
    out.close();
  }
  std::vector<std::string> lines = crlfLines(readFile(path));
  std::remove(path.c_str());
  return lines;
}

}  // namespace engine::testing
