// Open's reader: the block set file is read and checked whole into a plain
// value, and only then put into the form through its controls.
#include "frontend/forms/round_robin_set_file.h"
#include "windurmel/forms/frm_main.h"

namespace windurmel {

using namespace frontend;

namespace {

// A block set file of the largest study, 999 groups of 50 persons with a row and
// 50 column reorder records of two lines each for every group, has fewer than
// 102000 records.
constexpr int kMaxSetFileRecords = 110000;

}  // namespace

bool TFrm1::OpenSetFile(const std::string& fileName) {
  BlockSetFile file;
  if (!ParseSetFile(fileName, kMaxSetFileRecords, ParseBlockSetFile, FitsRoundRobinLayout,
                    "a round-robin set file, which WinKestav opens; WinDurmel opens block set files", file))
    return false;
  ApplySetFile(fileName, file);
  OpenedFromFile = true;
  return true;
}

void TFrm1::ApplySetFile(const std::string& fileName, const BlockSetFile& s) {
  StartReadStudy();
  TxtGroupFortran.Clear();
  TxtGroup2Fortran.Clear();
  TxtSetFile.setText(fileName);

  TxtProgTitle.setText(s.title);
  TxtNumSubGroup1.setText(s.subgroupSize1);
  TxtNumSubGroup2.setText(s.subgroupSize2);
  TxtNumGroups.setText(s.groupCountText);
  NumGroups = s.groupCount;
  ctl::RadioButton* patterns[] = {&RadInpPat0, &RadInpPat1, &RadInpPat2, &RadInpPat3, &RadInpPat4, &RadInpPat5};
  patterns[s.inputPattern]->setChecked(true);
  ctl::RadioButton* outputs[] = {&RadOut0, &RadOut1, &RadOut2, &RadOut3, &RadOut4};
  outputs[s.outputOption]->setChecked(true);
  ApplySetupRecords(s);
  // The design type comes after the read order: while the file's read order is
  // put in, the half block must not yet pull it to "Read Before Dyadic Variables".
  ctl::RadioButton* designs[] = {&RadDesTy0, &RadDesTy1, &RadDesTy2};
  designs[s.designType]->setChecked(true);
  CheckDesignTypes();
  TxtNameSubGroup1.setText(s.subgroupName1);
  TxtNameSubGroup2.setText(s.subgroupName2);
  ChkSelfM.setChecked(s.selfMeasures);
  if (s.technical) ChkTechOut.setChecked(true);
  ChkSecFmt.setChecked(s.secondFormat);
  ctl::RadioButton* effects[] = {&RadAP0, &RadAP1, &RadAP2};
  effects[s.effectEstimates]->setChecked(true);
  ChkRawData.setChecked(s.rawData);
  ctl::RadioButton* reorders[] = {&RadRePat0, &RadRePat1, &RadRePat2, &RadRePat3, &RadRePat4, &RadRePat5, &RadRePat6};
  reorders[s.reorderPattern]->setChecked(true);
  (s.sameReorder == 1 ? RadReNewSame1 : RadReNewSame0).setChecked(true);
  CheckReorder();
  TxtGroupFortran.setText(s.format);
  TxtGroup2Fortran.setText(s.secondFormatText);
  MemoReorder.setLines(s.reorderLines);

  ChkDropSub.setChecked(s.drops);
  for (int subject : s.droppedSubjects) DropList.push_back({0, subject});
  UpdateDropped();

  PageControl1.setVisible(true);
  Done.setVisible(true);
  Cancel.setVisible(true);
  NameReadStudy(fileName, s.constructCount);
}

}  // namespace windurmel
