// Draws the Basic and Reorder pages of a typical block study into PNG pictures in
// the build tree: two groups of four mothers and six children (an asymmetric
// block), one person dropped, and the rows and columns reordered alike with one
// record for every group.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

bool savePicture(QWidget& window, const QString& name) {
  QDir().mkpath(WINDURMEL_PICTURES);
  QPixmap picture = window.grab();
  return !picture.isNull() && picture.save(QString(WINDURMEL_PICTURES) + "/" + name);
}

void enterTypicalStudy(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtProgTitle.userEdit("Mothers and children, spring visits");
  f.TxtNumGroups.userEdit("2");
  f.TxtNumSubGroup1.userEdit("4");
  f.TxtNumSubGroup2.userEdit("6");
  f.RadDesTy1.userClick();
  f.TxtNameSubGroup1.userEdit("MOTHERS");
  f.TxtNameSubGroup2.userEdit("CHILDREN");
  f.ChkDropSub.userClick();
  f.CmbDrop.userClick(6);
  f.CmdDrop.userClick();
  for (const char* name : {"WARMTH", "CONTROL"}) {
    f.TxtDyVars.userEdit(name);
    f.CmdDyVarAdd.userClick();
  }
  f.RadRePat2.userClick();
  f.RadReNewSame1.userClick();
  f.MemoReorder.userEdit(" 2 1 4 3 5 6 7 8 9 10\n");
}

TEST(MainWindowPictures, TheBasicAndReorderPagesOfATypicalStudy) {
  ScriptedProgram program;
  program.Frm1.Show();
  enterTypicalStudy(program.Frm1);
  auto* tabs = program.mainWindow->findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  program.Frm1.PageControl1.userSelectPage(0);
  EXPECT_EQ(tabs->currentWidget()->objectName(), "Groups");
  EXPECT_TRUE(savePicture(*program.mainWindow, "windurmel-basic.png"));

  program.Frm1.PageControl1.userSelectPage(6);
  EXPECT_EQ(tabs->currentWidget()->objectName(), "Reorder");
  auto* memo = program.mainWindow->findChild<QPlainTextEdit*>("MemoReorder");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(memo->toPlainText(), " 2 1 4 3 5 6 7 8 9 10\n");
  EXPECT_EQ(program.Frm1.LblNumReor.Caption(), "1 record(s) needed");
  EXPECT_TRUE(savePicture(*program.mainWindow, "windurmel-reorder.png"));
}

}  // namespace
}  // namespace windurmel::qt
