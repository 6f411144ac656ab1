#include "windurmel/forms/frm_main.h"

#include <stdexcept>

#include "frontend/forms/set_file_records.h"

namespace windurmel {

using frontend::DroppedSubject;

TFrm1::TFrm1(ctl::Application& app)
    : MainFormBase(app, {"WinDurmel", "Durmel", "set", "Set Files|*.set;*.SET", "qjd.ist", "durmel",
                         "block designs"}) {
  // The reorder page stands between the correlated errors and the file names.
  Reorder.setPageIndex(TabSheet1.pageIndex());

  TxtProgTitle.setMaxLength(64);
  TxtNumSubGroup1.setMaxLength(2);
  TxtNumSubGroup2.setMaxLength(2);
  TxtNameSubGroup1.setMaxLength(8);
  TxtNameSubGroup2.setMaxLength(8);
  TxtGroupFortran.setMaxLength(320);
  TxtGroup2Fortran.setMaxLength(320);
  for (ctl::Edit* edit : {&TxtProgTitle, &TxtNameSubGroup1, &TxtNameSubGroup2, &TxtGroupFortran, &TxtGroup2Fortran})
    edit->setPrintableAsciiOnly(true);
  TxtGroup2Fortran.setVisible(false);
  TxtGroup2Fortran.setEnabled(false);
  for (ctl::Control* name : std::initializer_list<ctl::Control*>{&Label14, &Label15, &TxtNameSubGroup1, &TxtNameSubGroup2})
    name->setVisible(false);
  GroupBox17.setVisible(false);
  MemoReorder.setVisible(false);
  LblCoVar.setCaption("Variance and Covariances");
  LblIndDif.setCaption("Effect Estimates");
  LblNumSubGroup1.setFocusControl(&TxtNumSubGroup1);
  LblNumSubGroup2.setFocusControl(&TxtNumSubGroup2);
  Label14.setFocusControl(&TxtNameSubGroup1);
  Label15.setFocusControl(&TxtNameSubGroup2);
  LblNumReor.setFocusControl(&MemoReorder);

  // Every value the set file holds marks the study changed, so that none is lost
  // unasked; the handlers below mark it where a choice of theirs changes the file.
  for (ctl::Edit* edit : {&TxtProgTitle, &TxtNameSubGroup1, &TxtNameSubGroup2, &TxtGroupFortran, &TxtGroup2Fortran})
    edit->OnChange = [this] { ChangeCallback(); };
  for (ctl::CheckBox* box : {&ChkSelfM, &ChkTechOut, &ChkRawData}) box->OnClick = [this] { ChangeCallback(); };
  // The subject list always covers the subgroups as they are now.
  for (ctl::Edit* edit : {&TxtNumSubGroup1, &TxtNumSubGroup2})
    edit->OnChange = [this] {
      ChangeCallback();
      SubgroupSizeChange();
    };
  ChkDropSub.OnClick = [this] { ChkDropSubClick(); };
  CmdDrop.OnClick = [this] { CmdDropClick(); };
  ChkSecFmt.OnClick = [this] { ChkSecFmtChange(); };
  for (ctl::RadioButton* radio :
       {&RadInpPat0, &RadInpPat1, &RadInpPat2, &RadInpPat3, &RadInpPat4, &RadInpPat5, &RBPerBeforeDy, &RBPerAfterDy})
    radio->OnClick = [this] { InputOptChange(); };
  for (ctl::RadioButton* radio : {&RadOut0, &RadOut1, &RadOut2, &RadOut3, &RadOut4, &RadAP0, &RadAP1, &RadAP2})
    radio->OnClick = [this] { CheckOptFiles(); };
  for (ctl::RadioButton* radio : {&RadDesTy0, &RadDesTy1, &RadDesTy2}) radio->OnClick = [this] { CheckDesignTypes(); };
  for (ctl::RadioButton* radio : {&RadRePat0, &RadRePat1, &RadRePat2, &RadRePat3, &RadRePat4, &RadRePat5, &RadRePat6,
                                  &RadReNewSame0, &RadReNewSame1})
    radio->OnClick = [this] { CheckReorder(); };
  // The label under "Reorder Rows and Reorder Columns" counts anew when clicked.
  Label7.OnClick = [this] { CheckReorder(); };
  TxtNumGroups.OnChange = [this] {
    if (!resetting_) CheckReorder();
  };
  MemoReorder.OnChange = [this] {
    ChangeCallback();
    MemoOnChange();
  };

  Modified = false;
}

int TFrm1::ReorderPattern() const {
  return CheckedDigit({&RadRePat0, &RadRePat1, &RadRePat2, &RadRePat3, &RadRePat4, &RadRePat5, &RadRePat6}) - '0';
}

// Puts every control back to the state of a new study, in the Part's order.
void TFrm1::ResetForm() {
  TxtProgTitle.Clear();
  // The study given up may hold a size that is no number: no reorder count is
  // taken from it, so that nothing stops the reset halfway.
  resetting_ = true;
  TxtNumGroups.setText("1");
  resetting_ = false;
  TxtNumSubGroup1.Clear();
  TxtNumSubGroup2.Clear();
  for (ctl::Control* name : std::initializer_list<ctl::Control*>{&Label14, &Label15, &TxtNameSubGroup1, &TxtNameSubGroup2})
    name->setVisible(false);
  TxtNameSubGroup1.Clear();
  TxtNameSubGroup2.Clear();
  RadDesTy0.setChecked(true);
  ChkDropSub.setChecked(false);
  DropSub.setEnabled(false);
  CmdDrop.setEnabled(false);
  CmbDrop.setEnabled(false);
  CmbDyVar.Clear();
  TxtDyVars.Clear();
  TxtPerVars.Clear();
  CmbPerVar.Clear();
  ChkSelfM.setChecked(false);
  ChkReverseVar.setChecked(false);
  TxtRevScore.Clear();
  RadInpPat0.setChecked(true);
  GroupBoxPV.setEnabled(false);
  RBPerBeforeDy.setChecked(true);
  RBPerBeforeDy.setEnabled(false);
  RBPerAfterDy.setEnabled(false);
  TxtGroupFortran.Clear();
  ChkSecFmt.setChecked(false);
  TxtGroup2Fortran.Clear();
  TxtGroup2Fortran.setEnabled(false);
  RadOut0.setChecked(true);
  RadAP0.setChecked(true);
  ChkTechOut.setChecked(false);
  ChkRawData.setChecked(false);
  TxtConstruct.Clear();
  CmbConst.Clear();
  LstVars.Clear();
  LstVarsConst.Clear();
  LblConstVar.setCaption("none selected");
  CorAvailVarList.Clear();
  CorMapVarList.Clear();
  CorVarList.Clear();
  CorError.setTabVisible(false);
  CorRecInfo.Clear();
  ConRecInfo.Clear();
  RadRePat0.setChecked(true);
  RadReNewSame1.setChecked(true);
  GroupBox17.setVisible(false);
  MemoReorder.setVisible(false);
  LblNumReor.setCaption("0 record(s) needed");
  MemoReorder.Clear();
  TxtSetFile.Clear();
  TxtDataFile.Clear();
  TxtOutFile.Clear();
  TxtCoVar.Clear();
  TxtIndDif.Clear();
  BtnSaveSet.setEnabled(true);
  GenInstr.setEnabled(false);
  BtnRun.setEnabled(false);
  ReorderRecordsNeeded = 0;
  setCaption("WinDurmel - Set File Name");
  DyVarList.clear();
  DropList.clear();
  OpenedFromFile = false;
}

// Dropped subjects on or off.
void TFrm1::ChkDropSubClick() {
  bool on = ChkDropSub.Checked();
  DropSub.setEnabled(on);
  CmbDrop.setEnabled(on);
  CmdDrop.setEnabled(on);
  UpdateDropped();
  ChangeCallback();
}

// Lists the persons of the one group, "Subject" and the number, " D" when dropped.
void TFrm1::UpdateDropped() {
  CmbDrop.Clear();
  if (!ChkDropSub.Checked()) {
    DropList.clear();
    return;
  }
  GrpSize = WholeNumber(TxtNumSubGroup1) + WholeNumber(TxtNumSubGroup2);
  for (int s = 1; s <= GrpSize; ++s) {
    bool dropped = false;
    for (const DroppedSubject& d : DropList) dropped = dropped || d.subject == s;
    CmbDrop.Add("Subject" + std::to_string(s) + (dropped ? " D" : ""));
  }
}

// A subgroup size typed: the subject list follows once both sizes are numbers
// (while a size is being typed or cleared the list is empty, without a message).
void TFrm1::SubgroupSizeChange() {
  if (!ChkDropSub.Checked()) return;
  try {
    UpdateDropped();
  } catch (const std::invalid_argument&) {
    CmbDrop.Clear();
  }
}

// Drops the chosen person, or restores a dropped one.
void TFrm1::CmdDropClick() {
  if (!ChkDropSub.Checked() || CmbDrop.ItemIndex() < 0) return;
  const int index = CmbDrop.ItemIndex();
  const int s = index + 1;
  const std::string item = CmbDrop.Items()[index];
  if (item.ends_with(" D")) {
    std::erase_if(DropList, [s](const DroppedSubject& d) { return d.subject == s; });
    CmbDrop.Replace(index, "Subject" + std::to_string(s));
  } else {
    DropList.push_back({0, s});
    CmbDrop.Replace(index, "Subject" + std::to_string(s) + " D");
  }
  ChangeCallback();  // the drop subjects record changes
}

// The second format for subgroup 2 on or off.
void TFrm1::ChkSecFmtChange() {
  bool on = ChkSecFmt.Checked();
  TxtGroup2Fortran.setEnabled(on);
  TxtGroup2Fortran.Clear();
  TxtGroup2Fortran.setVisible(on);
  ChangeCallback();
}

// Dyad input and the half block read the personality values first.
void TFrm1::InputOptChange() {
  if (RadInpPat0.Checked() || RadDesTy2.Checked()) RBPerBeforeDy.setChecked(true);
  ChangeCallback();
}

// The optional file names follow the output and effect options.
void TFrm1::CheckOptFiles() { ShowResultFileNames(RadOut4.Checked(), RadAP1.Checked() || RadAP2.Checked()); }

// Run needs the set, data and output files; the optional names do not count.
void TFrm1::FileNameChangeCallback() {
  bool ready = !FileNameIn(TxtSetFile).empty() && !FileNameIn(TxtDataFile).empty() && !FileNameIn(TxtOutFile).empty();
  GenInstr.setEnabled(ready);
  BtnRun.setEnabled(ready);
}

// The subgroup names and the self measures follow the design type.
void TFrm1::CheckDesignTypes() {
  bool symmetric = RadDesTy0.Checked();
  for (ctl::Control* name : std::initializer_list<ctl::Control*>{&Label14, &Label15, &TxtNameSubGroup1, &TxtNameSubGroup2})
    name->setVisible(!symmetric);
  if (symmetric) {
    TxtNameSubGroup1.Clear();
    TxtNameSubGroup2.Clear();
  }
  ChkSelfM.setChecked(true);
  ChkSelfM.setEnabled(true);
  if (RadDesTy2.Checked()) {
    ChkSelfM.setChecked(false);
    ChkSelfM.setEnabled(false);
  }
  ChangeCallback();
}

std::vector<std::string> TFrm1::ReorderLines() const {
  std::vector<std::string> lines = MemoReorder.Lines();
  // A last line end leaves no empty last line; one typed after it is left out too.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The reorder controls and the number of records the pattern needs. The count is
// of memo lines: a record of more than 27 persons takes two.
void TFrm1::CheckReorder() {
  const int pattern = ReorderPattern();
  GroupBox17.setVisible(pattern != 0);
  MemoReorder.setVisible(pattern != 0);
  if (pattern == 0) LblNumReor.setCaption("0 record(s) needed");
  if (!TxtNumSubGroup1.Text().empty() && !TxtNumSubGroup2.Text().empty()) {
    GrpSize = WholeNumber(TxtNumSubGroup1) + WholeNumber(TxtNumSubGroup2);
    NumGroups = WholeNumber(TxtNumGroups);
    if (RadReNewSame0.Checked() || RadReNewSame1.Checked()) {
      ReorderRecordsNeeded = frontend::BlockReorderLineCount(pattern, RadReNewSame1.Checked(), NumGroups, GrpSize);
    }
    LblNumReor.setCaption(std::to_string(ReorderRecordsNeeded) + " record(s) needed");
  }
  ChangeCallback();
}

// Too many lines in the memo are pointed out; too few are not.
void TFrm1::MemoOnChange() {
  if (static_cast<int>(ReorderLines().size()) > ReorderRecordsNeeded)
    LblNumReor.setCaption("Perhaps you have too many record(s)");
  else
    LblNumReor.setCaption(std::to_string(ReorderRecordsNeeded) + " record(s) needed");
}

}  // namespace windurmel
