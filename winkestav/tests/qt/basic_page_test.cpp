// The Basic page on real widgets: group sizes typed group after group with
// Enter, the focus and selection staying in the size edit, a drop, and a size
// that counts once the edit is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {
namespace {

TEST(BasicPage, SizesTypedGroupAfterGroupWithEnter) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  f.FileNewItem.userClick();
  auto* count = program.mainWindow->findChild<QLineEdit*>("TxtNumGroups");
  auto* groups = program.mainWindow->findChild<QListWidget*>("LstGroups");
  auto* size = program.mainWindow->findChild<QLineEdit*>("TxtNumInGroup");
  ASSERT_TRUE(count && groups && size);
  count->selectAll();
  QTest::keyClicks(count, "3");
  EXPECT_EQ(groups->count(), 3);
  f.ChkVarGrpSize.userClick();
  EXPECT_EQ(groups->currentRow(), 0);

  size->setFocus();
  size->selectAll();
  for (const char* typed : {"5", "6", "30"}) {
    // The whole text is selected, so typing replaces it.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), size) << typed;
  }
  EXPECT_EQ(*f.GrpSizes, (std::vector<int>{5, 6, 25}));
  EXPECT_EQ(groups->currentRow(), 0);
  EXPECT_EQ(size->text(), "5");

  // A drop in the second group, through the list and the button.
  f.ChkDropSub.userClick();
  QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(groups->item(1)).center());
  auto* subjects = program.mainWindow->findChild<QListWidget*>("CmbDrop");
  auto* drop = program.mainWindow->findChild<QPushButton*>("CmdDrop");
  ASSERT_TRUE(subjects && drop);
  ASSERT_EQ(subjects->count(), 6);
  QTest::mouseClick(subjects->viewport(), Qt::LeftButton, {}, subjects->visualItemRect(subjects->item(3)).center());
  QTest::mouseClick(drop, Qt::LeftButton);
  EXPECT_EQ(subjects->item(3)->text(), "Subject 4 D");
  ASSERT_EQ(f.DropList.size(), 1u);
  EXPECT_EQ(f.DropList[0].group, 2);
  EXPECT_EQ(f.DropList[0].subject, 4);
  f.Modified = false;
}

// A size typed and left with Tab, without Enter, is the size of all groups.
TEST(BasicPage, ASizeTypedAndLeftCounts) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  f.FileNewItem.userClick();
  auto* size = program.mainWindow->findChild<QLineEdit*>("TxtNumInGroup");
  ASSERT_TRUE(size);
  size->setFocus();
  size->selectAll();
  QTest::keyClicks(size, "7");
  ASSERT_EQ(f.CommonGrpSize, 3);
  QTest::keyClick(size, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), size);
  EXPECT_EQ(f.CommonGrpSize, 7);
  EXPECT_TRUE(f.Modified);
  f.Modified = false;
}

}  // namespace
}  // namespace winkestav::qt
