/*
 * Only the outermost dispatch catches exceptions; failure messages and file dialogs both go
 * through Dialogs.
 */
#include "frontend/controls/application.h"

#include <exception>

namespace ctl {

bool FileDialog::Execute() { return dialogs_->runFileDialog(kind_, settings); }

void Application::dispatch(const std::function<void()>& event) {
  if (depth_ > 0) {
    event();
    return;
  }
  ++depth_;
  try {
    event();
  } catch (const std::exception& e) {
    // Lowered before the box opens, so events dispatched meanwhile count as outermost again.
    --depth_;
    showException(e.what());
    return;
  }
  --depth_;
}

void Application::showException(const std::string& text) {
  dialogs_->messageBox(text, title_, Buttons::Ok, MessageKind::Critical);
}

}  // namespace ctl
