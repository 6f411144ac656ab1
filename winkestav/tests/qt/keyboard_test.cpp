// The keyboard in WinKestav's windows: Tab leaves every list while the list keeps
// its own keys, the up and down buttons are named, Enter in the options form
// saves and Escape closes it, and Escape or Ctrl+W closes the viewer.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "engine/tests/support/engine_dir.h"
#include "frontend/controls/scripted_dialogs.h"
#include "frontend/qt/testing/keyboard_steps.h"
#include "frontend/tests/support/scratch_directory.h"
#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {

using namespace frontend::qt;
namespace {

namespace fs = std::filesystem;
using frontend::qt::testing::AddVariablesAndConstructs;
using frontend::qt::testing::ExpectTabMovesOnFromEveryList;
using frontend::qt::testing::ExpectUpAndDownButtonsNamed;
using frontend::qt::testing::FocusInActiveWindow;

// A study in which every list is shown and enabled: two groups with their
// dropped subjects, a format per group, variables of both kinds and two constructs.
void showEveryList(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtNumGroups.userEdit("2");
  f.ChkDropSub.userClick();
  f.RadFmtInfo2.userClick();
  AddVariablesAndConstructs(f, {"Liking", "Trust", "Respect"});
}

TEST(Keyboard, TabAndShiftTabMoveOnFromEveryListAndDeleteStillRemoves) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  showEveryList(f);
  ExpectTabMovesOnFromEveryList(f, *program.mainWindow,
                                {
                                    {&f.Groups, "LstGroups"},
                                    {&f.Groups, "CmbDrop"},
                                    {&f.Variables, "CmbDyVar"},
                                    {&f.Variables, "CmbPerVar"},
                                    {&f.TabSheet2, "LstGrpFmt"},
                                    {&f.Constructs, "CmbConst"},
                                    {&f.Constructs, "LstVars"},
                                    {&f.Constructs, "LstVarsConst"},
                                    {&f.CorError, "CorAvailVarList"},
                                    {&f.CorError, "CorMapVarList"},
                                    {&f.CorError, "CorVarList"},
                                });

  // The Delete key still removes the chosen variable.
  f.PageControl1.userSelectPage(f.Variables.pageIndex());
  auto* dyadic = program.mainWindow->findChild<QListWidget*>("CmbDyVar");
  f.CmbDyVar.setItemIndex(1);
  ASSERT_TRUE(FocusInActiveWindow(dyadic));
  QTest::keyClick(dyadic, Qt::Key_Delete);
  EXPECT_EQ(f.CmbDyVar.Items(), (std::vector<std::string>{"Liking", "Respect"}));
  f.Modified = false;
}

// Passing through a list with Tab chooses nothing: a name typed but not yet added
// stays in its edit, and the first arrow key then chooses the first item.
TEST(Keyboard, TabIntoAListWithoutAChosenItemChoosesNothing) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  showEveryList(f);
  f.PageControl1.userSelectPage(f.Variables.pageIndex());
  auto* name = program.mainWindow->findChild<QLineEdit*>("TxtDyVars");
  auto* dyadic = program.mainWindow->findChild<QListWidget*>("CmbDyVar");
  ASSERT_TRUE(name && dyadic);
  ASSERT_EQ(f.CmbDyVar.ItemIndex(), -1);
  ASSERT_TRUE(FocusInActiveWindow(name));
  QTest::keyClicks(name, "Distance");
  QTest::keyClick(name, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dyadic);
  EXPECT_EQ(f.TxtDyVars.Text(), "Distance");
  EXPECT_EQ(f.CmbDyVar.ItemIndex(), -1);
  QTest::keyClick(dyadic, Qt::Key_Down);
  EXPECT_EQ(f.CmbDyVar.ItemIndex(), 0);
  EXPECT_EQ(f.TxtDyVars.Text(), "Liking");
  f.Modified = false;
}

TEST(Keyboard, TheUpAndDownButtonsOfBothVariableListsAreNamed) {
  WinKestavProgram program;
  program.Frm1.Show();
  ExpectUpAndDownButtonsNamed(*program.mainWindow);
}

// The tests of the options form and the viewer run in a scratch directory as the
// current directory, where the configuration file and the report are.
struct KeyboardInScratch : ::testing::Test {
  frontend::testing::ScratchCurrentDirectory scratch{"winkestav-keys"};
};

TEST_F(KeyboardInScratch, EnterInTheOptionsFormSavesAndEscapeClosesItUnsaved) {
  WinKestavProgram program;
  ctl::ScriptedDialogs scripted;  // a file dialog or message box would be recorded, not waited for
  program.app.dialogsSlot() = &scripted;
  program.Frm1.Show();
  const struct {
    Qt::Key key;
    const char* typed;
    const char* written;  // the configuration file afterwards
  } presses[] = {
      {Qt::Key_Return, "/usr/local/bin/kestav", "ksvpath /usr/local/bin/kestav\n"},
      {Qt::Key_Escape, "/opt/kestav", "ksvpath /usr/local/bin/kestav\n"},
  };
  for (const auto& p : presses) {
    program.Frm1.EditOptions1.userClick();
    ASSERT_TRUE(program.optionsWindow->isVisible()) << p.typed;
    auto* path = program.optionsWindow->findChild<QLineEdit*>("TxtKsvPath");
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(FocusInActiveWindow(path)) << p.typed;
    path->selectAll();
    QTest::keyClicks(path, p.typed);
    QTest::keyClick(path, p.key);
    EXPECT_FALSE(program.optionsWindow->isVisible()) << p.typed;
    EXPECT_EQ(engine::testing::readFile("winksv.cfg"), p.written) << p.typed;
  }
  EXPECT_EQ(program.Frm1.TxtExeDir.Text(), "/usr/local/bin");
  EXPECT_TRUE(scripted.fileRuns.empty());  // Browse was not opened
  EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(KeyboardInScratch, EscapeAndCtrlWCloseTheViewer) {
  std::ofstream("report.out") << "SOCIAL RELATIONS\n";
  TextViewers viewers;
  const struct {
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } closings[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
  for (const auto& c : closings) {
    QString failure;
    ASSERT_TRUE(viewers.open("report.out", &failure)) << failure.toStdString();
    ViewerWindow* viewer = viewers.window("report.out");
    ASSERT_TRUE(viewer && viewer->isVisible()) << c.keys;
    ASSERT_TRUE(FocusInActiveWindow(viewer->text())) << c.keys;
    QTest::keyClick(viewer->text(), c.key, c.modifiers);
    EXPECT_FALSE(viewer->isVisible()) << c.keys;
  }
}

}  // namespace
}  // namespace winkestav::qt
