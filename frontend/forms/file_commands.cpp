// New, Open, Save, Save As, Close, Exit and closing the window, with their save
// questions. A question answered Yes whose save did not happen abandons its
// command, so that a study is never discarded unsaved after the user asked to
// keep it; a save that did not write leaves Modified set.
#include "frontend/forms/file_replace.h"
#include "frontend/forms/main_form_base.h"
#include "frontend/forms/path_helpers.h"
#include "frontend/forms/set_file_records.h"

namespace winkestav {

ctl::Answer MainFormBase::AskSaveQuestion(bool withCancel) {
  return application()->dialogs().messageBox("Changes have been made, do you want to save it?", "Confirm",
                                             withCancel ? ctl::Buttons::YesNoCancel : ctl::Buttons::YesNo,
                                             ctl::MessageKind::Question);
}

bool MainFormBase::SettleChanges(bool askName, bool* saved) {
  switch (AskSaveQuestion(true)) {
    case ctl::Answer::Yes:
      if (askName && !AskSetFileName()) return false;
      if (!SaveSetFile()) return false;
      Modified = false;
      if (saved) *saved = true;
      return true;
    case ctl::Answer::No:
      Modified = false;
      return true;
    default:
      return false;
  }
}

bool MainFormBase::AskSetFileName() {
  SaveDialog.DefaultExt() = texts_.setFileExtension;
  SaveDialog.Filter() = texts_.setFileFilter;
  SaveDialog.FileName() = TxtSetFile.Text();
  if (!SaveDialog.Execute()) return false;
  TxtSetFile.setText(SaveDialog.FileName());
  return true;
}

bool MainFormBase::SaveSetFile() {
  if (CmbConst.Count() > 0) FillMissingConstructs();
  // Correlations that cannot be written refuse the save; the study stays changed.
  if (!VerifyCorrelatedErrors(true)) return false;
  if (TxtSetFile.Text().empty() && !AskSetFileName()) return false;
  return WriteSetFile();
}

bool MainFormBase::WriteSetFile() {
  const std::string name = TxtSetFile.Text();
  std::string contents;
  try {
    for (const std::string& record : BuildSetFile()) contents += record + "\n";
  } catch (const SaveRefused& refused) {
    std::string reason = refused.what();
    ShowMessage("The set file " + name + " was not saved: " + reason + (reason.ends_with('.') ? "" : "."));
    return false;
  }
  std::string failure = ReplaceFileContents(name, contents);
  if (!failure.empty()) {
    ShowMessage("The set file " + name + " was not saved: " + failure + ". The file on disk is unchanged.");
    return false;
  }
  return true;
}

void MainFormBase::StartReadStudy() {
  PageControl1.setActivePageIndex(0);
  Modified = false;
  BtnNewSetClick();
  CorAvailVarList.Clear();
  CorMapVarList.Clear();
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(false);
}

void MainFormBase::NameReadStudy(const std::string& fileName, int constructCount) {
  std::string directory, base, extension;
  SplitPath(fileName, directory, base, extension);
  setCaption(texts_.application + " - " + base);
  CorError.setTabVisible(constructCount >= 2);
}

// New: a new, empty study.
void MainFormBase::BtnNewSetClick() {
  // New always asks for the name, even when the study has one.
  if (Modified && !SettleChanges(true)) return;
  ResetForm();
  ResetConstructPageState();
  PageControl1.setVisible(true);
  Done.setVisible(true);
  Cancel.setVisible(true);
  Modified = false;
  if (TxtExeDir.Text().empty() && LoadOptions) LoadOptions(false);
}

// Open: reads a set file chosen in the open dialog.
void MainFormBase::BtnOpenSetClick() {
  bool wasModified = Modified;
  if (Modified) {
    bool saved = false;
    if (!SettleChanges(false, &saved)) return;
    if (saved) wasModified = false;
  }
  OpenDialog.DefaultExt() = texts_.setFileExtension;
  OpenDialog.Filter() = texts_.setFileFilter;
  OpenDialog.FileName().clear();
  // A study that stays because no file was read keeps its unsaved changes marked.
  if (!OpenDialog.Execute()) {
    Modified = wasModified;
    return;
  }
  std::string name = OpenDialog.FileName();
  if (!OpenSetFile(name)) {
    Modified = wasModified || Modified;
    return;
  }
  GenInstr.setEnabled(false);
  BtnRun.setEnabled(false);
  BtnSaveSet.setEnabled(true);
  Modified = false;
  TxtSetFile.setText(name);
  if (TxtExeDir.Text().empty() && LoadOptions) LoadOptions(false);
}

// Save: writes the study, asking for a name when it has none.
void MainFormBase::DoneClick() {
  if (TxtSetFile.Text().empty() && !AskSetFileName()) return;
  if (SaveSetFile()) Modified = false;
}

// Save As: writes the study under a newly chosen name.
void MainFormBase::SaveAsClick() {
  if (!AskSetFileName()) return;
  if (SaveSetFile()) Modified = false;
}

// Close: ends the study and hides the pages.
void MainFormBase::CancelClick() {
  if (Modified && !SettleChanges(false)) return;
  BtnNewSetClick();
  BtnSaveSet.setEnabled(false);
  PageControl1.setActivePageIndex(0);
  PageControl1.setVisible(false);
  Done.setVisible(false);
  Cancel.setVisible(false);
}

// Exit: asks Yes or No about unsaved changes, then closes the window.
void MainFormBase::FileExitItemClick() {
  if (Modified) {
    if (AskSaveQuestion(false) == ctl::Answer::Yes) {
      if (!SaveSetFile()) return;
    }
    Modified = false;
  }
  Close();
}

// Closing the window: the window stays open on Cancel or on a save that failed.
void MainFormBase::onFrmClose(ctl::TCloseAction& action) {
  if (Modified && !SettleChanges(false)) action = ctl::TCloseAction::caNone;
}

}  // namespace winkestav
