/*
 * Records each call, then takes any reply it needs from the front of a queue.
 */
#include "frontend/controls/scripted_dialogs.h"

#include <stdexcept>

namespace ctl {

Answer ScriptedDialogs::messageBox(const std::string& text, const std::string& caption, Buttons buttons,
                                   MessageKind kind) {
  boxes.push_back({text, caption, buttons, kind});
  if (buttons == Buttons::Ok) return Answer::Ok;
  // The box is already in boxes here, so a test can still see what went unanswered.
  if (answers_.empty()) throw std::logic_error("no scripted answer for \"" + text + "\"");
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

bool ScriptedDialogs::runFileDialog(FileDialogKind kind, FileDialogSettings& settings) {
  fileRuns.push_back({kind, settings});
  if (files_.empty()) throw std::logic_error("no scripted file dialog answer");
  auto name = files_.front();
  files_.pop_front();
  // A cancel uses up its entry and leaves FileName unchanged.
  if (!name) return false;
  settings.FileName = *name;
  return true;
}

}  // namespace ctl
