/*
 * Draws the about box as a modeless dialog of two labels and a button, tied to its TAboutBox
 * through binding_.
 */
#include "frontend/qt/about_window.h"

#include <QVBoxLayout>

#include "frontend/qt/widget_factory.h"

namespace frontend::qt {

AboutWindow::AboutWindow(TAboutBox& box, QWidget* parent) : QDialog(parent), box_(box) {
  WidgetFactory f(binding_);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  QLabel* product = f.label(box.ProductName);
  QFont big = product->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  product->setFont(big);
  layout->addWidget(product);
  layout->addWidget(f.label(box.Comments));
  layout->addWidget(f.button(box.OKButton), 0, Qt::AlignRight);
  // FormBinder keeps a reference to this widget map, not a copy, so the map must outlive it.
  binding_.add(std::make_unique<FormBinder>(box, this, binding_.widgets()));
  binding_.syncAll();
}

void AboutWindow::reject() { box_.userClose(); }

}  // namespace frontend::qt
