// The keyboard in WinDurmel's main window: Tab leaves every list and the reorder
// memo, where it types no character, and the up and down buttons are named.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "frontend/qt/testing/keyboard_steps.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

using frontend::qt::testing::AddVariablesAndConstructs;
using frontend::qt::testing::ExpectTabMovesOn;
using frontend::qt::testing::ExpectTabMovesOnFromEveryList;
using frontend::qt::testing::ExpectUpAndDownButtonsNamed;
using frontend::qt::testing::FocusInActiveWindow;

// A study in which every list is shown and enabled: subgroups with their dropped
// subjects, variables of both kinds and two constructs.
void showEveryList(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtNumSubGroup1.userEdit("4");
  f.TxtNumSubGroup2.userEdit("5");
  f.ChkDropSub.userClick();
  AddVariablesAndConstructs(f, {"Liking", "Trust"});
}

TEST(Keyboard, TabAndShiftTabMoveOnFromEveryList) {
  ScriptedProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  showEveryList(f);
  ExpectTabMovesOnFromEveryList(f, *program.mainWindow,
                                {
                                    {&f.Groups, "CmbDrop"},
                                    {&f.Variables, "CmbDyVar"},
                                    {&f.Variables, "CmbPerVar"},
                                    {&f.Constructs, "CmbConst"},
                                    {&f.Constructs, "LstVars"},
                                    {&f.Constructs, "LstVarsConst"},
                                    {&f.CorError, "CorAvailVarList"},
                                    {&f.CorError, "CorMapVarList"},
                                    {&f.CorError, "CorVarList"},
                                });
  f.Modified = false;
}

TEST(Keyboard, TabLeavesTheReorderMemoAndTypesNothing) {
  ScriptedProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  f.FileNewItem.userClick();
  f.RadRePat1.userClick();
  f.PageControl1.userSelectPage(f.Reorder.pageIndex());
  auto* memo = program.mainWindow->findChild<QPlainTextEdit*>("MemoReorder");
  ASSERT_NE(memo, nullptr);
  ASSERT_TRUE(FocusInActiveWindow(memo));
  QTest::keyClicks(memo, "2 1");
  ExpectTabMovesOn(memo);
  EXPECT_EQ(f.MemoReorder.Text(), "2 1");
  EXPECT_EQ(memo->toPlainText().toStdString(), "2 1");
  f.Modified = false;
}

TEST(Keyboard, TheUpAndDownButtonsOfBothVariableListsAreNamed) {
  ScriptedProgram program;
  program.Frm1.Show();
  ExpectUpAndDownButtonsNamed(*program.mainWindow);
}

}  // namespace
}  // namespace windurmel::qt
