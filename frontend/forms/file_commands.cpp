// New, Open, Save, Save As, Close, Exit and closing the window, with their save
// questions. A question answered Yes whose save did not happen abandons its
// command, so that a study is never discarded unsaved after the user asked to
// keep it; a save that did not write leaves Modified set.
#include <algorithm>

#include "frontend/forms/file_replace.h"
#include "frontend/forms/main_form_base.h"
#include "frontend/forms/path_helpers.h"
#include "frontend/forms/set_file_records.h"
#include "frontend/forms/trimmed.h"

namespace frontend {

ctl::Answer MainFormBase::AskSaveQuestion(bool withCancel) {
  return application()->dialogs().messageBox("Changes have been made, do you want to save it?", "Confirm",
                                             withCancel ? ctl::Buttons::YesNoCancel : ctl::Buttons::YesNo,
                                             ctl::MessageKind::Question);
}

bool MainFormBase::SettleChanges(bool askName, bool* saved) {
  switch (AskSaveQuestion(true)) {
    case ctl::Answer::Yes:
      if (!(askName ? SaveUnderAskedName() : SaveSetFile())) return false;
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

std::string MainFormBase::FileNameIn(const ctl::Edit& edit) { return Trimmed(edit.Text()); }

bool MainFormBase::AskSetFileName() {
  SaveDialog.DefaultExt() = texts_.setFileExtension;
  SaveDialog.Filter() = texts_.setFileFilter;
  SaveDialog.FileName() = FileNameIn(TxtSetFile);
  if (!SaveDialog.Execute()) return false;
  const std::string chosen = Trimmed(SaveDialog.FileName());
  if (chosen.empty()) return false;
  TxtSetFile.setText(chosen);
  return true;
}

bool MainFormBase::SaveUnderAskedName() {
  const std::string before = TxtSetFile.Text();
  if (!AskSetFileName()) return false;
  if (SaveSetFile()) return true;
  TxtSetFile.setText(before);
  return false;
}

void MainFormBase::NameWindow(const std::string& fileName) {
  std::string directory, base, extension;
  SplitPath(fileName, directory, base, extension);
  setCaption(texts_.application + " - " + base);
}

void MainFormBase::ShowNotSaved(const std::string& reason) {
  const std::string name = FileNameIn(TxtSetFile);
  ShowMessage("The set file " + (name.empty() ? "" : name + " ") + "was not saved: " + reason +
              (reason.ends_with('.') ? "" : "."));
}

namespace {

// "A with C, B with D": the variables of correlated pairs by name, or by number
// when a variable has no name.
std::string pairNames(const std::vector<_variable>& variables, const std::vector<std::pair<int, int>>& pairs) {
  auto named = [&](int k) {
    return variables[k].name.empty() ? "variable " + std::to_string(k + 1) : variables[k].name;
  };
  std::string text;
  for (const auto& [a, b] : pairs) text += (text.empty() ? "" : ", ") + named(a) + " with " + named(b);
  return text;
}

}  // namespace

bool MainFormBase::SaveSetFile() {
  const std::string untaken = TakeTypedValues();
  if (!untaken.empty()) {
    ShowNotSaved(untaken);
    return false;
  }
  if (CmbConst.Count() > 0) FillMissingConstructs();
  const std::vector<std::pair<int, int>> correlated = CorrelatedPairs();
  // Correlations that cannot be written refuse the save; the study stays changed.
  if (!VerifyCorrelatedErrors(true)) return false;
  // A name asked for here that is not written under is given up again.
  const std::string before = TxtSetFile.Text();
  if (FileNameIn(TxtSetFile).empty() && !AskSetFileName()) return false;
  if (!WriteSetFile()) {
    TxtSetFile.setText(before);
    return false;
  }
  NameWindow(FileNameIn(TxtSetFile));
  // The check dissolves the correlations of constructs the engine cannot
  // correlate (a single indicator, fewer indicators than their partner's); the
  // user learns which.
  const std::vector<std::pair<int, int>> kept = CorrelatedPairs();
  std::vector<std::pair<int, int>> dropped;
  for (const auto& pair : correlated)
    if (std::find(kept.begin(), kept.end(), pair) == kept.end()) dropped.push_back(pair);
  if (!dropped.empty())
    ShowMessage("The set file " + FileNameIn(TxtSetFile) + " was saved without the correlated errors of " +
                pairNames(DyVarList, dropped) +
                ": correlated constructs must have equally many variables, at least two each.");
  return true;
}

bool MainFormBase::WriteSetFile() {
  const std::string name = FileNameIn(TxtSetFile);
  std::string contents;
  try {
    for (const std::string& record : BuildSetFile()) contents += record + "\n";
  } catch (const SaveRefused& refused) {
    ShowNotSaved(refused.what());
    return false;
  }
  std::string failure = ReplaceFileContents(name, contents);
  if (!failure.empty()) {
    ShowNotSaved(failure + ". The file on disk is unchanged.");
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
  NameWindow(fileName);
  CorError.setTabVisible(constructCount >= 2);
}

// New: a new, empty study.
void MainFormBase::BtnNewSetClick() {
  TakeTypedValues();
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
  TakeTypedValues();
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
  // The name without surrounding blanks, as every file name is taken: the file
  // read is the one the Set File edit then names, and the one saved and run.
  const std::string name = Trimmed(OpenDialog.FileName());
  if (name.empty()) {
    Modified = wasModified;
    return;
  }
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
  if (FileNameIn(TxtSetFile).empty() ? SaveUnderAskedName() : SaveSetFile()) Modified = false;
}

// Save As: writes the study under a newly chosen name.
void MainFormBase::SaveAsClick() {
  if (SaveUnderAskedName()) Modified = false;
}

// Close: ends the study and hides the pages.
void MainFormBase::CancelClick() {
  TakeTypedValues();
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
  TakeTypedValues();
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
  TakeTypedValues();
  if (Modified && !SettleChanges(false)) action = ctl::TCloseAction::caNone;
}

}  // namespace frontend
