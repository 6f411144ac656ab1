// Open's reader: the set file is read and checked whole into a plain value,
// and only then put into the form, step by step through the controls, whose
// handlers leave the pages as a user's own changes would.
#include "frontend/forms/block_set_file.h"
#include "frontend/forms/record_entries.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav {

using namespace frontend;

namespace {

// A round-robin set file of the largest study, 999 groups with a personality
// format and a drop record each over 4 records, has fewer than 9100 records.
constexpr int kMaxSetFileRecords = 10000;

}  // namespace

// Reads and checks the whole file, then replaces the study with it.
bool TFrm1::OpenSetFile(const std::string& fileName) {
  RoundRobinSetFile file;
  if (!ParseSetFile(fileName, kMaxSetFileRecords, ParseRoundRobinSetFile, FitsBlockLayout,
                    "a block set file, which WinDurmel opens; WinKestav opens round-robin set files", file))
    return false;
  ApplySetFile(fileName, file);
  return true;
}

void TFrm1::ApplySetFile(const std::string& fileName, const RoundRobinSetFile& s) {
  // A new study first; Open has settled the old one's changes.
  StartReadStudy();
  GrpDyFormats.reset();
  GrpPerFormats.reset();
  TxtFortran.Clear();
  TxtFortranPer.Clear();
  SavedPerFormat.clear();
  TxtSetFile.setText(fileName);
  TxtProgTitle.setText(s.title);

  // The problem record, field by field.
  if (s.sizesPerGroup) {
    ChkVarGrpSize.setChecked(true);
  } else {
    ChkVarGrpSize.setChecked(false);
    TxtNumInGroup.setText(std::to_string(s.commonSize));
    CommonGrpSize = s.commonSize;
  }
  TxtNumGroups.setText(std::to_string(s.groupCountAsRead));
  UpdateGroups();
  ChkJacknife.setChecked(s.jackknife);
  ctl::RadioButton* patterns[] = {&RadInpPat0, &RadInpPat1, &RadInpPat2};
  if (s.inputPattern >= 0) patterns[s.inputPattern]->setChecked(true);
  ctl::RadioButton* outputs[] = {&RadOut1, &RadOut2, &RadOut3, &RadOut4, &RadOut5};
  if (s.outputOption >= 0) outputs[s.outputOption]->setChecked(true);
  if (s.selfMeasures) ChkSelfM.setChecked(true);
  if (s.technical) ChkTechOut.setChecked(true);
  ctl::RadioButton* types[] = {&RadFmtInfo1, &RadFmtInfo2, &RadFmtInfo3, &RadFmtInfo4};
  if (s.formatRecordType >= 0) {
    types[s.formatRecordType]->setChecked(true);
    PerGrpFmtShown = s.formatRecordType == 1 || s.formatRecordType == 3;
  }
  ctl::RadioButton* effects[] = {&RadAP0, &RadAP1, &RadAP2, &RadAP3, &RadAP4, &RadAP5, &RadAP6};
  if (s.actorPartner >= 0) effects[s.actorPartner]->setChecked(true);
  ctl::RadioButton* interactions[] = {&RadIE0, &RadIE1, &RadIE2, &RadIE3};
  if (s.interaction >= 0) interactions[s.interaction]->setChecked(true);
  if (s.reciprocity >= 0) ChkDyRec.setChecked(s.reciprocity == 0);
  ChkDropSub.setChecked(s.dropSignal != 0);
  if (s.dropSignal == 1) ChkDropSubSame.setChecked(false);
  if (s.dropSignal == 2) ChkDropSubSame.setChecked(!ChkVarGrpSize.Checked());

  // Group sizes, names, constructs and reversed variables.
  GrpSizes = s.sizesPerGroup ? s.groupSizes : std::vector<int>(NumGroups, CommonGrpSize);
  ApplySetupRecords(s);

  // Format texts.
  int type = s.formatRecordType;
  if (type == 0 || type == 2) TxtFortran.setText(s.dyadicFormats[0]);
  if (type == 2) {
    TxtFortranPer.setText(s.personalityFormats[0]);
    SavedPerFormat = s.personalityFormats[0];
  }
  if (type == 1 || type == 3) {
    GrpDyFormats = s.dyadicFormats;
    TxtFortran.setText(s.dyadicFormats[0]);
    ShownFmtGrp = 0;
  }
  if (type == 3) {
    GrpPerFormats = s.personalityFormats;
    TxtFortranPer.setText(s.personalityFormats[0]);
    SavedPerFormat = s.personalityFormats[0];
  }
  bool separate = type == 2 || type == 3;
  TxtFortranPer.setEnabled(separate);
  DFLabelPersonFmt.setEnabled(separate);
  PerFmtEnabled = separate;

  DropList = s.drops;

  PageControl1.setVisible(true);
  Done.setVisible(true);
  Cancel.setVisible(true);
  LstGroups.setItemIndex(0);
  LstGroupsClick();
  NameReadStudy(fileName, s.constructCount);
  UpdateFormatRecordType(true);
}

}  // namespace winkestav
