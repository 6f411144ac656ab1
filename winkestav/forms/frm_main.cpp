#include "winkestav/forms/frm_main.h"

#include <stdexcept>

namespace winkestav {

TFrm1::TFrm1(ctl::Application& app) : MainFormBase(app, {"WinKestav", "Kestav"}) {
  TxtProgTitle.setMaxLength(80);
  TxtFortran.setMaxLength(320);
  TxtFortranPer.setMaxLength(320);
  TxtFortran.setPrintableAsciiOnly(true);
  TxtFortranPer.setPrintableAsciiOnly(true);
  LstGroups.setEnabled(false);
  ChkDropSubSame.setEnabled(false);
  LstGrpFmt.Add("One format statement");
  LstGrpFmt.Add("for all groups.");
  LstGrpFmt.setEnabled(false);
  DFLabelGrp.setEnabled(false);
  TxtFortranPer.setEnabled(false);
  DFLabelPersonFmt.setEnabled(false);

  // Every change of a value that the set file holds marks the study changed.
  for (ctl::CheckBox* box : {&ChkDyRec, &ChkJacknife}) box->OnClick = [this] { ChangeCallback(); };
  // Until the Basic page's own handlers exist, its check boxes still mark the study changed.
  for (ctl::CheckBox* box : {&ChkVarGrpSize, &ChkDropSub, &ChkDropSubSame}) box->OnClick = [this] { ChangeCallback(); };
  for (ctl::RadioButton* radio : {&RadInpPat0, &RadInpPat1, &RadInpPat2, &RadIE0, &RadIE1, &RadIE2, &RadIE3})
    radio->OnClick = [this] { ChangeCallback(); };
  for (ctl::Edit* edit : {&TxtFortran, &TxtFortranPer}) edit->OnChange = [this] { ChangeCallback(); };
  for (ctl::RadioButton* radio : {&RadFmtInfo1, &RadFmtInfo2, &RadFmtInfo3, &RadFmtInfo4})
    radio->OnClick = [this] { RadFmtInfo1Click(); };
  for (ctl::RadioButton* radio :
       {&RadOut1, &RadOut2, &RadOut3, &RadOut4, &RadOut5, &RadAP0, &RadAP1, &RadAP2, &RadAP3, &RadAP4, &RadAP5, &RadAP6})
    radio->OnClick = [this] { CheckOptFiles(); };
  for (ctl::Edit* edit : {&TxtSetFile, &TxtDataFile, &TxtOutFile, &TxtCoVar, &TxtIndDif})
    edit->OnChange = [this] { FileNameChangeCallback(); };
  TxtNumGroups.OnChange = [this] { UpdateGroups(); };
  LstGroups.OnClick = [this] { LstGroupsClick(); };

  UpdateGroups();
  LstGroupsClick();
  Modified = false;
}

// Puts every control back to the state of a new study, in the order whose
// change handlers leave the form consistent.
void TFrm1::ResetForm() {
  TxtProgTitle.Clear();
  TxtNumGroups.setText("1");
  ChkVarGrpSize.setChecked(false);
  LstGroups.Clear();
  TxtNumInGroup.setText("3");
  CommonGrpSize = 3;

  CmbDyVar.Clear();
  TxtDyVars.Clear();
  TxtPerVars.Clear();
  CmbPerVar.Clear();

  GenInstr.setEnabled(false);
  BtnRun.setEnabled(false);
  BtnSaveSet.setEnabled(true);

  RadInpPat1.setChecked(true);
  RadFmtInfo1.setChecked(true);
  PerGrpFmtShown = false;
  GrpDyFormats.reset();
  GrpPerFormats.reset();
  GrpSizes.reset();
  SavedPerFormat.clear();
  TxtFortranPer.setEnabled(false);
  DFLabelPersonFmt.setEnabled(false);
  LstGrpFmt.setEnabled(false);
  DFLabelGrp.setEnabled(false);
  RBPerBeforeDy.setChecked(true);
  RBPerBeforeDy.setEnabled(false);
  RBPerAfterDy.setEnabled(false);
  GroupBoxPV.setEnabled(false);

  ChkJacknife.setChecked(false);
  ChkSelfM.setChecked(false);
  ChkReverseVar.setChecked(false);
  ChkDyRec.setChecked(true);

  CmbConst.Clear();
  TxtConstruct.Clear();
  TxtRevScore.Clear();
  CorError.setTabVisible(false);
  CorRecInfo.Clear();
  ConRecInfo.Clear();
  LblConstVar.setCaption("none selected");
  LstVars.Clear();
  LstVarsConst.Clear();

  RadOut1.setChecked(true);
  RadAP0.setChecked(true);
  RadIE0.setChecked(true);
  ChkTechOut.setChecked(false);

  TxtSetFile.Clear();
  setCaption("WinKestav - Set File Name");
  TxtDataFile.Clear();
  TxtOutFile.Clear();
  TxtFortran.Clear();
  TxtCoVar.Clear();
  TxtIndDif.Clear();

  DyVarList.clear();
  DropList.clear();
}

// Rebuilds the group list for the number of groups typed.
void TFrm1::UpdateGroups() {
  if (TxtNumGroups.Text().empty()) {
    Modified = true;
    return;
  }
  int n = 0;
  try {
    std::size_t used = 0;
    n = std::stoi(TxtNumGroups.Text(), &used);
    if (used != TxtNumGroups.Text().size()) throw std::invalid_argument("");
  } catch (const std::exception&) {
    throw std::invalid_argument("'" + TxtNumGroups.Text() + "' is not a valid integer value");
  }
  // A corrected text runs this rebuild again before this run goes on.
  if (n < 1) TxtNumGroups.setText("1");
  if (n > 999) TxtNumGroups.setText("999");
  LstGroups.Clear();
  LstGroups.setEnabled(true);
  PrevNumGroups = NumGroups;
  NumGroups = std::stoi(TxtNumGroups.Text());
  if (ChkVarGrpSize.Checked()) {
    std::vector<int> sizes(NumGroups, 3);
    if (GrpSizes)
      for (int i = 0; i < NumGroups && i < static_cast<int>(GrpSizes->size()); ++i) sizes[i] = (*GrpSizes)[i];
    GrpSizes = std::move(sizes);
  }
  for (int g = 1; g <= NumGroups; ++g) LstGroups.Add("Group " + std::to_string(g));
  if (NumGroups > PrevNumGroups) {
    if (GrpDyFormats) GrpDyFormats->resize(NumGroups);
    if (GrpPerFormats) GrpPerFormats->resize(NumGroups);
  }
  Modified = true;
}

// Shows the size of the selected group, or the common size.
void TFrm1::LstGroupsClick() {
  int g = LstGroups.ItemIndex() + 1;
  if (g < 1) return;
  if (ChkVarGrpSize.Checked() && GrpSizes && g <= static_cast<int>(GrpSizes->size())) {
    LblGrpSize.setCaption("Number in Group " + std::to_string(g));
    TxtNumInGroup.setText(std::to_string((*GrpSizes)[g - 1]));
  } else {
    LblGrpSize.setCaption("Size of all groups:");
    TxtNumInGroup.setText(std::to_string(CommonGrpSize));
  }
}

// A format-record type was chosen.
void TFrm1::RadFmtInfo1Click() { ChangeCallback(); }

// Enables the optional result file names that the chosen options ask for.
void TFrm1::CheckOptFiles() {
  bool covariances = RadOut5.Checked();
  TxtCoVar.setEnabled(covariances);
  LblCoVar.setEnabled(covariances);
  CmdCoVar.setEnabled(covariances);
  bool differences = RadAP5.Checked() || RadAP6.Checked();
  TxtIndDif.setEnabled(differences);
  LblIndDif.setEnabled(differences);
  CmdIndDif.setEnabled(differences);
  ChangeCallback();
}

// Run is possible once every file the run needs has a name.
void TFrm1::FileNameChangeCallback() {
  bool ready = !TxtSetFile.Text().empty() && !TxtDataFile.Text().empty() && !TxtOutFile.Text().empty() &&
               (!RadOut5.Checked() || !TxtCoVar.Text().empty()) &&
               (!(RadAP5.Checked() || RadAP6.Checked()) || !TxtIndDif.Text().empty());
  GenInstr.setEnabled(ready);
  BtnRun.setEnabled(ready);
}

}  // namespace winkestav
