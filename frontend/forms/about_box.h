// The about box: the program's name and purpose, and a Close button.
#pragma once

#include "frontend/controls/controls.h"

namespace winkestav {

class TAboutBox : public ctl::Form {
 public:
  TAboutBox(ctl::Application& app, const std::string& product);
  ctl::Label ProductName;
  ctl::Label Comments{this, "Comments", "Sets up social relations analyses of round-robin and block designs."};
  ctl::Button OKButton{this, "OKButton", "Close"};
  void OKButtonClick() { Close(); }
};

}  // namespace winkestav
