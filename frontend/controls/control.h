// The base of every control model: name, owner, enabled, visible, hint, focus,
// and the link to the view that mirrors it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ctl {

class Application;
class Form;

class Control {
 public:
  Control(Control* parent, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }

  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool Visible() const { return visible_; }
  void setVisible(bool on);
  // Enabled and visible up to the form: what a user can reach.
  bool usable() const;

  const std::string& Hint() const { return hint_; }
  void setHint(std::string hint);

  // Gives this control the keyboard focus (the form remembers it).
  void SetFocus();
  bool focused() const;

  Form* form();
  Application* application();

  // The view that mirrors this control; it is told after every change.
  void setViewSync(std::function<void()> sync) { viewSync_ = std::move(sync); }

 protected:
  void changed();
  // Runs a user event through the application's dispatch (directly without one).
  void userEvent(const std::function<void()>& event);
  // Runs a handler when it is bound.
  template <typename F, typename... A>
  static void fire(const F& handler, A&&... args) {
    if (handler) handler(std::forward<A>(args)...);
  }

 private:
  Control* parent_;
  std::string name_;
  std::vector<Control*> children_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  std::function<void()> viewSync_;
};

// A static text.
class Label : public Control {
 public:
  Label(Control* parent, std::string name, std::string caption = {})
      : Control(parent, std::move(name)), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  // The control this label names: a view takes the label's text as its name, and
  // the label's accelerator key moves the focus there.
  Control* FocusControl() const { return focusControl_; }
  void setFocusControl(Control* control) { focusControl_ = control; }
  // A click on the label, for the labels that act on one.
  std::function<void()> OnClick;
  void userClick();

 private:
  std::string caption_;
  Control* focusControl_ = nullptr;
};

// A captioned frame that holds other controls; a disabled box disables them for the user.
class GroupBox : public Control {
 public:
  GroupBox(Control* parent, std::string name, std::string caption = {})
      : Control(parent, std::move(name)), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);

 private:
  std::string caption_;
};

}  // namespace ctl
