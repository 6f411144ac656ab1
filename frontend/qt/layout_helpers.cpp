/*
 * Wraps widgets in a new container without margins, stacked or side by side.
 */
#include "frontend/qt/layout_helpers.h"

namespace frontend::qt {

namespace {

// The result has no parent until the caller places it; it owns the layout and becomes the parent
// of the widgets.
QWidget* lineUp(QBoxLayout* layout, std::initializer_list<QWidget*> widgets, bool stretch) {
  auto* w = new QWidget;
  w->setLayout(layout);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* child : widgets) layout->addWidget(child);
  if (stretch) layout->addStretch();
  return w;
}

}  // namespace

QWidget* column(std::initializer_list<QWidget*> widgets, bool stretch) {
  return lineUp(new QVBoxLayout, widgets, stretch);
}

QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch) {
  return lineUp(new QHBoxLayout, widgets, stretch);
}

}  // namespace frontend::qt
