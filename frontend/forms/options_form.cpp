#include "frontend/forms/options_form.h"

#include <fstream>

#include "frontend/forms/file_replace.h"
#include "frontend/forms/path_helpers.h"

namespace frontend {

namespace {
constexpr std::size_t kLineLength = 254;
}  // namespace

OptionsFormBase::OptionsFormBase(ctl::Application& app, const OptionsTexts& texts, ctl::Edit& exeDir,
                                 std::string startupDir)
    : ctl::Form(app, "FrmOptions", texts.caption, false),
      LblPath(this, "LblPath", texts.label),
      PathEdit(this, texts.pathEdit),
      DlgOpen(app.dialogsSlot(), ctl::FileDialogKind::Open),
      texts_(texts),
      exeDir_(exeDir),
      startupDir_(std::move(startupDir)) {
  LblPath.setFocusControl(&PathEdit);
  PathEdit.setMaxLength(255);
  Button1.OnClick = [this] { Button1Click(); };
  CmdOptSave.OnClick = [this] { CmdOptSaveClick(); };
  CmdOptCancel.OnClick = [this] { CmdOptCancelClick(); };
}

std::string OptionsFormBase::ConfigurationFile() const { return startupDir_ + "/" + texts_.fileName; }

std::string OptionsFormBase::DirectoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

void OptionsFormBase::ShowMessage(const std::string& text) {
  application()->dialogs().messageBox(text, "", ctl::Buttons::Ok, ctl::MessageKind::Warning);
}

void OptionsFormBase::LoadOptions(bool show) {
  std::ifstream in(ConfigurationFile(), std::ios::binary);
  std::string line;
  // A missing or empty file leaves both edits as they are.
  if (in && std::getline(in, line)) {
    if (line.size() > kLineLength) line.resize(kLineLength);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The key is compared on its own characters; the path starts after the blank that follows it.
    if (line.compare(0, texts_.key.size(), texts_.key) == 0 && line.size() >= texts_.key.size()) {
      // With the key "ksvpath", the line "ksvpath /opt/ks/kestav" gives the path from index 8 and
      // the directory "/opt/ks". The key alone gives an empty path, which empties both edits.
      std::string path = line.size() > texts_.key.size() + 1 ? line.substr(texts_.key.size() + 1) : std::string();
      PathEdit.setText(path);
      exeDir_.setText(DirectoryOf(path));
    }
  }
  if (show) Show();
}

void OptionsFormBase::Button1Click() {
  DlgOpen.DefaultExt().clear();
  DlgOpen.FileName() = texts_.browseName;
  DlgOpen.Filter() = "Programs|" + texts_.browseName + "|All files|*";
  if (DlgOpen.Execute()) PathEdit.setText(DlgOpen.FileName());
}

void OptionsFormBase::CmdOptSaveClick() {
  const std::string path = PathEdit.Text();
  // Checked before writing: a line break in the path would split the line, and LoadOptions reads
  // only the first.
  if (HasControlCharacter(path)) {
    ShowMessage("The path " + path + " holds a control character; it was not saved.");
    return;
  }
  std::string contents = path.empty() ? std::string() : texts_.key + " " + path + "\n";
  std::string failure = ReplaceFileContents(ConfigurationFile(), contents);
  // A failed write does not end the save: the directory is still passed on and the form closes.
  if (!failure.empty())
    ShowMessage("The configuration file " + ConfigurationFile() + " was not written: " + failure +
                ". The path holds until the program ends.");
  if (!path.empty()) exeDir_.setText(DirectoryOf(path));
  Close();
}

void OptionsFormBase::CmdOptCancelClick() { Close(); }

}  // namespace frontend
