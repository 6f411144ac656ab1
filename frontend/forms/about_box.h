// The about box: the program's name and purpose (the designs it sets up), and a
// Close button.
#pragma once

#include "frontend/controls/controls.h"

namespace frontend {

class TAboutBox : public ctl::Form {
 public:
  TAboutBox(ctl::Application& app, const std::string& product, const std::string& designs);
  ctl::Label ProductName;
  ctl::Label Comments;
  ctl::Button OKButton{this, "OKButton", "Close"};
  void OKButtonClick() { Close(); }
};

}  // namespace frontend
