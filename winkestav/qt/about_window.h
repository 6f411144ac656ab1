// The window that draws the about box.
#pragma once

#include <QDialog>

#include "winkestav/forms/about_box.h"
#include "winkestav/qt/binders.h"

namespace winkestav::qt {

class AboutWindow : public QDialog {
 public:
  AboutWindow(TAboutBox& box, QWidget* parent);

 private:
  Binding binding_;
};

}  // namespace winkestav::qt
