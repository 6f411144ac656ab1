/*
 * Lays out a dialog for the options form, with widgets the factory binds through binding_, and
 * runs one syncAll after the form's own binder is added.
 */
#include "frontend/qt/options_window.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "frontend/qt/widget_factory.h"

namespace frontend::qt {

OptionsWindow::OptionsWindow(OptionsFormBase& form, QWidget* parent) : QDialog(parent), form_(form) {
  WidgetFactory f(binding_);
  setModal(false);
  auto* layout = new QGridLayout(this);
  layout->addWidget(f.label(form.LblPath), 0, 0, 1, 2);
  QLineEdit* path = f.edit(form.PathEdit);
  path->setMinimumWidth(420);
  layout->addWidget(path, 1, 0);
  layout->addWidget(f.button(form.Button1), 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* save = f.button(form.CmdOptSave);
  save->setDefault(true);  // Enter in the path edit saves
  buttons->addWidget(save);
  buttons->addWidget(f.button(form.CmdOptCancel));
  layout->addLayout(buttons, 2, 0, 1, 2);
  binding_.add(std::make_unique<FormBinder>(form, this, binding_.widgets()));
  binding_.syncAll();
  // The size hint is read last, when the layout is filled and synced; the user cannot resize the
  // dialog.
  setFixedSize(sizeHint());
}

// QDialog::reject is not called, so whether the dialog closes is left to the form.
void OptionsWindow::reject() { form_.userClose(); }

}  // namespace frontend::qt
