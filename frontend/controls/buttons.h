// Push buttons, check boxes and radio buttons. A check box or radio button set by
// code runs its click handler as a user's click does, only when its state really
// changes; radio buttons with one parent exclude each other, and only the one that
// becomes checked runs its handler.
#pragma once

#include <functional>
#include <string>

#include "frontend/controls/control.h"

namespace ctl {

class Button : public Control {
 public:
  Button(Control* parent, std::string name, std::string caption = {})
      : Control(parent, std::move(name)), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  std::function<void()> OnClick;
  // A user's click; ignored while the button cannot be reached.
  void userClick();

 private:
  std::string caption_;
};

class CheckBox : public Control {
 public:
  CheckBox(Control* parent, std::string name, std::string caption = {}, bool checked = false)
      : Control(parent, std::move(name)), caption_(std::move(caption)), checked_(checked) {}
  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  void setChecked(bool on);
  std::function<void()> OnClick;
  void userClick();  // toggles

 private:
  std::string caption_;
  bool checked_;
};

class RadioButton : public Control {
 public:
  RadioButton(Control* parent, std::string name, std::string caption = {}, bool checked = false)
      : Control(parent, std::move(name)), caption_(std::move(caption)), checked_(checked) {}
  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent.
  void setChecked(bool on);
  std::function<void()> OnClick;
  void userClick();  // checks; a checked radio button stays checked

 private:
  std::string caption_;
  bool checked_;
};

}  // namespace ctl
