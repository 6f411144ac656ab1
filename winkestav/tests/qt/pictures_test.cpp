// Draws the main window into PNG pictures in the build tree: after start, and
// after New with three dyadic variables added.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>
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

namespace winkestav::qt {
namespace {

// A typical study entered through the widgets' models: three groups of 5, 6 and
// 5 persons with drops per group, three dyadic and two personality variables,
// one format per group with a separate personality format, effects to a file.
void enterTypicalStudy(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtProgTitle.userEdit("Project teams, spring term");
  f.TxtNumGroups.userEdit("3");
  f.ChkVarGrpSize.userClick();
  for (const char* size : {"5", "6", "5"}) {
    f.TxtNumInGroup.userEdit(size);
    f.BTNentergroup.userClick();
  }
  f.ChkDropSub.userClick();
  f.LstGroups.userClick(1);
  f.CmbDrop.userClick(3);
  f.CmdDrop.userClick();
  for (const char* name : {"LIKING", "TRUST", "DISTANCE"}) {
    f.TxtDyVars.userEdit(name);
    f.CmdDyVarAdd.userClick();
  }
  for (const char* name : {"EXTRAVERT", "AGREEABLE"}) {
    f.TxtPerVars.userEdit(name);
    f.CmdPerVarAdd.userClick();
  }
  f.ChkSelfM.userClick();
  f.RBPerAfterDy.userClick();
  f.RadFmtInfo4.userClick();
  const char* dyadic[] = {"(15F3.0)", "(18F3.0)", "(15F3.0)"};
  for (int g = 0; g < 3; ++g) {
    f.LstGrpFmt.userClick(g);
    f.TxtFortran.userEdit(dyadic[g]);
    f.TxtFortranPer.userEdit("(2F3.0)");
  }
  f.LstGrpFmt.userClick(1);
  f.RadOut4.userClick();
  f.RadAP6.userClick();
  f.RadIE2.userClick();
  f.TxtSetFile.userEdit("/home/study/teams.set");
  f.TxtDataFile.userEdit("/home/study/teams.dat");
  f.TxtOutFile.userEdit("/home/study/teams.out");
  f.TxtIndDif.userEdit("/home/study/teams-effects.out");
}

TEST(MainWindowPictures, EachPageOfATypicalStudy) {
  WinKestavProgram program;
  program.Frm1.Show();
  enterTypicalStudy(program.Frm1);
  auto* tabs = program.mainWindow->findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  struct Page {
    int index;
    const char* picture;
  };
  for (const Page& p : {Page{0, "winkestav-basic.png"}, Page{1, "winkestav-variables.png"},
                        Page{2, "winkestav-data-format.png"}, Page{3, "winkestav-output.png"},
                        Page{6, "winkestav-file-names.png"}}) {
    SCOPED_TRACE(p.picture);
    program.Frm1.PageControl1.userSelectPage(p.index);
    EXPECT_EQ(tabs->currentIndex(), p.index);
    EXPECT_TRUE(savePicture(*program.mainWindow, p.picture));
  }
  EXPECT_TRUE(program.Frm1.GenInstr.Enabled());
}

// The output options with the keyboard: the focus on the checked option, Down twice
// moves the selection two options on, as the picture shows.
TEST(MainWindowPictures, OutputOptionsChosenWithTheArrowKeys) {
  WinKestavProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  program.Frm1.FileNewItem.userClick();
  program.Frm1.PageControl1.userSelectPage(3);
  auto* first = program.mainWindow->findChild<QRadioButton*>("RadOut1");
  ASSERT_NE(first, nullptr);
  program.mainWindow->activateWindow();
  if (!QTest::qWaitForWindowActive(program.mainWindow.get())) GTEST_SKIP() << "the window cannot take the focus here";
  first->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(program.Frm1.RadOut3.Checked());
  EXPECT_FALSE(program.Frm1.RadOut1.Checked());
  EXPECT_EQ(QApplication::focusWidget(), program.mainWindow->findChild<QRadioButton*>("RadOut3"));
  EXPECT_TRUE(savePicture(*program.mainWindow, "winkestav-output-keyboard.png"));
}

}  // namespace
}  // namespace winkestav::qt
