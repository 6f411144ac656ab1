// Run in the window: the Run button starts the kestav beside the program (the
// built tree needs no configuration), the window is disabled meanwhile, and the
// report opens in the viewer, whose picture is drawn; a text editor named by
// SR_TEXT_EDITOR gets the file instead.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frontend/qt/run_hooks.h"
#include "frontend/qt/testing/input_during_run.h"
#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {

using namespace frontend::qt;
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own as the current one, holding the example's set and data
// files. The old directory is noted when the fixture is built, before SetUp moves away from it.
struct RunWindow : ::testing::Test {
  fs::path before = fs::current_path();
  fs::path dir;
  void SetUp() override {
    ::unsetenv(kTextEditorVariable);  // the built-in viewer unless a test names an editor
    std::string pattern = (fs::temp_directory_path() / "winkestav-run-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so dir can be taken from pattern only after
    // the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    fs::current_path(dir);
    for (const char* f : {"study.set", "study.dat"}) fs::copy_file(fs::path(EXAMPLE_STUDY) / f, dir / f);
  }
  void TearDown() override {
    ::unsetenv(kTextEditorVariable);
    // The directory is left before it is removed, and the next fixture finds the starting
    // directory again.
    fs::current_path(before);
    fs::remove_all(dir);
  }
};

TEST_F(RunWindow, TheRunButtonRunsKestavAndTheViewerShowsItsReport) {
  WinKestavProgram program;
  program.Frm1.Show();
  program.Frm1.FileNewItem.userClick();
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "");  // no configuration file here
  program.Frm1.TxtSetFile.setText("study.set");
  program.Frm1.TxtDataFile.setText("study.dat");
  program.Frm1.TxtOutFile.setText("study.out");
  // With the study not marked as changed, Run asks nothing about saving and the copied study.set
  // is used as it stands.
  program.Frm1.Modified = false;
  bool disabledWhileRunning = false;
  auto running = program.Frm1.EngineRunning;
  bool closeRefusedWhileRunning = false;
  // The hook already in place is wrapped, not replaced. It is called first, so the window has its
  // running state when it is examined; the call with false is only passed on.
  program.Frm1.EngineRunning = [&](bool on) {
    running(on);
    if (!on) return;
    disabledWhileRunning = !program.mainWindow->isEnabled();
    closeRefusedWhileRunning = !program.mainWindow->close() && program.mainWindow->isVisible();
  };
  program.Frm1.PageControl1.userSelectPage(6);
  auto* run = program.mainWindow->findChild<QPushButton*>("GenInstr");
  ASSERT_NE(run, nullptr);
  ASSERT_TRUE(run->isEnabled());
  // The run takes place within this click, so the checks below need no waiting.
  QTest::mouseClick(run, Qt::LeftButton);

  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_TRUE(closeRefusedWhileRunning);
  EXPECT_FALSE(program.Frm1.closed());
  EXPECT_TRUE(program.mainWindow->isEnabled());
  // The viewer is looked up by the resolved path, which differs from dir where the temporary
  // directory is reached through a link.
  ViewerWindow* viewer = program.viewers.window(QString::fromStdString((fs::canonical(dir) / "study.out").string()));
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->text()->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(viewer->text()->isReadOnly());
  EXPECT_TRUE(QFontInfo(viewer->text()->font()).fixedPitch());
  EXPECT_TRUE(viewer->text()->toPlainText().contains("END OF PROCESSING FOR   3 GROUPS"));
  EXPECT_FALSE(viewer->text()->toPlainText().contains('\r'));
  QDir().mkpath(WINKESTAV_PICTURES);
  EXPECT_TRUE(viewer->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-viewer-report.png"));
}

TEST_F(RunWindow, KeysAndClicksGivenWhileKestavRunsAreDiscarded) {
  WinKestavProgram program;
  frontend::qt::testing::ExpectInputWhileTheEngineRunsDiscarded(program.Frm1, *program.mainWindow, dir);
  EXPECT_TRUE(program.mainWindow->isEnabled());
}

TEST_F(RunWindow, ATextEditorNamedInTheEnvironmentGetsTheFileAsItsOneArgument) {
  // The script ends every argument with a bar. One argument gives "/some dir/study.out|"; a name
  // split at its blank would give "/some|dir/study.out|".
  std::ofstream("editor.sh") << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << (dir / "arguments").string() << "\"\n";
  fs::permissions("editor.sh", fs::perms::owner_all);
  ::setenv(kTextEditorVariable, (dir / "editor.sh").c_str(), 1);
  WinKestavProgram program;
  program.Frm1.StartTextEditor("/some dir/study.out");
  // The editor runs on its own after the call returns, so its file is awaited, for about 5 seconds
  // at the least (500 times 10 ms).
  for (int i = 0; i < 500 && !fs::exists(dir / "arguments"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The shell creates the file before printf fills it, so its existence alone does not mean that
  // the text is there.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(dir / "arguments");
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "/some dir/study.out|");
  EXPECT_EQ(program.viewers.window("/some dir/study.out"), nullptr);
}

}  // namespace
}  // namespace winkestav::qt
