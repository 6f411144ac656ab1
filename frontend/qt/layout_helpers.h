// Small layout helpers for the pages of a main window.
#pragma once

#include <QBoxLayout>
#include <QWidget>
#include <initializer_list>

namespace frontend::qt {

// The widgets one below the other; with stretch, what is left of the height stays below them.
QWidget* column(std::initializer_list<QWidget*> widgets, bool stretch = true);

// The widgets side by side; with stretch, what is left of the width stays on the right.
QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch = true);

// A frame filled with the widgets one below the other.
template <typename Box>
Box* fill(Box* box, std::initializer_list<QWidget*> widgets) {
  auto* layout = new QVBoxLayout(box);
  for (QWidget* child : widgets) layout->addWidget(child);
  layout->addStretch();
  return box;
}

}  // namespace frontend::qt
