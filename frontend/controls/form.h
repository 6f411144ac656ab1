// A window. Closing it asks its close handler, which may refuse; the main form's
// closing ends the application.
#pragma once

#include <functional>
#include <string>

#include "frontend/controls/control.h"

namespace ctl {

class Application;

enum class TCloseAction { caNone, caHide, caFree };

class Form : public Control {
 public:
  Form(Application& app, std::string name, std::string caption, bool mainForm);

  Application* application() { return app_; }
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);

  void Show();
  // A close request (the Close command, the window's close button): the close
  // handler decides; true when the form closed.
  bool Close();
  bool closed() const { return closed_; }

  Control* focusedControl() const { return focused_; }
  void setFocusedControl(Control* control);
  // Counts focus requests, so that a view gives the focus again to a control
  // that asked for it before and lost it to the user since.
  int focusRequests() const { return focusRequests_; }

  std::function<void(TCloseAction&)> OnClose;

  // A close request from the window system, handled as a user event.
  bool userClose();

 private:
  Application* app_;
  std::string caption_;
  bool mainForm_;
  bool closed_ = false;
  Control* focused_ = nullptr;
  int focusRequests_ = 0;
};

}  // namespace ctl
