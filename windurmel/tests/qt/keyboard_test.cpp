// The keyboard in WinDurmel's main window: Tab leaves every list and the reorder
// memo, where it types no character, and the up and down buttons are named.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <set>

#include "frontend/qt/testing/keyboard_steps.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

using frontend::qt::testing::ExpectTabMovesOn;
using frontend::qt::testing::FocusInActiveWindow;

void listsOf(const ctl::Control& control, std::set<std::string>& out) {
  for (const ctl::Control* child : control.children()) {
    if (dynamic_cast<const ctl::ListBox*>(child)) out.insert(child->name());
    listsOf(*child, out);
  }
}

// A study in which every list is shown and enabled: subgroups with their dropped
// subjects, variables of both kinds and two constructs.
void showEveryList(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtNumSubGroup1.userEdit("4");
  f.TxtNumSubGroup2.userEdit("5");
  f.ChkDropSub.userClick();
  for (const char* name : {"Liking", "Trust"}) {
    f.TxtDyVars.setText(name);
    f.CmdDyVarAddClick();
  }
  f.TxtPerVars.setText("Age");
  f.CmdPerVarAddClick();
  for (const char* name : {"Warmth", "Esteem"}) {
    f.TxtConstruct.setText(name);
    f.CmdConstAddClick();
  }
}

TEST(Keyboard, TabAndShiftTabMoveOnFromEveryList) {
  ScriptedProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  showEveryList(f);
  const struct {
    ctl::TabSheet* page;
    const char* list;
  } lists[] = {
      {&f.Groups, "CmbDrop"},        {&f.Variables, "CmbDyVar"},       {&f.Variables, "CmbPerVar"},
      {&f.Constructs, "CmbConst"},   {&f.Constructs, "LstVars"},       {&f.Constructs, "LstVarsConst"},
      {&f.CorError, "CorAvailVarList"}, {&f.CorError, "CorMapVarList"}, {&f.CorError, "CorVarList"},
  };
  std::set<std::string> tested, all;
  listsOf(f, all);
  for (const auto& l : lists) {
    f.PageControl1.userSelectPage(l.page->pageIndex());
    auto* list = program.mainWindow->findChild<QListWidget*>(l.list);
    ASSERT_NE(list, nullptr) << l.list;
    ExpectTabMovesOn(list);
    tested.insert(l.list);
  }
  EXPECT_EQ(tested, all);  // every list of the form is in the table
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
  const struct {
    const char* button;
    const char* name;
  } buttons[] = {{"UDDyUp", "Move up"}, {"UDDyDown", "Move down"}, {"UDPerUp", "Move up"}, {"UDPerDown", "Move down"}};
  for (const auto& b : buttons) {
    auto* button = program.mainWindow->findChild<QToolButton*>(b.button);
    ASSERT_NE(button, nullptr) << b.button;
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(seen, nullptr) << b.button;
    EXPECT_EQ(seen->text(QAccessible::Name).toStdString(), b.name) << b.button;
  }
}

}  // namespace
}  // namespace windurmel::qt
