// The main window as assistive technology and the keyboard see it: every control of
// the main form has a widget under its own name, every edit and list a name that
// says what it holds, the pages stand in the form's order, and each radio group is
// an exclusive button group whose choice reaches the model.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <set>

#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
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

// A user's click on a radio button's indicator.
void clickRadio(QWidget& window, const char* name) {
  auto* radio = window.findChild<QRadioButton*>(name);
  ASSERT_NE(radio, nullptr) << name;
  ASSERT_TRUE(radio->isVisible()) << name;
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
  return seen ? seen->text(QAccessible::Name) : QString();
}

// A new study with everything shown that a study can show: the subgroup names of
// an asymmetric block, the second format, a reorder pattern with its memo.
void showEverything(TFrm1& f) {
  f.FileNewItem.userClick();
  f.TxtNumSubGroup1.userEdit("4");
  f.TxtNumSubGroup2.userEdit("6");
  f.RadDesTy1.userClick();
  f.ChkSecFmt.userClick();
  f.ChkDropSub.userClick();
  f.RadRePat4.userClick();
}

TEST(ControlNames, EveryControlOfTheMainFormIsFoundByItsName) {
  ScriptedProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  std::vector<const ctl::Control*> controls;
  drawnControls(program.Frm1, controls);
  ASSERT_GT(controls.size(), 100u);
  for (const ctl::Control* control : controls) {
    auto* widget = program.mainWindow->findChild<QWidget*>(QString::fromStdString(control->name()));
    EXPECT_NE(widget, nullptr) << control->name();
  }
  EXPECT_EQ(program.mainWindow->windowTitle(), "WinDurmel");
}

TEST(ControlNames, ThePagesStandInTheFormsOrderWithTheReorderPageBeforeTheFileNames) {
  ScriptedProgram program;
  program.Frm1.Show();
  program.Frm1.FileNewItem.userClick();
  auto* tabs = program.mainWindow->findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(tabs->isVisible());
  const char* names[] = {"Groups", "Variables", "TabSheet2", "Output", "Constructs", "CorError", "Reorder", "TabSheet1"};
  const char* captions[] = {"Basic",      "Variables",         "Data Format", "Output",
                            "Constructs", "Correlated Errors", "Reorder",     "File Names"};
  ASSERT_EQ(tabs->count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(tabs->widget(i)->objectName().toStdString(), names[i]);
    EXPECT_EQ(tabs->tabText(i).toStdString(), captions[i]);
  }
  EXPECT_FALSE(tabs->isTabVisible(5));  // no constructs yet
  program.Frm1.PageControl1.userSelectPage(6);
  EXPECT_EQ(tabs->currentWidget()->objectName(), "Reorder");
}

TEST(ControlNames, EveryVisibleEditAndListIsNamedByItsLabelOrFrame) {
  ScriptedProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  showEverything(program.Frm1);
  const struct {
    const char* widget;
    const char* name;
  } named[] = {
      {"TxtProgTitle", "Study Title Line"},
      {"TxtNumGroups", "Number of Groups"},
      {"TxtNumSubGroup1", "Number in Subgroup 1"},
      {"TxtNumSubGroup2", "Number in Subgroup 2"},
      {"TxtNameSubGroup1", "Subgroup 1 Name"},
      {"TxtNameSubGroup2", "Subgroup 2 Name"},
      {"CmbDrop", "Dropped Subjects"},
      {"TxtGroupFortran", "Group Data Input Fortran Format Record"},
      {"TxtGroup2Fortran", "Second Variable Format Record for Subgroup 2"},
      {"TxtCoVar", "Variance and Covariances"},
      {"TxtIndDif", "Effect Estimates"},
      {"MemoReorder", "2 record(s) needed"},
  };
  for (const auto& n : named) {
    auto* widget = program.mainWindow->findChild<QWidget*>(n.widget);
    ASSERT_NE(widget, nullptr) << n.widget;
    EXPECT_EQ(accessibleName(widget).toStdString(), n.name) << n.widget;
  }
  // The labels are the buddies of their edits, for the keyboard too.
  for (const char* label : {"LblNumSubGroup1", "LblNumSubGroup2", "Label14", "Label15", "LblNumReor"}) {
    auto* view = program.mainWindow->findChild<QLabel*>(label);
    ASSERT_NE(view, nullptr) << label;
    EXPECT_NE(view->buddy(), nullptr) << label;
  }

  std::vector<const ctl::Control*> controls;
  drawnControls(program.Frm1, controls);
  int checked = 0;
  for (const ctl::Control* control : controls) {
    if (!dynamic_cast<const ctl::Edit*>(control) && !dynamic_cast<const ctl::ListBox*>(control)) continue;
    if (!control->Visible()) continue;  // the hidden edits that hold record texts
    auto* widget = program.mainWindow->findChild<QWidget*>(QString::fromStdString(control->name()));
    ASSERT_NE(widget, nullptr) << control->name();
    EXPECT_FALSE(accessibleName(widget).isEmpty()) << control->name();
    ++checked;
  }
  EXPECT_GE(checked, 20);
}

