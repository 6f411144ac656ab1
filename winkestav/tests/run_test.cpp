// Run: a study built through the form is saved, the pointer file is written in
// the set file's directory, the in-tree kestav analyses it and exactly its
// report is shown; failures to start, crashes, exit statuses and fatal reports
// are shown with the engine's console.
#include <unistd.h>

#include <fstream>

#include "writer_fixture.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;

// Runs the form against the built kestav, or a script in its place, with the study directory as
// the current one. The hook that would open a report only records the name in shown.
struct RunTest : WriterTest {
  std::vector<std::string> shown;  // files the viewer was asked to open
  fs::path before = fs::current_path();
  void SetUp() override {
    form.StartTextEditor = [this](const std::string& file) { shown.push_back(file); };
    form.TxtExeDir.setText(fs::path(KESTAV_BINARY).parent_path().string());
    // Relative names typed in the tests, and the relative paths the scripts write, are resolved
    // from here.
    fs::current_path(dir);
  }
  void TearDown() override { fs::current_path(before); }
  // A program standing in for the engine: a shell script named kestav.
  void fakeEngine(const std::string& body) {
    // An existing directory is no error and the script is overwritten, so a test can call this
    // once per case with another body.
    fs::create_directories(dir / "fake");
    // The stream is a temporary, closed at the end of the statement, so the script is complete
    // before it is started.
    std::ofstream(dir / "fake" / "kestav") << "#!/bin/sh\n" << body << "\n";
    fs::permissions(dir / "fake" / "kestav", fs::perms::owner_all);
    form.TxtExeDir.setText((dir / "fake").string());
  }
  void names(const std::string& set, const std::string& data, const std::string& out) {
    form.TxtSetFile.setText(set);
    form.TxtDataFile.setText(data);
    form.TxtOutFile.setText(out);
  }
  // The report lines from the end of the set-up on.
  static std::vector<std::string> summary(const fs::path& report) {
    std::ifstream in(report);
    std::vector<std::string> lines;
    bool on = false;
    for (std::string line; std::getline(in, line);) {
      // Once the marker is seen, on stays true, so the marker's own line and all after it are
      // kept. A report without the marker, or a file that cannot be opened, gives an empty list.
      on = on || line.find("END OF INPUT SETUP") != std::string::npos;
      if (on) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(RunTest, TheExampleStudyBuiltInTheFormRunsInKestavAndItsReportIsShown) {
  form.TxtProgTitle.userEdit("EXAMPLE STUDY: LIKING, TRUST AND DISTANCE IN THREE STUDENT PROJECT TEAMS");
  setGroups(3);
  form.ChkVarGrpSize.userClick();
  form.LstGroups.userClick(0);
  // The groups get 5, 6 and 5 persons. Only the first group is clicked, so the loop relies on the
  // enter button moving the choice on to the next one.
  for (const char* size : {"5", "6", "5"}) {
    form.TxtNumInGroup.userEdit(size);
    form.BTNentergroup.userClick();
  }
  for (const char* name : {"LIKING", "TRUST", "DISTANCE"}) addDyadic(name);
  addPersonality("EXTRAVERT");
  addPersonality("AGREEABLE");
  form.RBPerAfterDy.userClick();
  form.ChkSelfM.userClick();
  form.ChkReverseVar.userClick();
  // Index 2 is DISTANCE, the third dyadic variable added above; it is the one to be reversed.
  form.CmbDyVar.userClick(2);
  form.CmdDyVarRev.userClick();
  form.TxtRevScore.userEdit("8");
  form.RadOut4.userClick();
  form.RadAP2.userClick();
  form.TxtFortran.userEdit("(20F3.0)");
  fs::create_directories(dir / "my study");
  fs::copy_file(fs::path(EXAMPLE_STUDY) / "study.dat", dir / "my study" / "study.dat");
  // The directory has a blank in its name and the paths are relative, so both have to survive the
  // save, the pointer file and the start of the engine.
  names("my study/teams.set", "my study/study.dat", "my study/teams.out");
  ASSERT_TRUE(form.GenInstr.Enabled());
  ASSERT_TRUE(form.Modified);

  // The answer is queued before the click, because the question comes up during it.
  dialogs.answer(ctl::Answer::Yes);  // save before running
  form.GenInstr.userClick();
  // The question about saving is the one box expected; a failed save or run would add another.
  ASSERT_EQ(dialogs.boxes.size(), 1u) << dialogs.boxes.back().text;
  EXPECT_EQ(dialogs.boxes[0].text, "Changes have been made, do you want to save it before running Kestav?");
  EXPECT_FALSE(form.Modified);
  const fs::path study = fs::canonical(dir / "my study");
  // The names are written relative to the set file's directory, so "my study/study.dat" becomes
  // "study.dat".
  EXPECT_EQ(ReadWhole(study / "qj.ist"), "teams.set\nstudy.dat\nteams.out\n");
  ASSERT_EQ(shown, std::vector<std::string>{(study / "teams.out").string()});

  // The same analysis as the example's own set file gives.
  fs::create_directories(dir / "example");
  for (const char* f : {"study.set", "study.dat", "QJ.IST"})
    fs::copy_file(fs::path(EXAMPLE_STUDY) / f, dir / "example" / f);
  // The engine started by hand finds its pointer file, here QJ.IST, in the current directory.
  fs::current_path(dir / "example");
  // The quotes keep a path with blanks in one piece for the shell.
  ASSERT_EQ(std::system(("'" + std::string(KESTAV_BINARY) + "' > console.txt").c_str()), 0);
  std::vector<std::string> expected = summary(dir / "example" / "study.out");
  // Two empty summaries would also be equal, so the expected one must have real content before the
  // comparison counts.
  ASSERT_GT(expected.size(), 50u);
  EXPECT_EQ(summary(study / "teams.out"), expected);
}

TEST_F(RunTest, ThePointerFileHasThreeFourOrFiveLinesByTheSetFileOnDisk) {
  struct Case {
    char output, effects;  // problem record columns 10 and 20 on disk
    const char* lines;
  };
  // In these cases output '4' adds the line c.out and effects '5' or '6' adds i.out. So '4' with
  // '0' gives four lines, and '4' with '6' gives all five.
  const Case cases[] = {
      {'3', '2', "s.set\nd.dat\no.out\n"},
      {'4', '0', "s.set\nd.dat\no.out\nc.out\n"},
      {'0', '5', "s.set\nd.dat\no.out\ni.out\n"},
      {'4', '6', "s.set\nd.dat\no.out\nc.out\ni.out\n"},
  };
  // This engine writes no report; the test looks only at the pointer file, which is written before
  // the start.
  fakeEngine("exit 0");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.output) + c.effects);
    std::string problem = " 4 1  1010  0000 000000000";
    // Columns count from one and the string from zero, so column 10 is index 9 and column 20 is
    // index 19.
    problem[9] = c.output;
    problem[19] = c.effects;
    std::ofstream(dir / "s.set") << "TITLE\n" << problem << "\n";
    names("s.set", "d.dat", "o.out");
    // The form's own options do not count: the engine reads the file on disk.
    form.TxtCoVar.setText("c.out");
    form.TxtIndDif.setText("i.out");
    // A study marked as changed would bring up the question about saving before the run; here
    // s.set must stay as written above.
    form.Modified = false;
    form.ExecuteWinKestav1.userClick();
    EXPECT_EQ(ReadWhole(dir / "qj.ist"), c.lines);
  }
}

