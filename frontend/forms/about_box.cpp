/*
 * Fills the labels from the caller's texts and makes the button close the form.
 */
#include "frontend/forms/about_box.h"

namespace frontend {

// Pass designs without a full stop, since the sentence adds one.
TAboutBox::TAboutBox(ctl::Application& app, const std::string& product, const std::string& designs)
    : ctl::Form(app, "AboutBox", "About", false),
      ProductName(this, "ProductName", product),
      Comments(this, "Comments", "Sets up social relations analyses of " + designs + ".") {
  OKButton.OnClick = [this] { OKButtonClick(); };
}

}  // namespace frontend
