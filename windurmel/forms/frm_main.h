// WinDurmel's main form: the shared form logic plus the block design's own
// controls and state (subgroups and design type, six input patterns, a second
// format for subgroup 2, the output options, the reorder records and one list of
// dropped subjects for every group).
#pragma once

#include <string>
#include <vector>

#include "frontend/forms/block_set_file.h"
#include "frontend/forms/main_form_base.h"

namespace windurmel {

using frontend::BlockSetFile;
using frontend::MainFormBase;

class TFrm1 : public MainFormBase {
 public:
  explicit TFrm1(ctl::Application& app);

  // --- Block state ---
  int GrpSize = 3;  // N = N1 + N2, taken from the size edits when needed
  int ReorderRecordsNeeded = 0;
  bool OpenedFromFile = false;

  // --- Basic page ---
  ctl::Label LblNumSubGroup1{&Groups, "LblNumSubGroup1", "Number in Subgroup 1"};
  ctl::Edit TxtNumSubGroup1{&Groups, "TxtNumSubGroup1"};
  ctl::Label LblNumSubGroup2{&Groups, "LblNumSubGroup2", "Number in Subgroup 2"};
  ctl::Edit TxtNumSubGroup2{&Groups, "TxtNumSubGroup2"};
  ctl::Label Label14{&Groups, "Label14", "Subgroup 1 Name"};
  ctl::Edit TxtNameSubGroup1{&Groups, "TxtNameSubGroup1"};
  ctl::Label Label15{&Groups, "Label15", "Subgroup 2 Name"};
  ctl::Edit TxtNameSubGroup2{&Groups, "TxtNameSubGroup2"};
  ctl::GroupBox GrpDesTy{&Groups, "GrpDesTy", "Design Type"};
  ctl::RadioButton RadDesTy0{&GrpDesTy, "RadDesTy0", "Symmetric Block (Default)", true};
  ctl::RadioButton RadDesTy1{&GrpDesTy, "RadDesTy1", "Asymmetric Block"};
  ctl::RadioButton RadDesTy2{&GrpDesTy, "RadDesTy2", "Half Block"};

  // --- Data Format page ---
  ctl::GroupBox GrpInpPat{&TabSheet2, "GrpInpPat", "Input Pattern "};
  ctl::RadioButton RadInpPat0{&GrpInpPat, "RadInpPat0", "Block with Dyad Input", true};
  ctl::RadioButton RadInpPat1{&GrpInpPat, "RadInpPat1", "Round Robin with Dyad Input"};
  ctl::RadioButton RadInpPat2{&GrpInpPat, "RadInpPat2", "Block with Person Input, Partners Fastest Moving"};
  ctl::RadioButton RadInpPat3{&GrpInpPat, "RadInpPat3", "Block with Person Input, Variables Fastest Moving"};
  ctl::RadioButton RadInpPat4{&GrpInpPat, "RadInpPat4", "Round Robin with Person Input, Partners Fastest Moving"};
  ctl::RadioButton RadInpPat5{&GrpInpPat, "RadInpPat5", "Round Robin with Person Input, Variables Fastest Moving"};
  ctl::GroupBox GrpFortran{&TabSheet2, "GrpFortran", "Group Data Input Fortran Format Record"};
  ctl::Edit TxtGroupFortran{&GrpFortran, "TxtGroupFortran"};
  ctl::CheckBox ChkSecFmt{&GrpFortran, "ChkSecFmt", "Second Variable Format Record for Subgroup 2"};
  ctl::Edit TxtGroup2Fortran{&GrpFortran, "TxtGroup2Fortran"};