TEST_F(RunTest, AnUpperCasePointerFileInTheDirectoryIsTheOneWritten) {
  fakeEngine("exit 0");
  // The old lines must be gone afterwards, since the whole file is compared below.
  std::ofstream(dir / "QJ.IST") << "old.set\nold.dat\nold.out\n";
  std::ofstream(dir / "s.set") << "TITLE\n 4 1  1010  0000 000000000\n";
  // Three kinds of path: the set file's directory is dropped from its name, a file below it keeps
  // "sub/", and one outside stays absolute.
  names((dir / "s.set").string(), (dir / "sub" / "d.dat").string(), "/elsewhere/o.out");
  form.Modified = false;
  form.BtnRun.setEnabled(true);
  form.BtnRun.userClick();
  EXPECT_EQ(ReadWhole(dir / "QJ.IST"), "s.set\nsub/d.dat\n/elsewhere/o.out\n");
  // On a file system that tells upper from lower case, a second pointer file could stand beside
  // the first; none may appear.
  EXPECT_FALSE(fs::exists(dir / "qj.ist"));
}

TEST_F(RunTest, WhatStopsARunBeforeTheEngineStarts) {
  // The script leaves started.txt behind, so a start that should not have happened can be seen on
  // disk.
  fakeEngine("echo started > started.txt");
  struct Case {
    const char* what;
    std::function<void(RunTest&)> prepare;
    const char* message;
  };
  // Each case changes one thing in an otherwise runnable study. A line end matters because the
  // pointer file has one name per line: "d.dat\nx.set" would fill two lines and push the output
  // name down to the fourth.
  const Case cases[] = {
      {"no set file name", [](RunTest& t) { t.names("", "d.dat", "o.out"); },
       "Enter the set file's name on the File Names page before running Kestav."},
      {"no data file name", [](RunTest& t) { t.names("s.set", "", "o.out"); },
       "Enter the name of the data file on the File Names page before running Kestav."},
      {"blanks for a data file name", [](RunTest& t) { t.names("s.set", "   ", "o.out"); },
       "Enter the name of the data file on the File Names page before running Kestav."},
      {"line end in a name", [](RunTest& t) { t.names("s.set", "d.dat\nx.set", "o.out"); },
       "The name of the data file holds a control character; Kestav cannot be run with it."},
      {"line end in the set file's name of a changed study", [](RunTest& t) {
         // No answer is queued although the study is changed, and the refusal must be the last box
         // shown.
         t.names("s.set\nx", "d.dat", "o.out");
         t.form.TxtProgTitle.userEdit("not saved under that name");
       },
       "The name of the set file holds a control character; Kestav cannot be run with it."},
      {"no name for the individual differences file that the set file asks for", [](RunTest& t) {
         // Column 20 holds 5, which calls for the individual differences file, and its name is
         // then cleared.
         std::ofstream(t.dir / "s.set") << "TITLE\n 4 1  1010  0000 005000000\n";
         t.names("s.set", "d.dat", "o.out");
         t.form.TxtIndDif.Clear();
       },
       "Enter the name of the individual differences file on the File Names page before running Kestav."},
      {"save refused", [](RunTest& t) {
         // After the answer No the run ends silently, so the question itself is the last box.
         t.names("s.set", "d.dat", "o.out");
         t.form.TxtProgTitle.userEdit("refused");
         t.dialogs.answer(ctl::Answer::No);
       },
       "Changes have been made, do you want to save it before running Kestav?"},
      {"save failed", [](RunTest& t) {
         // The directory "missing" does not exist, so the save the user agreed to fails, and the
         // run must not go on with what is on disk.
         t.names("missing/s.set", "d.dat", "o.out");
         t.form.TxtProgTitle.userEdit("failed");
         t.dialogs.answer(ctl::Answer::Yes);
       },
       "was not saved: No such file or directory"},
      {"a typed group size that is no number", [](RunTest& t) {
         t.names("s.set", "d.dat", "o.out");  // the last case: the size stays typed
         t.form.TxtNumInGroup.userEdit("x");
       },
       "The group size \"x\" is not a whole number; Kestav was not run."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew for each case, because a case may have replaced it.
    std::ofstream(dir / "s.set") << "TITLE\n 4 1  1010  0000 000000000\n";
    // Cleared before prepare, which may edit the study and mark it as changed again.
    form.Modified = false;
    dialogs.boxes.clear();
    c.prepare(*this);
    form.ExecuteWinKestav1.userClick();
    ASSERT_FALSE(dialogs.boxes.empty());
    EXPECT_NE(dialogs.boxes.back().text.find(c.message), std::string::npos) << dialogs.boxes.back().text;
    EXPECT_FALSE(fs::exists(dir / "started.txt"));
    EXPECT_FALSE(fs::exists(dir / "qj.ist"));
    EXPECT_TRUE(shown.empty());
    // An answer left over would mean that the question it was meant for never came up.
    EXPECT_TRUE(dialogs.scriptUsedUp());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "only s.set and fake";
  }
}

// A name with blanks around it names the file without them everywhere: the set
// file saved, the pointer file's lines, which the engine reads without trailing
// blanks, and the report shown.
TEST_F(RunTest, BlanksAroundAFileNameAreNotPartOfIt) {
  // Writes a report where the pointer file's third line, taken whole, says.
  fakeEngine("{ IFS= read -r s; IFS= read -r d; IFS= read -r o; } < qj.ist; echo REPORT > \"$o\"");
  // Pointers to members let one loop put blanks around each of the five names in turn, while the
  // other four stay plain.
  const std::vector<ctl::Edit TFrm1::*> edits = {&TFrm1::TxtSetFile, &TFrm1::TxtDataFile, &TFrm1::TxtOutFile,
                                                 &TFrm1::TxtCoVar, &TFrm1::TxtIndDif};
  // These two options make the saved set file call for all five names, so each of them reaches the
  // pointer file.
  form.RadOut5.userClick();
  form.RadAP5.userClick();
  for (ctl::Edit TFrm1::*edit : edits) {
    SCOPED_TRACE((form.*edit).name());
    // Results of the previous round would otherwise satisfy the checks below without a new save or
    // run.
    for (const char* f : {"s.set", "o.out", "qj.ist"}) fs::remove(dir / f);
    names("s.set", "d.dat", "o.out");
    form.TxtCoVar.setText("c.out");
    form.TxtIndDif.setText("i.out");
    (form.*edit).setText(" " + (form.*edit).Text() + "  ");
    EXPECT_TRUE(form.GenInstr.Enabled());
    // Typing a title marks the study as changed, so the run has to save first and the set file's
    // name is put to use too.
    form.TxtProgTitle.userEdit(std::string("Blanks around ") + (form.*edit).name());
    dialogs.boxes.clear();
    shown.clear();
    dialogs.answer(ctl::Answer::Yes);  // save before running
    form.GenInstr.userClick();
    ASSERT_EQ(dialogs.boxes.size(), 1u) << dialogs.boxes.back().text;
    EXPECT_FALSE(form.Modified);
    // rfind from position 0 matches only at the start, so this asks whether the saved file begins
    // with the title.
    EXPECT_EQ(ReadWhole(dir / "s.set").rfind("Blanks around ", 0), 0u);
    EXPECT_EQ(ReadWhole(dir / "qj.ist"), "s.set\nd.dat\no.out\nc.out\ni.out\n");
    EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "o.out").string()});
    // A file saved under a name with its blanks would be a fifth entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4) << "s.set, qj.ist, o.out, fake";
  }
}

