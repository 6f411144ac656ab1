/*
 * Creates Qt widgets without a parent and ties them to their control models through the shared
 * binding_, which picks up a binder for every bound widget. The caller places the returned widget
 * in a layout, which gives it its parent. Plain captions bypass the binding, so syncing does not
 * reach them.
 */
#include "frontend/qt/widget_factory.h"

#include <QVBoxLayout>

namespace frontend::qt {

// A width of 0 or less leaves the size to the layout.
QLineEdit* WidgetFactory::edit(ctl::Edit& e, int width) {
  auto* w = binding_.bind<EditBinder>(e, new QLineEdit);
  if (width > 0) w->setFixedWidth(width);
  return w;
}

QPlainTextEdit* WidgetFactory::memo(ctl::Memo& m) {
  auto* w = binding_.bind<MemoBinder>(m, new QPlainTextEdit);
  w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  w->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves to the next control, as from any other control; it types no character.
  w->setTabChangesFocus(true);
  return w;
}

QLabel* WidgetFactory::label(ctl::Label& l) { return binding_.bind<LabelBinder>(l, new QLabel); }

QGroupBox* WidgetFactory::group(ctl::GroupBox& g) { return binding_.bind<GroupBoxBinder>(g, new QGroupBox); }

QPushButton* WidgetFactory::button(ctl::Button& b) { return binding_.bind<ButtonBinder>(b, new QPushButton); }

QToolButton* WidgetFactory::toolButton(ctl::Button& b, const QIcon& icon, const QString& text) {
  auto* w = new QToolButton;
  w->setIcon(icon);
  w->setText(text);
  w->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  return binding_.bind<ButtonBinder>(b, w);
}

QCheckBox* WidgetFactory::check(ctl::CheckBox& c) { return binding_.bind<CheckBoxBinder>(c, new QCheckBox); }

// The group is looked up by the model's parent, since the new widget has no parent yet to group it
// by.
QRadioButton* WidgetFactory::radio(ctl::RadioButton& r) {
  return binding_.bind<RadioBinder>(r, new QRadioButton, binding_.radioGroup(r.parent()));
}

QListWidget* WidgetFactory::list(ctl::ListBox& l, int height) {
  auto* w = binding_.bind<ListBoxBinder>(l, new QListWidget);
  if (height > 0) w->setFixedHeight(height);
  return w;
}

// Two buttons stacked without gaps stand for one model; the binder gets both, while the caller
// receives just their container.
QWidget* WidgetFactory::upDown(ctl::UpDown& u) {
  auto* w = new QWidget;
  auto* up = new QToolButton;
  auto* down = new QToolButton;
  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up);
  layout->addWidget(down);
  // Takes up spare height below, so that the buttons stay together at the top.
  layout->addStretch();
  return binding_.bind<UpDownBinder>(u, w, up, down);
}

QLabel* WidgetFactory::text(const QString& caption) { return new QLabel(caption); }

}  // namespace frontend::qt
