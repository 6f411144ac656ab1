// WinDurmel's own texts on the shared windows: Path > Durmel Directory shows the
// options form with windml.cfg read from the start-up directory, Save writes the
// typed path there under its key, Enter in the form saves and Escape closes it
// unsaved, and the about box names the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/qt/testing/keyboard_steps.h"
#include "frontend/tests/support/scratch_directory.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

namespace fs = std::filesystem;

// Each test runs in a scratch directory as the start-up directory.
struct OptionsWindowTest : ::testing::Test {
  // As a fixture member it is built before the test body and outlives the ScriptedProgram each
  // body declares, so the relative name windml.cfg means the same scratch file to the test and to
  // the program throughout.
  frontend::testing::ScratchCurrentDirectory scratch{"windurmel-qt"};
};

// findChildren searches the whole tree below the window, so actions in menus are found without
// opening them. The texts keep their & marks, and the expected strings must carry them too.
QStringList menuTexts(QWidget& window) {
  QStringList texts;
  for (QAction* action : window.findChildren<QAction*>()) texts << action->text();
  return texts;
}

TEST_F(OptionsWindowTest, PathMenuShowsTheConfiguredPathAndSaveWritesTheTypedOneIntoWindmlCfg) {
  // The unnamed stream is closed at the end of this statement, so the whole line is on disk before
  // the program starts. The blank inside the path checks that the value runs to the end of the
  // line and not to the next blank.
  std::ofstream("windml.cfg") << "dmlpath /opt/social relations/durmel\n";
  ScriptedProgram program;
  program.Frm1.Show();
  QStringList menus = menuTexts(*program.mainWindow);
  EXPECT_TRUE(menus.contains("&Durmel Directory")) << menus.join("|").toStdString();
  EXPECT_TRUE(menus.contains("&Run Durmel")) << menus.join("|").toStdString();
  EXPECT_EQ(program.mainWindow->findChild<QPushButton*>("GenInstr")->text(), "Run Durmel");

  program.Frm1.EditOptions1.userClick();
  ASSERT_TRUE(program.optionsWindow->isVisible());
  EXPECT_EQ(program.optionsWindow->windowTitle(), "WinDurmel - Durmel.exe Directory");
  auto* label = program.optionsWindow->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Path to durmel.exe");
  auto* path = program.optionsWindow->findChild<QLineEdit*>("TxtdmlPath");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->text(), "/opt/social relations/durmel");
  // TxtExeDir holds the directory without the program name: /opt/social relations/durmel gives
  // /opt/social relations.
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/opt/social relations");

  // Selecting the old path first makes the typed one replace it; otherwise the keys would be added
  // to the text already there.
  path->selectAll();
  QTest::keyClicks(path, "/usr/local/bin/durmel");
  QTest::mouseClick(program.optionsWindow->findChild<QPushButton*>("CmdOptSave"), Qt::LeftButton);
  EXPECT_FALSE(program.optionsWindow->isVisible());
  std::ifstream in("windml.cfg");
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "dmlpath /usr/local/bin/durmel\n");
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/usr/local/bin");
  // Saving must leave no settings file under this other name.
  EXPECT_FALSE(fs::exists("winksv.cfg"));
}

TEST_F(OptionsWindowTest, EnterInTheFormSavesAndEscapeClosesItUnsaved) {
  ScriptedProgram program;
  program.Frm1.Show();
  // The order of the rows matters, because both run on one program and one windml.cfg. Return
  // writes /usr/local/bin/durmel; Escape is then pressed after typing /opt/durmel, and the file
  // must still hold the path of the first row.
  const struct {
    Qt::Key key;
    const char* typed;
    const char* written;  // windml.cfg afterwards
  } presses[] = {
      {Qt::Key_Return, "/usr/local/bin/durmel", "dmlpath /usr/local/bin/durmel\n"},
      {Qt::Key_Escape, "/opt/durmel", "dmlpath /usr/local/bin/durmel\n"},
  };
  for (const auto& p : presses) {
    program.Frm1.EditOptions1.userClick();
    ASSERT_TRUE(program.optionsWindow->isVisible()) << p.typed;
    auto* path = program.optionsWindow->findChild<QLineEdit*>("TxtdmlPath");
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(frontend::qt::testing::FocusInActiveWindow(path)) << p.typed;
    path->selectAll();
    QTest::keyClicks(path, p.typed);
    QTest::keyClick(path, p.key);
    EXPECT_FALSE(program.optionsWindow->isVisible()) << p.typed;
    // The file is opened afresh for each key, so the text compared is what is on disk after the
    // form has closed.
    std::ifstream in("windml.cfg");
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), p.written) << p.typed;
  }
  // Escape must leave the main form alone as well: the directory is still that of the path saved
  // by Return, not /opt.
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/usr/local/bin");
  EXPECT_TRUE(program.scripted.fileRuns.empty());  // Browse was not opened
}

TEST_F(OptionsWindowTest, NewReadsWindmlCfgWithoutShowingTheFormAndAboutNamesTheProgram) {
  std::ofstream("windml.cfg") << "dmlpath /opt/bin/durmel\n";
  ScriptedProgram program;
  program.Frm1.Show();
  // New alone must fill TxtExeDir, /opt/bin/durmel giving /opt/bin, since the options form is not
  // opened anywhere in this test.
  program.Frm1.FileNewItem.userClick();
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/opt/bin");
  EXPECT_FALSE(program.optionsWindow->isVisible());
  EXPECT_EQ(program.mainWindow->windowTitle(), "WinDurmel - Set File Name");

  program.Frm1.HelpAboutItem.userClick();
  ASSERT_TRUE(program.aboutWindow->isVisible());
  EXPECT_EQ(program.aboutWindow->findChild<QLabel*>("ProductName")->text(), "WinDurmel");
  EXPECT_EQ(program.aboutWindow->findChild<QLabel*>("Comments")->text(),
            "Sets up social relations analyses of block designs.");
  QTest::mouseClick(program.aboutWindow->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_FALSE(program.aboutWindow->isVisible());
}

}  // namespace
}  // namespace windurmel::qt
