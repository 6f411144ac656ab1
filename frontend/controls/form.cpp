/*
 * A form is the root of its control tree and holds the application pointer that its controls look
 * up. It stays hidden until Show, and Close hides it again once OnClose has let the preset action
 * stand or changed it to anything but caNone. For the main form, Close also marks the application
 * terminated.
 */
#include "frontend/controls/form.h"

#include "frontend/controls/application.h"

namespace ctl {

Form::Form(Application& app, std::string name, std::string caption, bool mainForm)
    : Control(nullptr, std::move(name)), app_(&app), caption_(std::move(caption)), mainForm_(mainForm) {
  setVisible(false);
}

void Form::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

void Form::Show() {
  closed_ = false;
  setVisible(true);
}

bool Form::Close() {
  TCloseAction action = mainForm_ ? TCloseAction::caFree : TCloseAction::caHide;
  if (OnClose) OnClose(action);
  if (action == TCloseAction::caNone) return false;
  closed_ = true;
  setVisible(false);
  if (mainForm_) app_->terminate();
  changed();
  return true;
}

void Form::setFocusedControl(Control* control) {
  focused_ = control;
  // Counted even when the same control asks again, since the pointer alone would show no change.
  ++focusRequests_;
  changed();
}

bool Form::userClose() {
  // Stays false if OnClose throws, because dispatch catches the exception and returns.
  bool done = false;
  app_->dispatch([&] { done = Close(); });
  return done;
}

}  // namespace ctl
