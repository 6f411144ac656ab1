/*
 * Turns clicks into state changes and handler calls: the user methods test usable() first, then
 * work inside userEvent, so a handler's exception reaches the application's dispatch. The check
 * and radio setters store the new state and notify the view before they fire, so a handler reads
 * the new value.
 */
#include "frontend/controls/buttons.h"

namespace ctl {

void Button::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void Button::userClick() {
  if (!usable()) return;
  userEvent([&] { fire(OnClick); });
}

void CheckBox::setChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  changed();
  fire(OnClick);
}

void CheckBox::userClick() {
  if (!usable()) {
    // Nothing changed in the model, but a view that already shows the toggle is brought back to
    // it.
    changed();
    return;
  }
  userEvent([&] { setChecked(!checked_); });
}

void RadioButton::setChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  // The siblings are cleared before OnClick runs, so the handler finds this button alone checked.
  if (on && parent()) {
    for (Control* sibling : parent()->children()) {
      auto* radio = dynamic_cast<RadioButton*>(sibling);
      if (radio && radio != this && radio->checked_) {
        radio->checked_ = false;
        radio->changed();
      }
    }
  }
  changed();
  if (on) fire(OnClick);
}

void RadioButton::userClick() {
  if (!usable()) {
    changed();
    return;
  }
  userEvent([&] { setChecked(true); });
  changed();  // a click on the checked button leaves it checked in the view too
}

}  // namespace ctl
