// Steps of the keyboard tests of both front ends: focus given as a user's click
// gives it, and Tab and Shift+Tab pressed where the focus is.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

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

}  // namespace frontend::qt::testing