TEST(ControlNames, EachRadioGroupIsOneExclusiveButtonGroupAndItsChoiceReachesTheForm) {
  ScriptedProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  program.Frm1.FileNewItem.userClick();
  std::vector<const ctl::Control*> controls;
  drawnControls(program.Frm1, controls);
  std::map<const ctl::Control*, std::set<QString>> byParent;
  for (const ctl::Control* control : controls)
    if (dynamic_cast<const ctl::RadioButton*>(control))
      byParent[control->parent()].insert(QString::fromStdString(control->name()));
  // Design type, input pattern, read order, output, effect estimates, reorder
  // pattern, new or same records.
  ASSERT_EQ(byParent.size(), 7u);
  for (const auto& [parent, names] : byParent) {
    auto* first = program.mainWindow->findChild<QRadioButton*>(*names.begin());
    ASSERT_NE(first, nullptr);
    QButtonGroup* group = first->group();
    ASSERT_NE(group, nullptr) << parent->name();
    EXPECT_TRUE(group->exclusive());
    std::set<QString> inGroup;
    for (QAbstractButton* b : group->buttons()) inGroup.insert(b->objectName());
    EXPECT_EQ(inGroup, names) << parent->name();
  }

  TFrm1& f = program.Frm1;
  program.Frm1.PageControl1.userSelectPage(0);
  clickRadio(*program.mainWindow, "RadDesTy2");
  EXPECT_TRUE(f.RadDesTy2.Checked());
  EXPECT_FALSE(f.RadDesTy0.Checked());
  EXPECT_FALSE(program.mainWindow->findChild<QRadioButton*>("RadDesTy0")->isChecked());
  EXPECT_FALSE(f.ChkSelfM.Enabled());
  EXPECT_TRUE(program.mainWindow->findChild<QWidget*>("TxtNameSubGroup1")->isVisible());

  program.Frm1.PageControl1.userSelectPage(6);
  f.TxtNumSubGroup1.userEdit("4");
  f.TxtNumSubGroup2.userEdit("5");
  f.TxtNumGroups.userEdit("3");
  clickRadio(*program.mainWindow, "RadRePat5");
  EXPECT_TRUE(f.RadRePat5.Checked());
  EXPECT_TRUE(program.mainWindow->findChild<QWidget*>("MemoReorder")->isVisible());
  EXPECT_EQ(program.mainWindow->findChild<QLabel*>("LblNumReor")->text(), "9 record(s) needed");
  clickRadio(*program.mainWindow, "RadReNewSame0");
  EXPECT_FALSE(f.RadReNewSame1.Checked());
  EXPECT_EQ(program.mainWindow->findChild<QLabel*>("LblNumReor")->text(), "27 record(s) needed");

  // A changed size counts once a reorder choice, or the label under the last
  // pattern, is clicked.
  f.TxtNumSubGroup2.userEdit("6");
  EXPECT_EQ(f.LblNumReor.Caption(), "27 record(s) needed");
  auto* continued = program.mainWindow->findChild<QLabel*>("Label7");
  ASSERT_NE(continued, nullptr);
  QTest::mouseClick(continued, Qt::LeftButton);
  EXPECT_EQ(f.LblNumReor.Caption(), "30 record(s) needed");
}

}  // namespace
}  // namespace windurmel::qt