TEST_F(RunTest, AnEngineDirectoryGivenRelativeIsTakenAgainstWinKestavsDirectoryNotTheSetFiles) {
  // The report goes to the script's current directory, so finding it in study shows that the
  // engine ran there, although its own path was resolved from the directory above.
  fakeEngine("echo report > o.out");
  form.TxtExeDir.setText("fake");  // as a configuration line "ksvpath fake/kestav" leaves it
  fs::create_directories(dir / "study");
  std::ofstream(dir / "study" / "s.set") << "TITLE\n 4 1  1010  0000 000000000\n";
  names("study/s.set", "study/d.dat", "study/o.out");
  form.Modified = false;
  form.ExecuteWinKestav1.userClick();
  EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
  EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "study" / "o.out").string()});

  // A program that is not there is named in full, so that the user sees where it was looked for.
  form.TxtExeDir.setText("nowhere");
  dialogs.boxes.clear();
  form.ExecuteWinKestav1.userClick();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Kestav could not be started: " + (fs::current_path() / "nowhere" / "kestav").string() +
                                       ": No such file or directory. Set it under Path > Kestav Directory.");
}

TEST_F(RunTest, AnEngineThatFailsIsShownWithItsConsoleAndAnOldReportIsNotShownAsNew) {
  struct Case {
    const char* what;
    std::string engine;  // script body; empty: no engine there
    const char* message;
    bool reportShown;
  };
  const Case cases[] = {
      {"missing engine", "",
       "Kestav could not be started: DIR/nowhere/kestav: No such file or directory. Set it under Path > Kestav "
       "Directory.",
       false},
      {"crash", "echo working; kill -SEGV $$",
       "Kestav stopped abnormally (signal 11, Segmentation fault). It wrote no report.\n\nIts console "
       "output:\nworking",
       false},
      {"exit status", "echo 'DATA FILE NOT FOUND: d.dat'; exit 1",
       "Kestav ended with exit status 1. It wrote no report.\n\nIts console output:\nDATA FILE NOT FOUND: d.dat",
       false},
      {"fatal lines, report written", "echo report > o.out; echo '      FATAL ERROR ENCOUNTERED'",
       "Kestav reported a fatal error. Its report follows.\n\nIts console output:\n      FATAL ERROR ENCOUNTERED",
       true},
      {"no report", "true", "Kestav ended without writing the output file DIR/o.out.\n\nIt wrote nothing on its "
                            "console.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.engine.empty())
      form.TxtExeDir.setText((dir / "nowhere").string());
    else
      fakeEngine(c.engine);
    std::ofstream(dir / "s.set") << "TITLE\n 4 1  1010  0000 000000000\n";
    // A report is already there before each run. Where the engine writes none, this one must not
    // be taken for its result, even after exit status 0 as in the last case.
    std::ofstream(dir / "o.out") << "the previous report\n";
    names("s.set", "d.dat", "o.out");
    form.Modified = false;
    dialogs.boxes.clear();
    shown.clear();
    form.ExecuteWinKestav1.userClick();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    std::string expected = c.message;
    const std::string canonical = fs::canonical(dir).string();
    // DIR in the expected text stands for the resolved study directory, known only at run time.
    for (auto at = expected.find("DIR"); at != std::string::npos; at = expected.find("DIR"))
      expected.replace(at, 3, canonical);
    // The missing engine is named by the directory as it was set in the form, unresolved, so the
    // path is turned back to dir here.
    if (c.engine.empty()) expected.replace(expected.find(canonical), canonical.size(), dir.string());
    EXPECT_EQ(dialogs.boxes[0].text, expected);
    EXPECT_EQ(shown.size(), c.reportShown ? 1u : 0u);
  }
}

TEST_F(RunTest, AFatalReportOfKestavIsShownWithTheConsole) {
  addDyadic("LIKING");  // three persons a group: too few for KESTAV
  form.TxtFortran.userEdit("(3F1.0)");
  std::ofstream(dir / "d.dat") << "123\n456\n789\n";
  names("s.set", "d.dat", "o.out");
  dialogs.answer(ctl::Answer::Yes);
  form.GenInstr.userClick();
  // The first box is the question about saving and the second the engine's fatal error.
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  const std::string& message = dialogs.boxes[1].text;
  EXPECT_EQ(message.rfind("Kestav stopped with the fatal error \"IF GROUP SIZE THREE, THERE MUST BE NO "
                          "RECIPROCITY\". Its report follows.\n\nIts console output:\n",
                          0),
            0u)
      << message;
  // Text from the engine's console must be in the message as well, not just the heading that
  // announces it.
  EXPECT_NE(message.find("OUTPUT FILE: o.out"), std::string::npos) << message;
  ASSERT_EQ(shown.size(), 1u);
  std::string report = ReadWhole(shown[0]);
  EXPECT_NE(report.find("FATAL ERROR ENCOUNTERED"), std::string::npos);
}


// The script writes 2000 lines of about 50 bytes, some 100,000 bytes in all. The message keeps the
// end of them and puts "..." where the beginning was cut.
TEST_F(RunTest, AnEngineThatWritesMuchOnItsConsoleNeverBlocksAndItsEndIsShown) {
  // Far more than a pipe holds; the run would hang if the console were not read as it comes.
  fakeEngine("i=0; while [ $i -lt 2000 ]; do echo \"line $i of the console, written to fill the pipe\"; "
             "i=$((i+1)); done; exit 3");
  std::ofstream(dir / "s.set") << "TITLE\n 4 1  1010  0000 000000000\n";
  names("s.set", "d.dat", "o.out");
  form.Modified = false;
  form.ExecuteWinKestav1.userClick();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  const std::string& message = dialogs.boxes[0].text;
  EXPECT_EQ(message.rfind("Kestav ended with exit status 3. It wrote no report.\n\nIts console output:\n...\n", 0), 0u);
  EXPECT_NE(message.find("line 1999 of the console, written to fill the pipe"), std::string::npos);
  EXPECT_EQ(message.find("line 0 of"), std::string::npos);
}

}  // namespace
}  // namespace winkestav::testing
