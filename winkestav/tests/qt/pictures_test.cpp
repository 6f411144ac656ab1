// Draws the main window into PNG pictures in the build tree: after start, and
// after New with three dyadic variables added.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {
namespace {

bool savePicture(QWidget& window, const QString& name) {
  QDir().mkpath(WINKESTAV_PICTURES);
  QPixmap picture = window.grab();
  return !picture.isNull() && picture.save(QString(WINKESTAV_PICTURES) + "/" + name);
}

TEST(MainWindowPictures, AfterStartAndAfterNewWithThreeDyadicVariables) {
  WinKestavProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(program.mainWindow->isVisible());
  EXPECT_TRUE(savePicture(*program.mainWindow, "winkestav-start.png"));

  program.Frm1.FileNewItem.userClick();
  for (const char* name : {"Liking", "Trust", "Respect"}) {
    program.Frm1.TxtDyVars.userEdit(name);
    program.Frm1.CmdDyVarAdd.userClick();
  }
  program.Frm1.PageControl1.userSelectPage(1);
  auto* tabs = program.mainWindow->findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(savePicture(*program.mainWindow, "winkestav-new-three-variables.png"));
}

}  // namespace
}  // namespace winkestav::qt
