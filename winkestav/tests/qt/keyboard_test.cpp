// The keyboard in WinKestav's windows: Tab leaves every list while the list keeps
// its own keys, the up and down buttons are named, Enter in the options form
// saves and Escape closes it, and Escape or Ctrl+W closes the viewer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frontend/controls/scripted_dialogs.h"
#include "frontend/qt/testing/keyboard_steps.h"
#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {
namespace {

namespace fs = std::filesystem;
using frontend::qt::testing::ExpectTabMovesOn;
using frontend::qt::testing::FocusInActiveWindow;

void listsOf(const ctl::Control& control, std::set<std::string>& out) {
  for (const ctl::Control* child : control.children()) {
    if (dynamic_cast<const ctl::ListBox*>(child)) out.insert(child->name());
    listsOf(*child, out);
  }
}

// A study in which every list is shown and enabled: two groups with their
// dropped subjects, a format per group, variables of both kinds and two constructs.
void showEveryList(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtNumGroups.userEdit("2");
  f.ChkDropSub.userClick();
  f.RadFmtInfo2.userClick();
  for (const char* name : {"Liking", "Trust", "Respect"}) {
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

TEST(Keyboard, TabAndShiftTabMoveOnFromEveryListAndDeleteStillRemoves) {
  WinKestavProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  showEveryList(f);
  const struct {
    ctl::TabSheet* page;
    const char* list;
  } lists[] = {
      {&f.Groups, "LstGroups"},           {&f.Groups, "CmbDrop"},          {&f.Variables, "CmbDyVar"},
      {&f.Variables, "CmbPerVar"},        {&f.TabSheet2, "LstGrpFmt"},     {&f.Constructs, "CmbConst"},
      {&f.Constructs, "LstVars"},         {&f.Constructs, "LstVarsConst"}, {&f.CorError, "CorAvailVarList"},
      {&f.CorError, "CorMapVarList"},     {&f.CorError, "CorVarList"},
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

// Runs a test with a scratch directory as the current directory.
struct InScratchDirectory : ::testing::Test {
  fs::path before = fs::current_path();
  fs::path dir;
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "winkestav-keys-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(dir);
  }
  static std::string contents(const char* file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

using KeyboardInScratch = InScratchDirectory;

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
    EXPECT_EQ(contents("winksv.cfg"), p.written) << p.typed;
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
