// Message boxes and file dialogs as the forms see them. The Qt front end and the
// tests supply their own implementation of Dialogs.
#pragma once

#include <string>

namespace ctl {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };
// What a message box tells, which its icon shows: a question, a note, something
// refused that the user can put right, or a failure of a program or the system.
enum class MessageKind { Question, Information, Warning, Critical };

// The properties of an open or save dialog. They persist between uses: a command
// sets only those it needs and the others keep what the last command left.
struct FileDialogSettings {
  std::string Title;
  std::string DefaultExt;
  std::string FileName;
  std::string Filter;  // "Caption|*.a;*.b|Caption|*.c"
};

enum class FileDialogKind { Open, Save };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a modal message box. An empty caption means the application's own.
  virtual Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons,
                            MessageKind kind) = 0;
  // Runs a modal file dialog; on OK stores the chosen full name in settings.FileName.
  virtual bool runFileDialog(FileDialogKind kind, FileDialogSettings& settings) = 0;
};

// A form's open or save dialog component.
class FileDialog {
 public:
  FileDialog(Dialogs*& dialogs, FileDialogKind kind) : dialogs_(dialogs), kind_(kind) {}
  FileDialogSettings settings;
  std::string& Title() { return settings.Title; }
  std::string& DefaultExt() { return settings.DefaultExt; }
  std::string& FileName() { return settings.FileName; }
  std::string& Filter() { return settings.Filter; }
  // Runs the dialog; true when the user chose a file.
  bool Execute();

 private:
  Dialogs*& dialogs_;
  FileDialogKind kind_;
};

}  // namespace ctl
