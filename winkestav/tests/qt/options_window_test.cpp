// The options form in its window: Path > Kestav Directory shows it with the
// configuration file read, a typed path is saved into winksv.cfg in the start-up
// directory, and a picture of the window is drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/tests/support/scratch_directory.h"
#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {
namespace {

// Each test runs in a scratch directory as the start-up directory.
struct OptionsWindowTest : ::testing::Test {
  frontend::testing::ScratchCurrentDirectory scratch{"winkestav-qt"};
};

TEST_F(OptionsWindowTest, PathMenuShowsTheConfiguredPathAndSaveWritesTheTypedOne) {
  std::ofstream("winksv.cfg") << "ksvpath /opt/social relations/kestav\n";
  WinKestavProgram program;
  program.Frm1.Show();
  program.Frm1.EditOptions1.userClick();
  ASSERT_TRUE(program.optionsWindow->isVisible());
  EXPECT_EQ(program.optionsWindow->windowTitle(), "WinKestav - Kestav.exe Directory");
  auto* path = program.optionsWindow->findChild<QLineEdit*>("TxtKsvPath");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->text(), "/opt/social relations/kestav");
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/opt/social relations");

  QDir().mkpath(WINKESTAV_PICTURES);
  EXPECT_TRUE(program.optionsWindow->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-options.png"));

  path->selectAll();
  QTest::keyClicks(path, "/usr/local/bin/kestav");
  QTest::mouseClick(program.optionsWindow->findChild<QPushButton*>("CmdOptSave"), Qt::LeftButton);
  EXPECT_FALSE(program.optionsWindow->isVisible());
  std::ifstream in("winksv.cfg");
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "ksvpath /usr/local/bin/kestav\n");
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/usr/local/bin");
}

TEST_F(OptionsWindowTest, NewReadsTheConfigurationOnceWithoutShowingTheForm) {
  std::ofstream("winksv.cfg") << "ksvpath /opt/bin/kestav\n";
  WinKestavProgram program;
  program.Frm1.Show();
  program.Frm1.FileNewItem.userClick();
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/opt/bin");
  EXPECT_FALSE(program.optionsWindow->isVisible());
}

}  // namespace
}  // namespace winkestav::qt
