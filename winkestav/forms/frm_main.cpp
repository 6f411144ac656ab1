/*
 * Sets up the round-robin main form and returns it to a blank study. The constructor sets limits
 * and starting states, then ties control events to the page methods, which share NumGroups,
 * GrpSizes, the format arrays, DropList and Modified. Once tied, handlers also run for values set
 * by code, so the reset depends on the order of its steps.
 */
#include "winkestav/forms/frm_main.h"

namespace winkestav {

TFrm1::TFrm1(ctl::Application& app)
    : MainFormBase(app, {"WinKestav", "Kestav", "set", "Set Files|*.set;*.SET", "qj.ist", "kestav",
                         "round-robin designs"}) {
  TxtProgTitle.setMaxLength(80);
  TxtFortran.setMaxLength(320);
  TxtFortranPer.setMaxLength(320);
  TxtFortran.setPrintableAsciiOnly(true);
  TxtFortranPer.setPrintableAsciiOnly(true);
  LblGrpSize.setFocusControl(&TxtNumInGroup);
  DFLabelGrp.setFocusControl(&LstGrpFmt);
  DFLabelDyFmt.setFocusControl(&TxtFortran);
  DFLabelPersonFmt.setFocusControl(&TxtFortranPer);
  LstGroups.setEnabled(false);
  ChkDropSubSame.setEnabled(false);
  // These two items are only a notice; FillGroupFormatList replaces them with the groups once a
  // per-group type is chosen.
  LstGrpFmt.Add("One format statement");
  LstGrpFmt.Add("for all groups.");
  LstGrpFmt.setEnabled(false);
  DFLabelGrp.setEnabled(false);
  TxtFortranPer.setEnabled(false);
  DFLabelPersonFmt.setEnabled(false);

  // Every change of a value that the set file holds marks the study changed.
  for (ctl::CheckBox* box : {&ChkDyRec, &ChkJacknife}) box->OnClick = [this] { ChangeCallback(); };
  for (ctl::RadioButton* radio : {&RadInpPat0, &RadInpPat1, &RadInpPat2, &RadIE0, &RadIE1, &RadIE2, &RadIE3})
    radio->OnClick = [this] { ChangeCallback(); };
  for (ctl::Edit* edit : {&TxtFortran, &TxtFortranPer}) edit->OnChange = [this] { ChangeCallback(); };
  for (ctl::RadioButton* radio : {&RadFmtInfo1, &RadFmtInfo2, &RadFmtInfo3, &RadFmtInfo4})
    radio->OnClick = [this] { RadFmtInfo1Click(); };
  for (ctl::RadioButton* radio :
       {&RadOut1, &RadOut2, &RadOut3, &RadOut4, &RadOut5, &RadAP0, &RadAP1, &RadAP2, &RadAP3, &RadAP4, &RadAP5, &RadAP6})
    radio->OnClick = [this] { CheckOptFiles(); };
  // Runs at each change of the text: an empty count keeps the old groups, 0 becomes 1 and 1000
  // becomes 999.
  TxtNumGroups.OnChange = [this] { UpdateGroups(); };
  ChkVarGrpSize.OnClick = [this] { ChkVarGrpSizeClick(); };
  LstGroups.OnClick = [this] { LstGroupsClick(); };
  TxtNumInGroup.OnKeyPress = [this](char& key) { FormKeyPress(key); };
  // The returned message is dropped here, so leaving the edit with a text that is no number stays
  // silent.
  TxtNumInGroup.OnExit = [this] { TakeTypedValues(); };
  BTNentergroup.OnClick = [this] { BTNentergroupClick(); };
  ChkDropSub.OnClick = [this] { ChkDropSubClick(); };
  ChkDropSubSame.OnClick = [this] { DropSubSameCallback(); };
  CmdDrop.OnClick = [this] { CmdDropClick(); };
  LstGrpFmt.OnClick = [this] { LstGrpFmtClick(); };

  UpdateGroups();
  LstGroupsClick();
  // UpdateGroups marks the study changed, so the flag is cleared last.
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
  // Setting the edit does not store a size, and UpdateGroups lists subjects up to this value.
  CommonGrpSize = 3;
  // The list holds "Group 1" again, as at start.
  UpdateGroups();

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
  // Type changes fill these arrays only when they are absent, so old texts left here would
  // reappear in the next study.
  GrpDyFormats.reset();
  GrpPerFormats.reset();
  GrpSizes.reset();
  // Leaving a separate type puts the personality text aside here, so the clear must follow the
  // choice of RadFmtInfo1.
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
  // CmdDropClick reads the drop mark from the item text, so the items are rebuilt once DropList is
  // empty.
  UpdateDropped();
}

}  // namespace winkestav
