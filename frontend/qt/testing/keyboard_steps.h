// Steps of the keyboard tests of both front ends: focus given as a user's click
// gives it, Tab and Shift+Tab pressed where the focus is and on every list of a
// main form (with a study that shows them all), and the names the up and down
// buttons carry.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "frontend/forms/main_form_base.h"

namespace frontend::qt::testing {

// Gives the widget the keyboard focus in its active window. A window shown again
// after it was hidden is still the platform's active one on the offscreen
// platform, which then sends no activation; the window is made active directly.
inline bool FocusInActiveWindow(QWidget* widget) {
  QWidget* window = widget->window();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return false;
  if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
  widget->setFocus(Qt::MouseFocusReason);
  return widget->hasFocus();
}

// Tab from the widget gives the focus to another control, and Shift+Tab there
// brings it back.
inline void ExpectTabMovesOn(QWidget* from) {
  const std::string name = from->objectName().toStdString();
  ASSERT_TRUE(from->isVisible() && from->isEnabled()) << name;
  ASSERT_TRUE(FocusInActiveWindow(from)) << name;
  QTest::keyClick(from, Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, nullptr) << name;
  EXPECT_NE(next, from) << name << ": Tab kept the focus";
  QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), from) << name << ": Shift+Tab from " << next->objectName().toStdString();
}

// The names of the list boxes among the control's descendants.
inline void ListNamesIn(const ctl::Control& control, std::set<std::string>& names) {
  for (const ctl::Control* child : control.children()) {
    if (dynamic_cast<const ctl::ListBox*>(child)) names.insert(child->name());
    ListNamesIn(*child, names);
  }
}

// Fills the variable and construct lists of a new study, so that they are shown
// and enabled: the dyadic variables named, a personality variable "Age" and the
// constructs "Warmth" and "Esteem".
inline void AddVariablesAndConstructs(frontend::MainFormBase& form,
                                      std::initializer_list<const char*> dyadic) {
  for (const char* name : dyadic) {
    form.TxtDyVars.setText(name);
    form.CmdDyVarAddClick();
  }
  form.TxtPerVars.setText("Age");
  form.CmdPerVarAddClick();
  for (const char* name : {"Warmth", "Esteem"}) {
    form.TxtConstruct.setText(name);
    form.CmdConstAddClick();
  }
}

// A list of a main form and the page it stands on.
struct ListOnPage {
  ctl::TabSheet* page;
  const char* list;
};

// Tab and Shift+Tab move on from each list of the table, shown on its page, and
// the table holds every list of the form. Every list must be shown and enabled.
inline void ExpectTabMovesOnFromEveryList(frontend::MainFormBase& form, QWidget& window,
                                          const std::vector<ListOnPage>& lists) {
  std::set<std::string> tested, all;
  ListNamesIn(form, all);
  for (const ListOnPage& l : lists) {
    form.PageControl1.userSelectPage(l.page->pageIndex());
    auto* list = window.findChild<QListWidget*>(l.list);
    ASSERT_NE(list, nullptr) << l.list;
    ExpectTabMovesOn(list);
    tested.insert(l.list);
  }
  EXPECT_EQ(tested, all);  // every list of the form is in the table
}

// The up and down buttons of both variable lists carry the names a screen
// reader speaks.
inline void ExpectUpAndDownButtonsNamed(QWidget& window) {
  const struct {
    const char* button;
    const char* name;
  } buttons[] = {{"UDDyUp", "Move up"}, {"UDDyDown", "Move down"}, {"UDPerUp", "Move up"}, {"UDPerDown", "Move down"}};
  for (const auto& b : buttons) {
    auto* button = window.findChild<QToolButton*>(b.button);
    ASSERT_NE(button, nullptr) << b.button;
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(seen, nullptr) << b.button;
    EXPECT_EQ(seen->text(QAccessible::Name).toStdString(), b.name) << b.button;
  }
}

}  // namespace frontend::qt::testing
