// Input and output files that are not what they seem: files that are no regular
// file, records without a sensible end, line ends and byte order marks of other
// systems, fields that are no finite number, bytes that must not reach a terminal,
// and output that the system refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "records/records.h"
#include "records/tests/records_fixture.h"

namespace records {
namespace {

using testing::ScratchDir;

struct OpenOutcome {
  bool finished = false;  // false: the open did not return within the time-out
  bool opened = false;
  bool notFound = false;
  std::string failure;
};

// Opens `path` in a child process that a time-out ends, so that an open that
// blocks fails the test instead of hanging it.
OpenOutcome openWithin(const std::string& path, unsigned seconds) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    ::alarm(seconds);
    RecordReader in;
    bool opened = in.open(path);
    std::string report = std::string(opened ? "1" : "0") + (in.notFound() ? "1" : "0") +
                         in.openFailure();
    if (::write(pipeEnds[1], report.data(), report.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  std::string report;
  char buf[256];
  for (ssize_t got; (got = ::read(pipeEnds[0], buf, sizeof buf)) > 0;) report.append(buf, std::size_t(got));
  ::close(pipeEnds[0]);
  OpenOutcome o;
  o.finished = WIFEXITED(raw) && WEXITSTATUS(raw) == 0 && report.size() >= 2;
  if (!o.finished) return o;
  o.opened = report[0] == '1';
  o.notFound = report[1] == '1';
  o.failure = report.substr(2);
  return o;
}

TEST(RecordInputFiles, OnlyExistingRegularFilesOpenAndNothingBlocks) {
  ScratchDir dir;
  const std::string fifo = dir.path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = dir.put("locked", "1\n");
  ::chmod(locked.c_str(), 0);
  std::filesystem::create_directory(dir.path("folder"));
  struct Case {
    std::string path;
    bool notFound;
    const char* failure;
  };
  const Case cases[] = {
      {dir.path("missing"), true, "No such file or directory"},
      {dir.path("folder"), false, "Is a directory"},
      {fifo, false, "Not a regular file"},
      {"/dev/zero", false, "Not a regular file"},
      {dir.path("missing/data"), true, "No such file or directory"},
      {dir.put("data", "1\n") + "/x", false, "Not a directory"},
      {locked, false, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.path == locked && ::geteuid() == 0) {
      std::printf("[ SKIPPED  ] a file without read permission: running as root, who reads it\n");
      continue;
    }
    OpenOutcome o = openWithin(c.path, 10);
    ASSERT_TRUE(o.finished) << "the open did not return";
    EXPECT_FALSE(o.opened);
    EXPECT_EQ(o.notFound, c.notFound);
    EXPECT_EQ(o.failure, c.failure);
  }
}

TEST(RecordInputFiles, RecordsEndAtLfCrLfOrALoneCrAfterAByteOrderMark) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> records;
  };
  const Case cases[] = {
      {"LF, CR LF and a last line without an end", "a\nb\r\nc", {"a", "b", "c"}},
      {"lone CRs, as files of old systems end their lines", "a\rb\rc\r", {"a", "b", "c"}},
      {"CR CR LF: a lone CR, then CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"a byte order mark is not part of record 1", "\xEF\xBB\xBF 12\n3\n", {" 12", "3"}},
      {"a file of a byte order mark only has no record", "\xEF\xBB\xBF", {}},
      {"a byte order mark later on is data", "1\n\xEF\xBB\xBF" "2\n", {"1", "\xEF\xBB\xBF" "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    RecordReader in;
    ASSERT_TRUE(in.open(dir.put("data", c.bytes)));
    std::vector<std::string> records;
    for (std::string line; in.readLine(line);) records.push_back(line);
    EXPECT_EQ(records, c.records);
  }
  // Read statements see the same records: the mark does not shift record 1's columns.
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("data", "\xEF\xBB\xBF 1.5 2\r 3")));
  float x[3];
  ASSERT_TRUE(in.read("(F4.0,F2.0)", std::span<float>(x, 2)));
  ASSERT_TRUE(in.read("(F2.0)", x[2]));
  EXPECT_EQ(std::vector<float>(x, x + 3), (std::vector<float>{1.5f, 2.0f, 3.0f}));
}

TEST(RecordInputFiles, RecordsLongerThanTheLimitAreFaults) {
  const std::string longest(kMaxRecordLength, 'x');
  struct Case {
    const char* what;
    std::string bytes;  // empty: a file of 3 MB of NUL bytes without a line end
    const char* message;
  };
  const Case cases[] = {
      {"one character too many, then LF", "1\n" + longest + "x\n", "data, record 2: longer than 1048576 characters"},
      {"one character too many, then a lone CR", longest + "x\r2\n", "data, record 1: longer than 1048576 characters"},
      {"one too many at the end of the file", "1\n2\n" + longest + "x", "data, record 3: longer than 1048576 characters"},
      {"a file without any line end", "", "data, record 1: longer than 1048576 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    std::string path = dir.put("data", c.bytes);
    if (c.bytes.empty()) {
      ASSERT_EQ(::truncate(path.c_str(), 3 << 20), 0);
    }
    RecordReader in;
    ASSERT_TRUE(in.open(path));
    std::string m = "(no error)";
    try {
      for (std::string line; in.readLine(line);) {
      }
    } catch (const RecordError& e) {
      m = e.what();
    }
    EXPECT_NE(m.find(c.message), std::string::npos) << m;
  }
}

TEST(RecordInput, FieldsThatAreNoFiniteNumberAreFaults) {
  struct Case {
    const char* record;
    const char* format;
  };
  const Case cases[] = {
      {"  NaN", "(F5.0)"},      {"  nan", "(E5.0)"},        {"NaN(1)", "(F6.0)"},
      {"  Inf", "(F5.0)"},      {"-INFINITY", "(F9.0)"},    {" 1E39", "(F5.0)"},
      {"1E50000", "(F7.0)"},    {"  4.0E38", "(G8.0)"},     {"1 E 9 9", "(BZ,F7.0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    ScratchDir dir;
    RecordReader in;
    ASSERT_TRUE(in.open(dir.put("STUDY.DAT", std::string(c.record) + "\n")));
    float x[2] = {0, 0};
    std::string m = "(no error)";
    try {
      in.read(c.format, std::span<float>(x, 1));
    } catch (const RecordError& e) {
      m = e.what();
    }
    EXPECT_NE(m.find("STUDY.DAT, record 1, columns 1-"), std::string::npos) << m;
    EXPECT_NE(m.find(": not a finite number, item 1"), std::string::npos) << m;
  }
}

TEST(RecordMessages, BytesThatAreNotPrintableAreShownAsHex) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1B[2J\x07", "\\x1B[2J\\x07"},
      {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
      {"M\xC3\xBCller \xE2\x82\xAC", "M\xC3\xBCller \xE2\x82\xAC"},  // UTF-8 stays
      {"\xC2\x9B" "31m", "\\xC2\\x9B31m"},                             // a C1 control does not
      {"\xFF\xC3", "\\xFF\\xC3"},                                       // nor broken UTF-8
      {"\x7F", "\\x7F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printable(c.text), c.shown);
    EXPECT_EQ(printable(printable(c.text)), c.shown);  // shown once, shown the same
  }
  EXPECT_EQ(shortened(std::string(300, 'n'), kShownNameLength), std::string(200, 'n') + "...");
  EXPECT_EQ(shortened("short\x1B", kShownNameLength), "short\\x1B");

  // A field with a NUL and an escape sequence: the whole message, nothing raw.
  ScratchDir dir;
  RecordReader in;
  ASSERT_TRUE(in.open(dir.put("STUDY.DAT", std::string("1\0\x1B[2J", 6) + "\n")));
  float x = 0;
  std::string m = "(no error)";
  try {
    in.read("(F6.0)", x);
  } catch (const RecordError& e) {
    m = e.what();
  }
  EXPECT_EQ(m.substr(m.find("STUDY.DAT")), "STUDY.DAT, record 1, columns 1-6 \"1\\x00\\x1B[2J\": not a number, item 1, "
               "edit descriptor F6.0 at position 2 of format \"(F6.0)\"");
}

TEST(RecordOutputFiles, WhatTheSystemDoesNotTakeIsAFault) {
  // /dev/full takes the open and refuses every byte: a short report sits in the
  // stream's buffer until the close, which must say that it was lost.
  for (bool flushFirst : {false, true}) {
    SCOPED_TRACE(flushFirst ? "flush, then close" : "close");
    RecordWriter out;
    ASSERT_TRUE(out.create("/dev/full"));
    out.write("(' A SHORT REPORT')");
    std::string m = "(no error)";
    try {
      if (flushFirst) out.flush();
      out.close();
    } catch (const RecordError& e) {
      m = e.what();
    }
    EXPECT_EQ(m, "/dev/full: cannot be written: No space left on device");
    EXPECT_NO_THROW(out.close());  // reported once
    EXPECT_FALSE(out.isOpen());
  }
  {
    RecordWriter out;  // the destructor closes without throwing
    ASSERT_TRUE(out.create("/dev/full"));
    out.write("(' LOST')");
  }
  // A long report meets the refusal on a write.
  RecordWriter out;
  ASSERT_TRUE(out.create("/dev/full"));
  EXPECT_THROW(
      for (int k = 0; k < 100000; ++k) out.write("(' A LINE OF THE REPORT',I8)", std::int32_t(k)),
      RecordError);
  EXPECT_NO_THROW(out.close());  // the fault was reported by the write

  ScratchDir dir;
  EXPECT_FALSE(out.create(dir.path("no-such-dir/out")));
  EXPECT_EQ(out.openFailure(), "No such file or directory");
}

// A line-buffered console (as a terminal is) that refuses a line, as a pipe whose
// reader has gone refuses them all: the line is dropped, nothing throws, and the
// next lines are still offered.
TEST(RecordOutputFiles, AConsoleThatRefusesALineDropsItAndTakesTheNext) {
  std::string taken;
  cookie_io_functions_t io{};
  io.write = [](void* to, const char* bytes, std::size_t n) -> ssize_t {
    std::string chunk(bytes, n);
    if (chunk.find("REFUSED") != std::string::npos) {
      errno = EPIPE;
      return -1;
    }
    *static_cast<std::string*>(to) += chunk;
    return ssize_t(n);
  };
  std::FILE* stream = ::fopencookie(&taken, "w", io);
  ASSERT_NE(stream, nullptr);
  ::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);  // as a terminal is
  {
    RecordWriter out;
    out.attach(stream);
    EXPECT_NO_THROW(out.write("(' REFUSED',/,' SECOND')"));
    EXPECT_NO_THROW(out.write("(' THIRD')"));
    EXPECT_NO_THROW(out.flush());
    EXPECT_NO_THROW(out.close());
  }
  std::fclose(stream);
  EXPECT_EQ(taken, " SECOND\n THIRD\n");
}

}  // namespace
}  // namespace records
