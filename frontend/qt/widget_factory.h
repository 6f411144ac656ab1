// Makes a bound widget for a control model, named after it.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "frontend/qt/binders.h"

namespace frontend::qt {

class WidgetFactory {
 public:
  explicit WidgetFactory(Binding& binding) : binding_(binding) {}
  QLineEdit* edit(ctl::Edit& e, int width = 0);
  // A multi-line edit with a vertical scroll bar; Tab leaves it.
  QPlainTextEdit* memo(ctl::Memo& m);
  QLabel* label(ctl::Label& l);
  QGroupBox* group(ctl::GroupBox& g);
  QPushButton* button(ctl::Button& b);
  QToolButton* toolButton(ctl::Button& b, const QIcon& icon, const QString& text);
  QCheckBox* check(ctl::CheckBox& c);
  QRadioButton* radio(ctl::RadioButton& r);
  QListWidget* list(ctl::ListBox& l, int height = 0);
  QWidget* upDown(ctl::UpDown& u);
  // A plain text that no model holds.
  static QLabel* text(const QString& caption);

 private:
  Binding& binding_;
};

}  // namespace frontend::qt
