// The example study run with files that are not what they seem: output the
// system refuses, inputs that are no regular file or have no line end, numbers
// that are not finite, files written on other systems and bytes that must not
// reach a terminal. Each row ends the run soundly, or reads the study as it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/tests/support/hostile_files.h"
#include "engine_run.h"

namespace kestav::testing {
namespace {

using engine::testing::withByteOrderMark;
using engine::testing::withLoneCrs;
using engine::testing::writeSparse;

// Runs the built program in scratch directories, each holding the example study with one thing
// about it or its surroundings changed. putExample lays down a complete study, a row of cases()
// alters it, and the shared runner compares the exit status and the message, or expects the study
// to be read as usual. Two conditions stand in tests of their own, since they need a small mounted
// disk or a user without root's rights and are skipped where the machine cannot provide them.
const fs::path kExample = fs::path(KESTAV_FIXTURES) / "../../../examples/roundrobin";

// The example study in a scratch directory, with the report as r.out.
void putExample(const EngineDir& dir) {
  dir.copyIn(kExample / "study.set", "study.set");
  dir.copyIn(kExample / "study.dat", "study.dat");
  // QJ.IST names the set file, the data file and the report, in that order and one to a line. Many
  // rows below rewrite it to swap a single name.
  dir.write("QJ.IST", "study.set\nstudy.dat\nr.out\n");
}

// The example's set file with one problem record column changed (1-based).
void setProblemColumn(const EngineDir& dir, int column, char digit) {
  std::string set = dir.read("study.set");
  // The problem record follows the title, so the index of the first line end plus a 1-based column
  // lands on that column: column 1 is the character right after the line end.
  set[set.find('\n') + std::size_t(column)] = digit;
  dir.write("study.set", set);
}

// Replaces the first `from` in a file of the directory by `to`.
void replaceIn(const EngineDir& dir, const std::string& file, const std::string& from,
               const std::string& to) {
  std::string text = dir.read(file);
  // The text must occur in the file: replace throws out_of_range when find gives npos, so a row
  // cannot quietly run on an unchanged study. In fixed-column records the new text needs the old
  // length, as with 00008001 and the eight characters put in its place.
  text.replace(text.find(from), from.size(), to);
  dir.write(file, text);
}

using Case = engine::testing::HostileCase<EngineDir>;

// Status 1 goes with a file that cannot be opened, 2 with a failed write or unusable content, and
// 0 with a study that is read as usual. The FIFO rows need the file type checked without waiting:
// a plain open for reading blocks on a FIFO until a writer comes.
std::vector<Case> cases() {
  // Two rows turn on exact lengths. The sparse files are 3 * 1048576 bytes without a line end,
  // well over the record limit of 1048576. The long name is cut after 200 characters, counted
  // before escaping: the four of the escape sequence and 196 letters.
  return {
      {"the report on /dev/full",
       [](const EngineDir& d) { d.write("QJ.IST", "study.set\nstudy.dat\n/dev/full\n"); }, 2,
       "/dev/full: cannot be written: No space left on device\n"},
      {"the short report of a stopped run on /dev/full",
       [](const EngineDir& d) {
         // With only a title the run stops early, yet its short report goes to the full device
         // too. The failed write must then be what the status and the message tell.
         d.write("study.set", "A TITLE ONLY\n");
         d.write("QJ.IST", "study.set\nstudy.dat\n/dev/full\n");
       },
       2, "/dev/full: cannot be written: No space left on device\n"},
      {"the individual differences file on /dev/full",
       [](const EngineDir& d) {
         // This digit makes the run write the individual differences file, whose name is the
         // fourth line of QJ.IST. The report itself goes to an ordinary file, so the failure can
         // come only from the fourth one.
         setProblemColumn(d, 20, '5');
         d.write("QJ.IST", "study.set\nstudy.dat\nr.out\n/dev/full\n");
       },
       2, "/dev/full: cannot be written: No space left on device\n"},
      {"the report in a folder that does not exist",
       [](const EngineDir& d) { d.write("QJ.IST", "study.set\nstudy.dat\nnodir/r.out\n"); }, 1,
       "      OUTPUT FILE CANNOT BE WRITTEN: nodir/r.out (No such file or directory)"},
      {"a FIFO as the data file",
       [](const EngineDir& d) { ::mkfifo((d / "fifo.dat").c_str(), 0600); d.write("QJ.IST", "study.set\nfifo.dat\nr.out\n"); },
       1, "      DATA FILE CANNOT BE READ: fifo.dat (Not a regular file)"},
      {"a FIFO as the set file",
       [](const EngineDir& d) { ::mkfifo((d / "fifo.set").c_str(), 0600); d.write("QJ.IST", "fifo.set\nstudy.dat\nr.out\n"); },
       1, "      SET FILE CANNOT BE READ: fifo.set (Not a regular file)"},
      {"a FIFO as QJ.IST",
       [](const EngineDir& d) { fs::remove(d / "QJ.IST"); ::mkfifo((d / "QJ.IST").c_str(), 0600); },
       1, "          FILE CANNOT BE READ: QJ.IST (Not a regular file)"},
      {"a directory as the data file",
       [](const EngineDir& d) { fs::create_directory(d / "folder"); d.write("QJ.IST", "study.set\nfolder\nr.out\n"); },
       1, "      DATA FILE CANNOT BE READ: folder (Is a directory)"},
      {"a directory as QJ.IST",
       [](const EngineDir& d) { fs::remove(d / "QJ.IST"); fs::create_directory(d / "QJ.IST"); },
       1, "          FILE CANNOT BE READ: QJ.IST (Is a directory)"},
      {"/dev/zero as the data file",
       [](const EngineDir& d) { d.write("QJ.IST", "study.set\n/dev/zero\nr.out\n"); }, 1,
       "      DATA FILE CANNOT BE READ: /dev/zero (Not a regular file)"},
      {"/dev/zero as the set file",
       [](const EngineDir& d) { d.write("QJ.IST", "/dev/zero\nstudy.dat\nr.out\n"); }, 1,
       "      SET FILE CANNOT BE READ: /dev/zero (Not a regular file)"},
      {"/dev/zero as QJ.IST",
       [](const EngineDir& d) { fs::remove(d / "QJ.IST"); fs::create_symlink("/dev/zero", d / "qj.ist"); },
       1, "          FILE CANNOT BE READ: qj.ist (Not a regular file)"},
      {"a data file without a line end",
       [](const EngineDir& d) { writeSparse(d / "study.dat", 3L << 20); }, 2,
       "study.dat, record 1: longer than 1048576 characters\n"},
      {"a set file without a line end",
       [](const EngineDir& d) { writeSparse(d / "study.set", 3L << 20); }, 2,
       "study.set, record 1: longer than 1048576 characters\n"},
      {"a QJ.IST line longer than any file name",
       [](const EngineDir& d) { d.write("QJ.IST", std::string(5000, 'n') + "\n"); }, 2,
       "QJ.IST, line 1: longer than 4096 characters, which no file name can be\n"},
      {"NaN for a missing score",
       [](const EngineDir& d) {
         std::string data = d.read("study.dat");
         // NaN fills just the first three columns, one F3.0 field, so the other fields of the
         // record keep their places and the message has to name item 1.
         d.write("study.dat", "NaN" + data.substr(3));
       },
       2,
       "study.dat, record 1, columns 1-3 \"NaN\": not a finite number, item 1, edit descriptor "
       "20F3.0 at position 2 of format \"(20F3.0)\"\n"},
      {"a plus sign alone for a score",
       [](const EngineDir& d) { d.write("study.dat", "  +" + d.read("study.dat").substr(3)); }, 2,
       "study.dat, record 1, columns 1-3 \"  +\": not a number, item 1, edit descriptor "
       "20F3.0 at position 2 of format \"(20F3.0)\"\n"},
      {"a plus sign alone for the upper plus lower limit",
       [](const EngineDir& d) { replaceIn(d, "study.set", "00008001", "    +001"); }, 2,
       "study.set, record 6, columns 1-5 \"    +\": not a number, item 1, edit descriptor "
       "F5.0 at position 2 of format \"(F5.0,74I1)\"\n"},
      {"a NUL and an escape sequence in a field",
       [](const EngineDir& d) {
         std::string data = d.read("study.dat");
         // The length 3 is given because a plain C string would end at the NUL. The message has to
         // show both control characters as \x escapes, never as raw bytes.
         d.write("study.dat", std::string("\0\x1B[", 3) + data.substr(3));
       },
       2,
       "study.dat, record 1, columns 1-3 \"\\x00\\x1B[\": not a number, item 1, edit descriptor "
       "20F3.0 at position 2 of format \"(20F3.0)\"\n"},
      {"an escape sequence and a very long name in QJ.IST",
       [](const EngineDir& d) { d.write("QJ.IST", "study.set\n\x1B[2J" + std::string(240, 'n') + "\nr.out\n"); },
       1, "      DATA FILE NOT FOUND: \\x1B[2J" + std::string(196, 'n') + "..."},
      {"a format record without its closing parenthesis",
       [](const EngineDir& d) { replaceIn(d, "study.set", "(20F3.0)", "(20F3.0"); }, 2,
       "study.set, record 7: format \"(20F3.0\", position 321: missing ')' at the end\n"},
      {"a format record whose closing parenthesis stands in column 81",
       [](const EngineDir& d) {
         // The seven characters of (20F3.0 and 73 blanks fill the record to column 80, which puts
         // the parenthesis in column 81, outside the format. The message must add that hint, since
         // the record looks complete in an editor.
         replaceIn(d, "study.set", "(20F3.0)", "(20F3.0" + std::string(73, ' ') + ")");
       },
       2,
       "study.set, record 7: format \"(20F3.0\", position 321: missing ')' at the end; record 7 "
       "has text beyond column 80, which is not part of the format\n"},
      {"byte order marks on all three files",
       [](const EngineDir& d) {
         // All three files carry the mark at once, because each is opened by its own step and a
         // mark left in any of them would spoil a name, the title or the first score.
         for (const char* f : {"QJ.IST", "study.set", "study.dat"}) d.write(f, withByteOrderMark(d.read(f)));
       },
       0, "", true},
      {"lone CRs ending the lines of all three files",
       [](const EngineDir& d) {
         // With lone CRs a file has no LF at all; a reader that looked only for LF would take the
         // whole file as one record.
         for (const char* f : {"QJ.IST", "study.set", "study.dat"}) d.write(f, withLoneCrs(d.read(f)));
       },
       0, "", true},
      {"a console whose reader has gone", [](const EngineDir&) {}, 0, "", true,
       engine::testing::Console::ReaderGone},
      {"a console whose reader has gone and the report on /dev/full",
       [](const EngineDir& d) { d.write("QJ.IST", "study.set\nstudy.dat\n/dev/full\n"); }, 2,
       "/dev/full: cannot be written: No space left on device\n", false,
       engine::testing::Console::ReaderGone},
  };
}

TEST(HostileInputs, EndTheRunSoundlyOrReadTheStudyAsItIs) {
  // The first argument makes a new directory on demand, so what one row leaves behind cannot reach
  // the next.
  engine::testing::expectHostileCases([] { return EngineDir(); }, KESTAV_BINARY, putExample, cases(),
                                      "r.out", {"r.out"});
}

TEST(HostileInputs, AReportThatDoesNotFitOnTheDiskIsNeverASuccess) {
  EngineDir dir;
  putExample(dir);
  // Unlike /dev/full, which refuses each write, a small disk lets the report be created and can
  // run full partway through. The disk is declared after dir and so is destroyed first, while its
  // mount point still exists.
  engine::testing::SmallDisk disk(dir / "disk", 6);
  if (!disk.mounted()) GTEST_SKIP() << "this machine does not allow mounting a small tmpfs";
  dir.write("QJ.IST", "study.set\nstudy.dat\ndisk/r.out\n");
  auto r = dir.run(10);
  // A report cut short must not end with status 0, and the message has to be the same as for a
  // device that is full from the start.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors, "disk/r.out: cannot be written: No space left on device\n");
}

TEST(HostileInputs, AFileWithoutReadPermissionIsNamedWithTheReason) {
  // Root passes the permission check, so the file would open and the expected refusal would never
  // come.
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, who reads every file";
  EngineDir dir;
  putExample(dir);
  ::chmod((dir / "study.dat").c_str(), 0);
  auto r = dir.run(10);
  EXPECT_EQ(r.status, 1);
  auto lines = r.consoleLines();
  // This guards the index below: size() is unsigned, so with fewer than four lines the subtraction
  // would wrap around to a huge number.
  ASSERT_GE(lines.size(), 4u);
  // The reason is expected on the fourth line from the end of the console text, with the system's
  // own wording in parentheses.
  EXPECT_EQ(lines[lines.size() - 4], "      DATA FILE CANNOT BE READ: study.dat (Permission denied)");
}

}  // namespace
}  // namespace kestav::testing
