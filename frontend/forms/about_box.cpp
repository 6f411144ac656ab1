/*
 * Shows the given product name in a label and closes the form on the button's click.
 */
#include "frontend/forms/about_box.h"

namespace winkestav {

TAboutBox::TAboutBox(ctl::Application& app, const std::string& product)
    : ctl::Form(app, "AboutBox", "About", false), ProductName(this, "ProductName", product) {
  OKButton.OnClick = [this] { OKButtonClick(); };
}

}  // namespace winkestav
