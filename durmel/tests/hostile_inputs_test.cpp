// The complete block study run with files that are not what they seem: output
// the system refuses, inputs that are no regular file or have no line end, files
// written on other systems and bytes that must not reach a terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/tests/support/hostile_files.h"
#include "engine_run.h"

namespace {

using engine::testing::EngineDir;
using engine::testing::withByteOrderMark;
using engine::testing::withLoneCrs;
using engine::testing::writeSparse;
namespace fs = std::filesystem;

// The complete study in a scratch directory.
void putStudy(const EngineDir& dir) {
  // These are scratch copies, so a case may overwrite or remove them without touching the
  // fixtures. The cases that edit a file read it back first, so the study has to be in place
  // before a change runs.
  for (const char* name : {"QJD.IST", "study.set", "study.dat"})
    dir.write(name, durmel::testing::fixture(std::string("complete/") + name));
}

using Case = engine::testing::HostileCase<EngineDir>;

// Each case holds its name, the change made to the good study, the exit status and the text
// expected of the run. Status 2 goes with a text that ends in a newline, status 1 with a message
// line without one, and status 0 with an empty text. QJD.IST names the set file, the data file,
// the report and the individual differences file in that order, so /dev/full on its third line is
// the report and on its fourth the individual differences.
std::vector<Case> cases() {
  // The two score cases put three characters in place of three: substr(3) drops only the old
  // score, so the later fields of record 1 keep their columns.
  return {
      {"the report on /dev/full",
       [](const EngineDir& d) { d.write("QJD.IST", "study.set\nstudy.dat\n/dev/full\nstudy.ind\n"); },
       2, "/dev/full: cannot be written: No space left on device\n"},
      {"the individual differences file on /dev/full",
       [](const EngineDir& d) { d.write("QJD.IST", "study.set\nstudy.dat\nstudy.out\n/dev/full\n"); },
       2, "/dev/full: cannot be written: No space left on device\n"},
      {"NaN for a missing score",
       [](const EngineDir& d) { d.write("study.dat", "NaN" + d.read("study.dat").substr(3)); }, 2,
       "study.dat, record 1, columns 1-3 \"NaN\": not a finite number, item 1, edit descriptor "
       "8F3.0 at position 2 of format \"(8F3.0," + std::string(73, ' ') + "4F3.0)\"\n"},
      {"a plus sign alone for a score",
       [](const EngineDir& d) { d.write("study.dat", "  +" + d.read("study.dat").substr(3)); }, 2,
       "study.dat, record 1, columns 1-3 \"  +\": not a number, item 1, edit descriptor "
       "8F3.0 at position 2 of format \"(8F3.0," + std::string(73, ' ') + "4F3.0)\"\n"},
      {"a plus sign alone for the upper plus lower limit",
       [](const EngineDir& d) {
         std::string set = d.read("study.set");
         // Seven characters replace seven, so the I1 digits 0 and 1 stay in columns 6 and 7 and
         // only the F5.0 field changes, from "    8" to "    +". If the fixture lost this text,
         // find would return npos and replace would throw instead of leaving the case without its
         // change.
         set.replace(set.find("    801"), 7, "    +01");
         d.write("study.set", set);
       },
       2,
       "study.set, record 8, columns 1-5 \"    +\": not a number, item 1, edit descriptor "
       "F5.0 at position 2 of format \"(F5.0,74I1)\"\n"},
      {"a FIFO as the data file",
       [](const EngineDir& d) { ::mkfifo((d / "fifo.dat").c_str(), 0600); d.write("QJD.IST", "study.set\nfifo.dat\nstudy.out\nstudy.ind\n"); },
       1, "      DATA FILE CANNOT BE READ: fifo.dat (Not a regular file)"},
      {"a FIFO as the set file",
       [](const EngineDir& d) { ::mkfifo((d / "fifo.set").c_str(), 0600); d.write("QJD.IST", "fifo.set\nstudy.dat\nstudy.out\nstudy.ind\n"); },
       1, "      SET FILE CANNOT BE READ: fifo.set (Not a regular file)"},
      {"a FIFO as QJD.IST",
       [](const EngineDir& d) { fs::remove(d / "QJD.IST"); ::mkfifo((d / "QJD.IST").c_str(), 0600); },
       1, "          FILE CANNOT BE READ: QJD.IST (Not a regular file)"},
      {"a directory as QJD.IST",
       [](const EngineDir& d) { fs::remove(d / "QJD.IST"); fs::create_directory(d / "qjd.ist"); },
       1, "          FILE CANNOT BE READ: qjd.ist (Is a directory)"},
      {"/dev/zero as the data file",
       [](const EngineDir& d) { d.write("QJD.IST", "study.set\n/dev/zero\nstudy.out\nstudy.ind\n"); }, 1,
       "      DATA FILE CANNOT BE READ: /dev/zero (Not a regular file)"},
      {"a set file without a line end",
       [](const EngineDir& d) { writeSparse(d / "study.set", 3L << 20); }, 2,
       "study.set, record 1: longer than 1048576 characters\n"},
      {"a QJD.IST line longer than any file name",
       [](const EngineDir& d) { d.write("QJD.IST", "study.set\n" + std::string(5000, 'n') + "\n"); }, 2,
       "QJD.IST, line 2: longer than 4096 characters, which no file name can be\n"},
      {"an escape sequence in a name",
       [](const EngineDir& d) { d.write("QJD.IST", "study.set\nstudy\x1B[2J.dat\nstudy.out\n"); },
       1, "      DATA FILE NOT FOUND: study\\x1B[2J.dat"},
      {"a format text of two records without its closing parenthesis",
       [](const EngineDir& d) {
         std::string set = d.read("study.set");
         // Only the parenthesis goes, six characters becoming five. "(8F3.0," has 7 characters and
         // 73 blanks fill the record to 80, so 4F3.0 stands in the second format record and the
         // message has to name both, 9-10.
         set.replace(set.find("4F3.0)"), 6, "4F3.0");
         d.write("study.set", set);
       },
       2,
       "study.set, records 9-10: format \"(8F3.0," + std::string(73, ' ') +
           "4F3.0\", position 321: missing ')' at the end\n"},
      {"byte order marks on all three files",
       [](const EngineDir& d) {
         // The marks must not change the result. One left in place would become part of the first
         // file name in QJD.IST and would shift the columns of the first record in the other two.
         for (const char* f : {"QJD.IST", "study.set", "study.dat"}) d.write(f, withByteOrderMark(d.read(f)));
       },
       0, "", true},
      {"lone CRs ending the lines of all three files",
       [](const EngineDir& d) {
         // A reader that splits at LF alone would take each of these files as one long line.
         for (const char* f : {"QJD.IST", "study.set", "study.dat"}) d.write(f, withLoneCrs(d.read(f)));
       },
       0, "", true},
      {"a console whose reader has gone", [](const EngineDir&) {}, 0, "", true,
       engine::testing::Console::ReaderGone},
      {"a console whose reader has gone and the report on /dev/full",
       [](const EngineDir& d) { d.write("QJD.IST", "study.set\nstudy.dat\n/dev/full\nstudy.ind\n"); }, 2,
       "/dev/full: cannot be written: No space left on device\n", false,
       engine::testing::Console::ReaderGone},
  };
}

TEST(HostileInputs, EndTheRunSoundlyOrReadTheStudyAsItIs) {
  // The directory is passed as a factory, so every call of it gives a new EngineDir and no case
  // has to work on files another one changed.
  engine::testing::expectHostileCases([] { return EngineDir("durmel-test"); }, DURMEL_BINARY, putStudy,
                                      cases(), "study.out", {"study.out", "study.ind"});
}

TEST(HostileInputs, AReportThatDoesNotFitOnTheDiskIsNeverASuccess) {
  EngineDir dir("durmel-test");
  putStudy(dir);
  // Declared after dir and therefore destroyed before it, while the directory that holds the mount
  // point is still there.
  engine::testing::SmallDisk disk(dir / "disk", 0);
  // The skip has to come before the run: without the mount there is no full disk, and the
  // expectations below would not hold.
  if (!disk.mounted()) GTEST_SKIP() << "this machine does not allow mounting a small tmpfs";
  // Only the report goes to the small disk. The individual differences file stays outside it, so
  // the message must name disk/study.out.
  dir.write("QJD.IST", "study.set\nstudy.dat\ndisk/study.out\nstudy.ind\n");
  engine::testing::ProgramRun r = dir.run(DURMEL_BINARY, 10);
  // The same status and wording as for /dev/full are expected here from an ordinary file name.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors, "disk/study.out: cannot be written: No space left on device\n");
}

}  // namespace
