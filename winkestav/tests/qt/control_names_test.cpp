// The main window as assistive technology and the keyboard see it: every control of
// the main form has a widget under its own name, and every edit and list a name that
// says what it holds, the text of the label beside it or of its frame.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {
namespace {

// The controls a window draws: every control of the form but the menu items, which
// are actions of the menu bar.
void drawnControls(const ctl::Control& control, std::vector<const ctl::Control*>& out) {
  for (const ctl::Control* child : control.children()) {
    if (dynamic_cast<const ctl::MenuItem*>(child)) continue;
    out.push_back(child);
    drawnControls(*child, out);
  }
}

TEST(ControlNames, EveryControlOfTheMainFormIsFoundByItsName) {
  WinKestavProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  std::vector<const ctl::Control*> controls;
  drawnControls(program.Frm1, controls);
  ASSERT_GT(controls.size(), 100u);
  for (const ctl::Control* control : controls) {
    QString name = QString::fromStdString(control->name());
    auto* widget = program.mainWindow->findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << control->name();
  }
  for (const char* tool : {"BtnNewSet", "BtnOpenSet", "BtnSaveSet", "BtnOpenData", "BtnRun"})
    EXPECT_NE(program.mainWindow->findChild<QWidget*>(tool), nullptr) << tool;
}

TEST(ControlNames, EveryEditAndListIsNamedByItsLabelOrFrame) {
  WinKestavProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  const struct {
    const char* widget;
    const char* name;
  } named[] = {
      {"TxtNumGroups", "Number of Groups"},
      {"TxtNumInGroup", "Size of all groups:"},
      {"TxtRevScore", "Sum of the Upper Limit and Lower Limit"},
      {"TxtFortran", "Dyadic Format Record"},
      {"TxtFortranPer", "Personality Format Record"},
      {"LstGrpFmt", "Group"},
      {"TxtCoVar", "Covariances"},
      {"TxtIndDif", "Individual Differences"},
      {"LstVars", "Variables Not in a Construct"},
      {"CorVarList", "Correlated Variables"},
  };
  for (const auto& n : named) {
    auto* widget = program.mainWindow->findChild<QWidget*>(n.widget);
    ASSERT_NE(widget, nullptr) << n.widget;
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(seen, nullptr) << n.widget;
    EXPECT_EQ(seen->text(QAccessible::Name).toStdString(), n.name) << n.widget;
  }
  // The label names its edit for the keyboard too: it is the edit's buddy.
  auto* label = program.mainWindow->findChild<QLabel*>("LblNumGroups");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->buddy(), program.mainWindow->findChild<QWidget*>("TxtNumGroups"));

  // No edit or list that a user can see is left without a name.
  std::vector<const ctl::Control*> controls;
  drawnControls(program.Frm1, controls);
  for (const ctl::Control* control : controls) {
    if (!dynamic_cast<const ctl::Edit*>(control) && !dynamic_cast<const ctl::ListBox*>(control)) continue;
    if (!control->Visible()) continue;  // the hidden edits that hold record texts
    auto* widget = program.mainWindow->findChild<QWidget*>(QString::fromStdString(control->name()));
    ASSERT_NE(widget, nullptr) << control->name();
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(seen->text(QAccessible::Name).isEmpty()) << control->name();
  }
}

}  // namespace
}  // namespace winkestav::qt
