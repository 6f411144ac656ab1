// The window that draws the options form.
#pragma once

#include <QDialog>

#include "frontend/forms/options_form.h"
#include "frontend/qt/binders.h"

namespace frontend::qt {

class OptionsWindow : public QDialog {
 public:
  OptionsWindow(OptionsFormBase& form, QWidget* parent);
  // Escape closes the form as Cancel does.
  void reject() override;

 private:
  OptionsFormBase& form_;
  Binding binding_;
};

}  // namespace frontend::qt
