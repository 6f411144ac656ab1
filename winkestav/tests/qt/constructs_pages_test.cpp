// The Constructs and Correlated Errors pages through their widgets: a click on
// a tab refreshes the lists, several variables are chosen and assigned at once,
// and a partner is correlated with clicks; pictures of both pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {
namespace {

// Clicks the middle of a row as a user would. The click goes to the viewport because
// visualItemRect gives its rectangle in viewport coordinates. The row has to exist, since item()
// returns null past the end of the list.
void clickItem(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

TEST(ConstructsPages, BuiltAndCorrelatedWithClicks) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  // The mouse clicks below need a window that is really on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  f.FileNewItem.userClick();
  for (const char* name : {"LIKING", "TRUST", "WARM", "CLOSE"}) {
    f.TxtDyVars.userEdit(name);
    f.CmdDyVarAdd.userClick();
  }
  for (const char* name : {"Liking", "Closeness"}) {
    f.TxtConstruct.userEdit(name);
    f.CmdConstAdd.userClick();
  }
  auto* window = program.mainWindow.get();
  auto* tabs = window->findChild<QTabWidget*>("PageControl1");
  auto* constructs = window->findChild<QListWidget*>("CmbConst");
  auto* free = window->findChild<QListWidget*>("LstVars");
  auto* members = window->findChild<QListWidget*>("LstVarsConst");
  auto* add = window->findChild<QPushButton*>("CmdVarsConstAdd");
  // findChild gives null for a name it does not find, so the test stops here before any of these
  // is used.
  ASSERT_TRUE(tabs && constructs && free && members && add);
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(4).center());
  ASSERT_EQ(tabs->currentIndex(), 4);

  // Assigned variables leave the free list, so rows 0 and 1 are LIKING and TRUST for the first
  // construct, then WARM and CLOSE for the second. The two clicks carry no modifier key, so the
  // second must add to the selection and not replace it.
  for (int c = 0; c < 2; ++c) {
    clickItem(constructs, c);
    clickItem(free, 0);
    clickItem(free, 1);
    QTest::mouseClick(add, Qt::LeftButton);
  }
  // Two digits for each variable in the order they were added: 01 01 for LIKING and TRUST, 02 02
  // for WARM and CLOSE.
  EXPECT_EQ(f.ConRecInfo.Text(), "01010202");
  EXPECT_EQ(members->count(), 2);
  EXPECT_EQ(free->count(), 0);
  // Saving a picture does not create its directory; mkpath does, and also returns true when it
  // already exists.
  EXPECT_TRUE(QDir().mkpath(WINKESTAV_PICTURES));
  EXPECT_TRUE(window->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-constructs.png"));

  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(5).center());
  ASSERT_EQ(tabs->currentIndex(), 5);
  auto* available = window->findChild<QListWidget*>("CorAvailVarList");
  auto* possible = window->findChild<QListWidget*>("CorMapVarList");
  auto* correlated = window->findChild<QListWidget*>("CorVarList");
  auto* correlate = window->findChild<QPushButton*>("PBCorConnect");
  ASSERT_TRUE(available && possible && correlated && correlate);
  ASSERT_EQ(available->count(), 4);
  clickItem(available, 0);
  // LIKING may be paired only with the variables of the other construct, WARM and CLOSE; TRUST
  // shares its construct and is left out.
  ASSERT_EQ(possible->count(), 2);
  clickItem(possible, 0);
  QTest::mouseClick(correlate, Qt::LeftButton);
  // Variables with the same two digits are correlated: 01 for LIKING and WARM, 02 for TRUST and
  // CLOSE. With two variables in each construct, the one click settles the second pair as well.
  EXPECT_EQ(f.CorRecInfo.Text(), "01020102");
  ASSERT_EQ(correlated->count(), 1);
  EXPECT_EQ(correlated->item(0)->text(), "WARM");
  clickItem(available, 1);
  // TRUST already has its partner, though only LIKING was correlated by hand.
  EXPECT_EQ(correlated->count(), 1);
  EXPECT_FALSE(correlate->isEnabled());  // the partner chosen for LIKING is not TRUST's
  EXPECT_TRUE(window->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-correlated-errors.png"));
  f.Modified = false;
}

// A reopened study of two constructs shows them on both pages.
TEST(ConstructsPages, AReopenedStudy) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(f.OpenSetFile(std::string(KESTAV_FIXTURES) + "/matrix_constructs.set"));
  auto* window = program.mainWindow.get();
  EXPECT_TRUE(QDir().mkpath(WINKESTAV_PICTURES));  // this test may be the first to draw a picture
  EXPECT_EQ(window->windowTitle(), "WinKestav - matrix_constructs");
  auto* tabs = window->findChild<QTabWidget*>("PageControl1");
  ASSERT_TRUE(tabs && tabs->isVisible());
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(4).center());
  clickItem(window->findChild<QListWidget*>("CmbConst"), 1);
  EXPECT_EQ(window->findChild<QListWidget*>("LstVarsConst")->count(), 2);
  EXPECT_TRUE(window->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-reopened-constructs.png"));
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(5).center());
  // No pair is correlated by hand in this test, so the partner listed for the third variable comes
  // from the opened file.
  clickItem(window->findChild<QListWidget*>("CorAvailVarList"), 2);
  auto* correlated = window->findChild<QListWidget*>("CorVarList");
  ASSERT_EQ(correlated->count(), 1);
  EXPECT_EQ(correlated->item(0)->text(), "LIKE1");
  EXPECT_TRUE(window->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-reopened-correlated-errors.png"));
  f.Modified = false;
}

}  // namespace
}  // namespace winkestav::qt
