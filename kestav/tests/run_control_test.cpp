// The run as a whole: the pointer file, the opening of the files, the banner and
// the end checks, run through the kestav program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_run.h"
#include "set_file.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

// The file name starts after ten blanks and the label and is filled with blanks to 80 columns.
// pad() never cuts, so a longer name lengthens the line instead of losing its end.
std::string console80(const std::string& label, const std::string& name) {
  return "          " + label + pad(name, 80);
}

// The console lines for the three files named by a complete pointer file.
std::vector<std::string> consoleFiles(const std::string& set, const std::string& data,
                                      const std::string& out) {
  // An empty line precedes each name, so a complete pointer file gives six lines, at indexes 0 to
  // 5. A test that looks for a fourth name counts on from there.
  return {"", console80("INSTRUCTIONS TO KESTAV: ", set), "", console80("DATA FILE: ", data), "",
          console80("OUTPUT FILE: ", out)};
}

TEST(PointerFile, FaultsEndTheRunOnTheConsole) {
  struct Case {
    const char* what;
    const char* pointer;  // nullptr: no pointer file at all
    // Holds what comes before fatalLines(), which the loop appends. Names that were read before
    // the fault are still echoed: the case with two lines shows the set and data files first, then
    // the complaint.
    std::vector<std::string> console;
  };
  const std::vector<std::string> shortLines = {"", "             SETUP FILE MUST HAVE MORE LINES"};
  // In the last case the second line holds blanks and a carriage return, and that counts as empty.
  // The set file above it is echoed, while the valid third line is not reached.
  const Case cases[] = {
      {"missing", nullptr, {"", "          FILE NOT FOUND: QJ.IST"}},
      {"empty", "", shortLines},
      {"two lines",
       "s.set\nd.dat\n",
       join({{"", console80("INSTRUCTIONS TO KESTAV: ", "s.set"), "",
              console80("DATA FILE: ", "d.dat")},
             shortLines})},
      {"empty second line",
       "s.set\n   \r\nr.out\n",
       {"", console80("INSTRUCTIONS TO KESTAV: ", "s.set"), "",
        "          LINE 2 OF QJ.IST IS EMPTY; A FILE NAME IS EXPECTED"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineDir dir;
    // Both inputs exist in every case, so the fault in the pointer file is the one thing that can
    // end the run.
    dir.writeLines("s.set", {"TITLE"});
    dir.write("d.dat", "");
    if (c.pointer) dir.write("QJ.IST", c.pointer);
    auto r = dir.run();
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.consoleLines(), ElementsAreArray(join({c.console, fatalLines()})));
    // The last case does name r.out, on its third line, so this also checks that a faulty pointer
    // file stops the run before the output file is created.
    EXPECT_FALSE(dir.exists("r.out"));
  }
}

TEST(PointerFile, LowerCaseNameCrLfAndLongNamesTakenWhole) {
  EngineDir dir;
  // A directory name that takes the set file's name past column 80.
  const std::string sub(90, 'd');
  std::filesystem::create_directory(dir / sub);
  dir.write(sub + "/s.set", "");
  dir.write("d.dat", "");
  // Covers three things at once: the pointer file's name in lower case, CR LF line ends, and
  // blanks after a name, which must not become part of it. The set file's name is 96 characters
  // long, 90 for the directory and 6 for "/s.set".
  dir.write("qj.ist", sub + "/s.set  \r\nd.dat\r\nr.out   \r\n");
  auto r = dir.run();
  // An empty set file is no error: the run ends with status 0, and the output file is created but
  // stays empty because the data file has nothing left either.
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_THAT(r.consoleLines(), ElementsAreArray(consoleFiles(sub + "/s.set", "d.dat", "r.out")));
  ASSERT_TRUE(dir.exists("r.out"));
  EXPECT_EQ(dir.read("r.out"), "");  // an empty set file: nothing is written
}

TEST(RunFiles, MissingInputsAreFatalAndCreateNothing) {
  struct Case {
    const char* pointer;
    std::string message;
  };
  const Case cases[] = {
      {"none.set\nd.dat\nr.out\n", "      SET FILE NOT FOUND: none.set"},
      {"s.set\nnone.dat\nr.out\n", "      DATA FILE NOT FOUND: none.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EngineDir dir;
    dir.writeLines("s.set", {"TITLE"});
    dir.write("d.dat", "");
    dir.write("QJ.IST", c.pointer);
    auto r = dir.run();
    EXPECT_EQ(r.status, 1);
    auto lines = r.consoleLines();
    ASSERT_GE(lines.size(), 5u);
    // Compares the tail alone, as the echo of the file names comes before it: an empty line, the
    // message and the three lines of fatalLines(). The size check above keeps end() - 5 inside the
    // vector.
    EXPECT_THAT(std::vector<std::string>(lines.end() - 5, lines.end()),
                ElementsAreArray(join({{"", c.message}, fatalLines()})));
    EXPECT_FALSE(dir.exists("r.out"));
    // Opening an input must not create it, or a mistyped name would leave an empty file behind and
    // be found on the next run.
    EXPECT_FALSE(dir.exists("none.set"));
    EXPECT_FALSE(dir.exists("none.dat"));
  }
}

TEST(RunFiles, OutputThatIsAnInputIsRefusedUntouched) {
  struct Case {
    const char* out;
    const char* what;
  };
  // The comparison has to be by file and not by spelling: "./d.dat" and "sub/../s.set" are other
  // paths to the same file, and the hard link has a name that shows no relation at all.
  const Case cases[] = {
      {"d.dat", "DATA FILE"},
      {"./d.dat", "DATA FILE"},
      {"link.dat", "DATA FILE"},  // a hard link to the data file
      {"sub/../s.set", "SET FILE"},
      {"QJ.IST", "INSTRUCTION POINTER FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    EngineDir dir;
    const std::string data = "  1  2  3\n";
    dir.writeLines("s.set", {"TITLE"});
    dir.write("d.dat", data);
    // The directory must exist for "sub/../s.set" to resolve to the set file.
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_hard_link(dir / "d.dat", dir / "link.dat");
    const std::string pointer = std::string("s.set\nd.dat\n") + c.out + "\n";
    dir.write("QJ.IST", pointer);
    auto r = dir.run();
    EXPECT_EQ(r.status, 1);
    auto lines = r.consoleLines();
    ASSERT_GE(lines.size(), 5u);
    // Counted from the end, the three fatal lines take the last places, so the message is the
    // fourth from last.
    EXPECT_EQ(lines[lines.size() - 4],
              std::string("      OUTPUT FILE IS THE SAME FILE AS THE ") + c.what + ": " + c.out);
    // The refusal has to come before the output is opened for writing, since opening would already
    // empty the input. Comparing the contents shows this, where a check of the status would not.
    EXPECT_EQ(dir.read("d.dat"), data);
    EXPECT_EQ(dir.read("s.set"), "TITLE\n");
    EXPECT_EQ(dir.read("QJ.IST"), pointer);
  }
}

TEST(RunFiles, ResultFileThatIsTheReportIsRefused) {
  EngineDir dir;
  ProblemFields f;
  // With this output option and a construct, the fourth line of the pointer file names the
  // construct results file.
  f.OutputOption = 4;
  f.ConstructCount = 1;
  dir.writeLines("s.set", {"T", problemRecord(f)});
  dir.write("d.dat", "");
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\nR.OUT/../r.out\n");
  std::filesystem::create_directory(dir / "R.OUT");
  auto r = dir.run();
  EXPECT_EQ(r.status, 1);
  // The report is already open when the results file is checked, so the message is looked for
  // there and not on the console. Finding it also shows that the report was not overwritten
  // through its second name.
  auto lines = dir.lines("r.out");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_THAT(std::vector<std::string>(lines.end() - 5, lines.end()),
              ElementsAreArray(join(
                  {{"", "      CONSTRUCT RESULTS FILE IS THE SAME FILE AS THE OUTPUT FILE: "
                        "R.OUT/../r.out"},
                   fatalLines()})));
}

TEST(RunControl, TitleOnlySetFileStopsAfterTheBanner) {
  EngineDir dir;
  dir.writeLines("s.set", {"A STUDY WITH A TITLE ONLY"});
  dir.write("d.dat", "");
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\n");
  auto r = dir.run();
  // A title promises a problem record, so ending here is an error, unlike an entirely empty set
  // file, which ends with status 0.
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(dir.lines("r.out"),
              ElementsAreArray(join({bannerLines(),
                                     {"", "      PREMATURE END OF DATA, EXPECTING PROBLEM RECORD"},
                                     fatalLines()})));
  EXPECT_EQ(dir.read("r.out").substr(0, 2), "\r\n");  // report lines end in CR LF
}

TEST(RunControl, EmptySetFileWithDataLeftGivesOnlyTheDataWarning) {
  EngineDir dir;
  dir.write("s.set", "");
  dir.write("d.dat", "1 2 3");  // a last line without its line end is a record
  // The pointer file's last line has no line end either, and r.out must still be taken as the
  // third name.
  dir.write("QJ.IST", "s.set\nd.dat\nr.out");
  auto r = dir.run();
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(dir.lines("r.out"),
              ElementsAreArray(std::vector<std::string>{
                  "", "      DATA STILL REMAIN AT THE END OF DATA FILE",
                  "      CHECK TO SEE THAT ALL THE DATA ARE READ"}));
}

TEST(RunControl, IndividualDifferencesFileIsTheFourthLineWithoutConstructResults) {
  EngineDir dir;
  ProblemFields f;
  // This option asks for the individual differences file. ConstructCount stays 0, so no construct
  // results file claims the fourth line.
  f.ActorPartnerOption = 5;
  dir.writeLines("s.set", {"T", problemRecord(f)});
  dir.write("d.dat", "");
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\nind.txt\n");
  auto r = dir.run();
  EXPECT_EQ(r.status, 1);  // no names record follows
  auto lines = r.consoleLines();
  ASSERT_GE(lines.size(), 8u);
  // Index 7 follows from the six lines of the three usual files and the empty line before this
  // one.
  EXPECT_EQ(lines[7], console80("INDIVIDUAL DIFFERENCES FILE: ", "ind.txt"));
  // The file is created before the names record is read, so it exists although the run fails.
  EXPECT_TRUE(dir.exists("ind.txt"));
}

}  // namespace
}  // namespace kestav::testing
