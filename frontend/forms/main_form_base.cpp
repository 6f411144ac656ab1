/*
 * Puts the shared controls into their starting state, wires their events to the form's methods and
 * supplies small helpers for the pages and the front ends. The constructor first sets hints,
 * limits and what is enabled or visible, and binds the handlers last. From then on an event runs a
 * lambda that calls a method of this object, and the plain option controls just set Modified
 * through ChangeCallback. The number and digit helpers report bad input by throwing, while the
 * message helpers show a box through the application's dialogs.
 */
#include "frontend/forms/main_form_base.h"

#include <stdexcept>

#include "frontend/forms/set_file_records.h"

namespace frontend {

// The captions are built from the parameter texts, not from texts_: members are initialized in the
// order of their declaration, and texts_ is declared after these controls, so it does not exist
// yet here.
MainFormBase::MainFormBase(ctl::Application& app, const FrontEndTexts& texts)
    : ctl::Form(app, "Frm1", texts.application, true),
      ExecuteWinKestav1(&Run1, "ExecuteWinKestav1", "&Run " + texts.engine),
      EditOptions1(&Path1, "EditOptions1", "&" + texts.engine + " Directory"),
      GenInstr(&TabSheet1, "GenInstr", "Run " + texts.engine),
      OpenDialog(app.dialogsSlot(), ctl::FileDialogKind::Open),
      SaveDialog(app.dialogsSlot(), ctl::FileDialogKind::Save),
      texts_(texts) {
  BtnNewSet.setHint("Create a new set file");
  BtnOpenSet.setHint("Open an existing Set File");
  BtnSaveSet.setHint("Save set file");
  BtnOpenData.setHint("Open Data File");
  BtnRun.setHint("Run " + texts.engine);
  // Stays disabled until BtnOpenSetClick has read a set file; CancelClick disables it again.
  BtnSaveSet.setEnabled(false);
  BtnRun.setEnabled(false);
  GenInstr.setEnabled(false);
  OpenDialog.Filter() = "All files (*.*)|*.*";

  // The pages and the two buttons below them appear together when BtnNewSetClick starts a study,
  // and CancelClick hides them again.
  PageControl1.setVisible(false);
  Done.setVisible(false);
  Cancel.setVisible(false);
  // NameReadStudy shows this tab once a read study has two constructs or more, since a correlation
  // joins variables of different constructs.
  CorError.setTabVisible(false);

  ChkDropSub.setEnabled(true);
  DropSub.setEnabled(false);
  CmbDrop.setEnabled(false);
  CmdDrop.setEnabled(false);

  // Each label names the control beside it.
  LblNumGroups.setFocusControl(&TxtNumGroups);
  LBLRevScore.setFocusControl(&TxtRevScore);
  LblVars.setFocusControl(&LstVars);
  LblVarsConst.setFocusControl(&LstVarsConst);
  LblCorAvail.setFocusControl(&CorAvailVarList);
  LblCorMap.setFocusControl(&CorMapVarList);
  LblCorVar.setFocusControl(&CorVarList);
  LblCoVar.setFocusControl(&TxtCoVar);
  LblIndDif.setFocusControl(&TxtIndDif);

  TxtDyVars.setMaxLength(10);
  TxtPerVars.setMaxLength(10);
  TxtRevScore.setMaxLength(5);
  TxtConstruct.setMaxLength(10);
  for (ctl::Edit* edit : {&TxtProgTitle, &TxtDyVars, &TxtPerVars, &TxtRevScore, &TxtConstruct})
    edit->setPrintableAsciiOnly(true);
  CmdDyVarRev.setEnabled(false);
  LBLRevScore.setVisible(false);
  TxtRevScore.setVisible(false);
  GroupBoxPV.setEnabled(false);
  RBPerBeforeDy.setEnabled(false);
  RBPerAfterDy.setEnabled(false);

  CmdVarsConstAdd.setEnabled(false);
  CmdVarsConstRem.setEnabled(false);
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(false);
  ConRecInfo.setVisible(false);
  CorRecInfo.setVisible(false);
  // Never shown by this class, yet its text counts: New and Open load the options while it is
  // empty.
  TxtExeDir.setVisible(false);
  TxtCoVar.setEnabled(false);
  LblCoVar.setEnabled(false);
  CmdCoVar.setEnabled(false);
  TxtIndDif.setEnabled(false);
  LblIndDif.setEnabled(false);
  CmdIndDif.setEnabled(false);

  // Bound after the starting values above, so that setting those cannot reach a handler and mark a
  // new form as changed. It also keeps FileNameChangeCallback, pure virtual here, from being
  // called before the derived form is constructed.
  bindSharedHandlers();
  bindConstructHandlers();
}

void MainFormBase::bindSharedHandlers() {
  // The chained assignment gives the tool bar button and the menu item the same handler, so both
  // run one command with the same save question.
  BtnNewSet.OnClick = FileNewItem.OnClick = [this] { BtnNewSetClick(); };
  BtnOpenSet.OnClick = FileOpenItem.OnClick = [this] { BtnOpenSetClick(); };
  BtnSaveSet.OnClick = FileSaveItem.OnClick = Done.OnClick = [this] { DoneClick(); };
  SaveSetFileAs1.OnClick = [this] { SaveAsClick(); };
  FileCloseItem.OnClick = Cancel.OnClick = [this] { CancelClick(); };
  FileExitItem.OnClick = [this] { FileExitItemClick(); };
  OnClose = [this](ctl::TCloseAction& action) { onFrmClose(action); };
  EditOptions1.OnClick = [this] { EditOptions1Click(); };
  GenInstr.OnClick = BtnRun.OnClick = ExecuteWinKestav1.OnClick = [this] { GenInstrClick(); };
  HelpAboutItem.OnClick = [this] {
    // Tested at each click rather than when bound, because the about box is attached from outside
    // later; until then the item does nothing.
    if (HelpAboutItemClick) HelpAboutItemClick();
  };

  // These controls need no work beyond marking the study changed; their values are read from the
  // controls themselves.
  TxtProgTitle.OnChange = [this] { ChangeCallback(); };
  ChkSelfM.OnClick = [this] { ChangeCallback(); };
  RBPerBeforeDy.OnClick = RBPerAfterDy.OnClick = [this] { ChangeCallback(); };
  ChkTechOut.OnClick = [this] { ChangeCallback(); };
  TxtRevScore.OnChange = [this] { ChangeCallback(); };
  // Run waits for the file names that the front end's options ask for.
  for (ctl::Edit* edit : {&TxtSetFile, &TxtDataFile, &TxtOutFile, &TxtCoVar, &TxtIndDif})
    edit->OnChange = [this] { FileNameChangeCallback(); };

  CmdDyVarAdd.OnClick = [this] { CmdDyVarAddClick(); };
  CmdDyVarRem.OnClick = [this] { CmdDyVarRemClick(); };
  CmdDyVarRename.OnClick = [this] { CmdDyVarRenameClick(); };
  CmdDyVarRev.OnClick = [this] { CmdDyVarRevClick(); };
  CmbDyVar.OnClick = [this] { CmbDyVarClick(); };
  UDDy.OnClick = [this](ctl::UDBtnType b) { UDDyClick(b); };
  // The key is passed by reference, so the handler can change it for the control.
  TxtDyVars.OnKeyPress = CmbDyVar.OnKeyPress = [this](char& key) { TxtDyVarsKeyPress(key); };
  CmbDyVar.OnKeyDown = [this](ctl::Key key) { CmbDyVarKeyDown(key); };
  CmdPerVarAdd.OnClick = [this] { CmdPerVarAddClick(); };
  CmdPerVarRem.OnClick = [this] { CmdPerVarRemClick(); };
  CmdPerVarRename.OnClick = [this] { CmdPerVarRenameClick(); };
  CmbPerVar.OnClick = [this] { CmbPerVarClick(); };
  UDPer.OnClick = [this](ctl::UDBtnType b) { UDPerClick(b); };
  TxtPerVars.OnKeyPress = CmbPerVar.OnKeyPress = [this](char& key) { TxtPerVarsKeyPress(key); };
  CmbPerVar.OnKeyDown = [this](ctl::Key key) { CmbPerVarKeyDown(key); };
  ChkReverseVar.OnClick = [this] { ChkReverseVarClick(); };

  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  CmdCoVar.OnClick = [this] { CmdCoVarClick(); };
  CmdIndDif.OnClick = [this] { CmdIndDifClick(); };
  BtnOpenData.OnClick = Open1.OnClick = [this] { BtnOpenDataClick(); };
  OpeninNotepad1.OnClick = [this] { OpeninNotepad1Click(); };
}

// stoi stops at the first character that is no digit, so the count of used characters must match
// the whole text: "12" gives 12, while "12a" and "12 " are refused. Empty text and numbers beyond
// int make stoi throw, which ends in the same message; leading blanks are accepted.
int MainFormBase::WholeNumber(const ctl::Edit& edit) {
  const std::string& text = edit.Text();
  try {
    std::size_t used = 0;
    int n = std::stoi(text, &used);
    if (used == text.size()) return n;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument("'" + text + "' is not a valid integer value");
}

// The order of the list decides the digit: with the third button checked the result is '2'. A
// group may have at most ten members, as an eleventh would go past '9'.
char MainFormBase::CheckedDigit(std::initializer_list<const ctl::RadioButton*> group) {
  char digit = '0';
  for (const ctl::RadioButton* radio : group) {
    if (radio->Checked()) return digit;
    ++digit;
  }
  // Thrown as SaveRefused so that WriteSetFile, when building the records, reports it and leaves
  // the file on disk alone.
  throw SaveRefused("internal error: an option group has no checked member");
}

// Names already typed stay in the edits when these are disabled. The study is marked changed even
// if both flags repeat the present state, so code that fills the form from a file has to clear
// Modified afterwards, as BtnOpenSetClick does.
void MainFormBase::ShowResultFileNames(bool covariances, bool differences) {
  TxtCoVar.setEnabled(covariances);
  LblCoVar.setEnabled(covariances);
  CmdCoVar.setEnabled(covariances);
  TxtIndDif.setEnabled(differences);
  LblIndDif.setEnabled(differences);
  CmdIndDif.setEnabled(differences);
  FileNameChangeCallback();
  ChangeCallback();
}

// The answer is dropped here and in the two methods below, since the box offers only OK.
void MainFormBase::ShowMessage(const std::string& text) {
  application()->dialogs().messageBox(text, "", ctl::Buttons::Ok, ctl::MessageKind::Warning);
}

void MainFormBase::ShowError(const std::string& text) {
  application()->dialogs().messageBox(text, "", ctl::Buttons::Ok, ctl::MessageKind::Critical);
}

void MainFormBase::Warning(const std::string& text) {
  application()->dialogs().messageBox(text, "Warning", ctl::Buttons::Ok, ctl::MessageKind::Warning);
}

}  // namespace frontend