  // --- Output page ---
  ctl::GroupBox GrpOut{&Output, "GrpOut", "Output Options"};
  ctl::RadioButton RadOut0{&GrpOut, "RadOut0", "Univariate, Summary Only", true};
  ctl::RadioButton RadOut1{&GrpOut, "RadOut1", "Univariate, Every Group and Summary"};
  ctl::RadioButton RadOut2{&GrpOut, "RadOut2", "Multivariate, Summary Only"};
  ctl::RadioButton RadOut3{&GrpOut, "RadOut3", "Multivariate, Every Group and Summary"};
  ctl::RadioButton RadOut4{&GrpOut, "RadOut4", "Construct Variances and Covariances to a File"};
  ctl::Label LblTechNote{&Output, "LblTechNote", "(Includes Covariance Matrices)"};
  ctl::GroupBox GrpAP{&Output, "GrpAP",
                      "Actor and Partner Effect Estimates, Self Measures, and Personality Variables to a File"};
  ctl::RadioButton RadAP0{&GrpAP, "RadAP0", "None", true};
  ctl::RadioButton RadAP1{&GrpAP, "RadAP1", "Yes with Means Removed for the Effect Estimates to a File"};
  ctl::RadioButton RadAP2{&GrpAP, "RadAP2", "Yes with Means Remaining to a File"};
  ctl::CheckBox ChkRawData{&Output, "ChkRawData", "Print out Raw Data"};

  // --- Reorder page (between Correlated Errors and File Names) ---
  ctl::TabSheet Reorder{&PageControl1, "Reorder", "Reorder"};
  ctl::GroupBox GrpRePat{&Reorder, "GrpRePat"};  // an untitled frame that groups the patterns
  ctl::RadioButton RadRePat0{&GrpRePat, "RadRePat0", "No Reorder Record", true};
  ctl::RadioButton RadRePat1{&GrpRePat, "RadRePat1", "Reorder Rows Only"};
  ctl::RadioButton RadRePat2{&GrpRePat, "RadRePat2", "Reorder Rows and Columns in the Same Way"};
  ctl::RadioButton RadRePat3{&GrpRePat, "RadRePat3", "Reorder Columns Only"};
  ctl::RadioButton RadRePat4{&GrpRePat, "RadRePat4", "Reorder Rows and Columns in Different Ways"};
  ctl::RadioButton RadRePat5{&GrpRePat, "RadRePat5", "Reorder Columns Differently for Each Row"};
  ctl::RadioButton RadRePat6{&GrpRePat, "RadRePat6", "Reorder Rows and Reorder Columns"};
  ctl::Label Label7{&GrpRePat, "Label7", "Differently for Each Row"};
  ctl::GroupBox GroupBox17{&Reorder, "GroupBox17", "New or Same Reorder Record(s)"};
  ctl::RadioButton RadReNewSame0{&GroupBox17, "RadReNewSame0", "New Reorder Record for Each Group"};
  ctl::RadioButton RadReNewSame1{&GroupBox17, "RadReNewSame1", "Reorder Record for the First Group", true};
  ctl::Label LblAlone{&GroupBox17, "LblAlone", "Alone"};
  ctl::Memo MemoReorder{&Reorder, "MemoReorder"};
  ctl::Label LblNumReor{&Reorder, "LblNumReor", "0  reorder record(s) needed"};

  // --- Handlers ---
  void ChkDropSubClick();
  void UpdateDropped();
  void SubgroupSizeChange();
  void CmdDropClick();
  void ChkSecFmtChange();
  void InputOptChange();
  void CheckOptFiles();
  void FileNameChangeCallback() override;
  void CheckDesignTypes();
  void CheckReorder();
  void MemoOnChange();

  // The lines of the reorder memo as records: one per line, a trailing empty line
  // left out. A record of more than 27 persons takes two lines, so the memo's
  // count of records counts its lines in pairs then.
  std::vector<std::string> ReorderLines() const;

  // --- Reopening a set file ---
  bool OpenSetFile(const std::string& fileName) override;

 protected:
  void ResetForm() override;
  std::vector<std::string> BuildSetFile() override;
  void ResultFilesAsked(const std::string& problemRecord, bool& constructResults,
                        bool& individualDifferences) const override;
  void ApplySetFile(const std::string& fileName, const BlockSetFile& file);

 private:
  bool resetting_ = false;  // the group count is being put back for a new study
  // The reorder pattern chosen, 0 to 6.
  int ReorderPattern() const;
};

}  // namespace windurmel
