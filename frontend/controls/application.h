// The application object: its title, the dialogs it shows, and the dispatch of
// user events, which ends an event's handling at a failure and shows the failure.
#pragma once

#include <functional>
#include <string>

#include "frontend/controls/dialogs.h"

namespace ctl {

class Application {
 public:
  Application(std::string title, Dialogs& dialogs) : title_(std::move(title)), dialogs_(&dialogs) {}

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  Dialogs& dialogs() { return *dialogs_; }
  // The pointer the forms' file dialogs run through.
  Dialogs*& dialogsSlot() { return dialogs_; }

  // Runs one user event. Handlers that the event runs in turn (a value set by
  // code fires its own handler) share it: an exception thrown at any depth ends
  // the whole event and is shown in a message box; the program goes on.
  void dispatch(const std::function<void()>& event);

  // Shows a message box the way the class library's failure display does.
  void showException(const std::string& text);

  bool terminated() const { return terminated_; }
  void terminate() { terminated_ = true; }

 private:
  std::string title_;
  Dialogs* dialogs_;
  int depth_ = 0;
  bool terminated_ = false;
};

}  // namespace ctl
