/*
 * Links controls into a tree by raw pointers that own nothing: a constructor enters the control in
 * its parent's list and the destructor undoes the links both ways, so parent and child may die in
 * either order. Form, application and reachability are found by walking up the parents at each
 * call, with nothing cached. State setters end in changed(), which calls the view's sync function
 * if one is set.
 */
#include "frontend/controls/control.h"

#include <algorithm>

#include "frontend/controls/application.h"
#include "frontend/controls/form.h"

namespace ctl {

Control::Control(Control* parent, std::string name) : parent_(parent), name_(std::move(name)) {
  if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Control* child : children_) child->parent_ = nullptr;
}

void Control::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  changed();
}

void Control::setVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  changed();
}

bool Control::usable() const {
  // The walk starts at the control itself and includes the form, so an enabled button in a hidden
  // group is not usable.
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_ || !c->visible_) return false;
  return true;
}

void Control::setHint(std::string hint) {
  hint_ = std::move(hint);
  changed();
}

Form* Control::form() {
  Control* c = this;
  while (c->parent_) c = c->parent_;
  // A tree whose root is not a form gives null here; application() is then null too, and userEvent
  // runs the event directly.
  return dynamic_cast<Form*>(c);
}

Application* Control::application() {
  Form* f = form();
  // Form declares its own application(), which returns its stored pointer, so this call does not
  // recurse.
  return f ? f->application() : nullptr;
}

void Control::SetFocus() {
  if (Form* f = form()) f->setFocusedControl(this);
}

bool Control::focused() const {
  const Control* c = this;
  while (c->parent_) c = c->parent_;
  auto* f = dynamic_cast<const Form*>(c);
  return f && f->focusedControl() == this;
}

void Control::changed() {
  if (viewSync_) viewSync_();
}

void Control::userEvent(const std::function<void()>& event) {
  if (Application* app = application())
    app->dispatch(event);
  else
    event();
}

void Label::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

void Label::userClick() {
  if (!usable()) return;
  userEvent([&] { fire(OnClick); });
}

void GroupBox::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

}  // namespace ctl
