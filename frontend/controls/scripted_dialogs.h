// Dialogs that answer from a script: queued answers and file names, and a record
// of every box and dialog shown. For tests and for driving forms without a display.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frontend/controls/dialogs.h"

namespace ctl {

class ScriptedDialogs : public Dialogs {
 public:
  struct Box {
    std::string text;
    std::string caption;
    Buttons buttons;
    MessageKind kind;
  };
  struct FileRun {
    FileDialogKind kind;
    FileDialogSettings settings;  // as the dialog was opened
  };

  // The next message boxes with buttons other than OK take these answers in turn.
  void answer(Answer a) { answers_.push_back(a); }
  // The next file dialogs return these names in turn; nullopt cancels.
  void chooseFile(std::optional<std::string> name) { files_.push_back(std::move(name)); }

  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons,
                    MessageKind kind) override;
  bool runFileDialog(FileDialogKind kind, FileDialogSettings& settings) override;

  std::vector<Box> boxes;
  std::vector<FileRun> fileRuns;
  bool scriptUsedUp() const { return answers_.empty() && files_.empty(); }

 private:
  std::deque<Answer> answers_;
  std::deque<std::optional<std::string>> files_;
};

}  // namespace ctl
