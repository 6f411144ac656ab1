// The window that draws the about box.
#pragma once

#include <QDialog>

#include "frontend/forms/about_box.h"
#include "frontend/qt/binders.h"

namespace frontend::qt {

class AboutWindow : public QDialog {
 public:
  AboutWindow(TAboutBox& box, QWidget* parent);
  // Escape closes the box through its form, which then knows it is closed.
  void reject() override;

 private:
  TAboutBox& box_;
  Binding binding_;
};

}  // namespace frontend::qt
