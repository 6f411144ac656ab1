// WinKestav's main form: the shared form logic plus the round-robin pages'
// own controls and state (group list and sizes, format-record types, input
// patterns, output, effect and interaction options).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/round_robin_set_file.h"

namespace winkestav {

class TFrm1 : public frontend::MainFormBase {
 public:
  explicit TFrm1(ctl::Application& app);

  // --- Round-robin state ---
  std::optional<std::vector<int>> GrpSizes;  // nullopt until first needed
  int PrevNumGroups = 0;
  int CommonGrpSize = 3;
  std::optional<std::vector<std::string>> GrpDyFormats;
  std::optional<std::vector<std::string>> GrpPerFormats;
  int ShownFmtGrp = 0;
  bool PerGrpFmtShown = false;
  bool PerFmtEnabled = false;
  std::string SavedPerFormat;

  // --- Basic page ---
  ctl::ListBox LstGroups{&Groups, "LstGroups"};
  ctl::Label LblGrpSize{&Groups, "LblGrpSize", "Size of all groups:"};
  ctl::Edit TxtNumInGroup{&Groups, "TxtNumInGroup", "3"};
  ctl::Button BTNentergroup{&Groups, "BTNentergroup", "Enter"};
  ctl::Label LblGrpSizeNote1{&Groups, "LblGrpSizeNote1", "(Between 3 and 25 Persons per group."};
  ctl::Label LblGrpSizeNote2{&Groups, "LblGrpSizeNote2", "Click \"ENTER\" button after"};
  ctl::Label LblGrpSizeNote3{&Groups, "LblGrpSizeNote3", "entering the number in group.)"};
  ctl::CheckBox ChkVarGrpSize{&Groups, "ChkVarGrpSize", "Different Group Sizes"};
  ctl::CheckBox ChkDyRec{&Groups, "ChkDyRec", "Dyadic Reciprocity", true};
  ctl::CheckBox ChkJacknife{&Groups, "ChkJacknife", "Jackknife Procedure"};
  ctl::CheckBox ChkDropSubSame{&DropSub, "ChkDropSubSame", "Same for Each Group", true};

  // --- Data Format page ---
  ctl::GroupBox GrpFmtInfo{&TabSheet2, "GrpFmtInfo", "Format Record Information "};
  ctl::RadioButton RadFmtInfo1{&GrpFmtInfo, "RadFmtInfo1",
                               "Same Record for All Groups, Dyadic Variables and Personality Variables Combined", true};
  ctl::RadioButton RadFmtInfo2{&GrpFmtInfo, "RadFmtInfo2",
                               "Different Record for Each Group, Dyadic Variables and Personality Variables Combined"};
  ctl::RadioButton RadFmtInfo3{&GrpFmtInfo, "RadFmtInfo3",
                               "Same Record for All Groups, Dyadic Variables and Personality Variables Separate"};
  ctl::RadioButton RadFmtInfo4{&GrpFmtInfo, "RadFmtInfo4",
                               "Different Record for Each Group, Dyadic Variables and Personality Variables Separate"};
  ctl::GroupBox GrpInpPat{&TabSheet2, "GrpInpPat", "Input Pattern "};
  ctl::RadioButton RadInpPat0{&GrpInpPat, "RadInpPat0", "Cell Input"};
  ctl::RadioButton RadInpPat1{&GrpInpPat, "RadInpPat1", "Person Input, Variable Fastest Moving", true};
  ctl::RadioButton RadInpPat2{&GrpInpPat, "RadInpPat2", "Person Input, Partner Fastest Moving"};
  ctl::GroupBox GrpFortran{&TabSheet2, "GrpFortran", "Data Record Format in Fortran Command"};
  ctl::Label DFLabelGrp{&GrpFortran, "DFLabelGrp", "Group"};
  ctl::ListBox LstGrpFmt{&GrpFortran, "LstGrpFmt"};
  ctl::Label DFLabelDyFmt{&GrpFortran, "DFLabelDyFmt", "Dyadic Format Record"};
  ctl::Edit TxtFortran{&GrpFortran, "TxtFortran"};
  ctl::Label DFLabelPersonFmt{&GrpFortran, "DFLabelPersonFmt", "Personality Format Record"};
  ctl::Edit TxtFortranPer{&GrpFortran, "TxtFortranPer"};

  // --- Output page ---
  ctl::GroupBox GrpOut{&Output, "GrpOut", "Output Options"};
  ctl::RadioButton RadOut1{&GrpOut, "RadOut1", "Univariate, Summary Only", true};
  ctl::RadioButton RadOut2{&GrpOut, "RadOut2", "Univariate, Every Group and Summary"};
  ctl::RadioButton RadOut3{&GrpOut, "RadOut3", "Multivariate, Summary Only"};
  ctl::RadioButton RadOut4{&GrpOut, "RadOut4", "Multivariate, Every Group and Summary"};
  ctl::RadioButton RadOut5{&GrpOut, "RadOut5", "Construct Variances and Covariances to a File"};
  ctl::GroupBox GrpAP{&Output, "GrpAP", "Means or Effect Estimates"};
  ctl::RadioButton RadAP0{&GrpAP, "RadAP0", "None", true};
  ctl::RadioButton RadAP1{&GrpAP, "RadAP1", "Marginal Means"};
  ctl::RadioButton RadAP2{&GrpAP, "RadAP2", "Effect Estimates"};
  ctl::RadioButton RadAP3{&GrpAP, "RadAP3", "Marginal Means and Effects Estimates"};
  ctl::RadioButton RadAP4{&GrpAP, "RadAP4", "Effect Estimates with Group Mean Added"};
  ctl::RadioButton RadAP5{&GrpAP, "RadAP5", "Individual Differences (Mean Deviated) to a File"};
  ctl::RadioButton RadAP6{&GrpAP, "RadAP6", "Individual Differences to a File"};
  ctl::GroupBox GrpIE{&Output, "GrpIE", "Interaction Effects"};
  ctl::RadioButton RadIE0{&GrpIE, "RadIE0", "None", true};
  ctl::RadioButton RadIE1{&GrpIE, "RadIE1", "Cell Scores (Raw Data)"};
  ctl::RadioButton RadIE2{&GrpIE, "RadIE2", "Interaction Effects"};
  ctl::RadioButton RadIE3{&GrpIE, "RadIE3", "Cell Scores/Effect Estimates"};
  ctl::Label LblTechNote1{&Output, "LblTechNote1", "(Includes Covariance Matrices and "};
  ctl::Label LblTechNote2{&Output, "LblTechNote2", "Self-other Regressions and Variances)"};

  // --- Basic page: groups, sizes and dropped subjects ---
  void UpdateGroups();
  void ChkVarGrpSizeClick();
  void LstGroupsClick();
  void FormKeyPress(char& key);
  void BTNentergroupClick();
  void ChkDropSubClick();
  void DropSubSameCallback();
  void UpdateDropped();
  void CmdDropClick();

  // --- Data Format page ---
  void RadFmtInfo1Click();
  void UpdateFormatRecordType(bool fromFile);
  void LstGrpFmtClick();
  // The format-record type chosen, 0 to 3.
  int FormatRecordType() const;
  // Why the per-group formats cannot be saved (a group without a format), or empty.
  std::string GroupFormatFault() const;

  // --- Output and File Names pages ---
  void CheckOptFiles();
  void FileNameChangeCallback() override;

  // --- Reopening a set file ---
  // Reads the whole file first; only a file that could be read replaces the
  // study. False, with the form as it was, after the message "Cannot read ...".
  bool OpenSetFile(const std::string& fileName) override;

 protected:
  void ResetForm() override;
  std::vector<std::string> BuildSetFile() override;
  // Column 10 is 4: construct results; column 20 is 5 or more: individual differences.
  void ResultFilesAsked(const std::string& problemRecord, bool& constructResults,
                        bool& individualDifferences) const override;
  // The group size typed but not entered with Enter.
  std::string TakeTypedValues() override;
  // Puts a read set file into the form, through the controls and their handlers.
  void ApplySetFile(const std::string& fileName, const frontend::RoundRobinSetFile& file);

 private:
  // The 1-based number of the group selected in LstGroups, 0 for none.
  int SelectedGroup() const;
  // The stored size of group g (1-based).
  int GroupSize(int g) const;
  void StoreGroupSize();
  // Stores the size in the edit, corrected into 3 to 25, for all groups or for
  // the selected group; false when there is no group to store it for.
  bool TakeGroupSize();
  // Gives GrpSizes one entry per group, keeping the sizes of the first groups.
  void ResizeGroupSizes();
  // Grows the per-group format arrays to the group count, keeping every entry.
  void GrowFormatArrays();
  // Lists the groups in LstGrpFmt, storing the edits first and keeping the
  // shown group among them.
  void FillGroupFormatList();
  // Stores the shown group's format texts from the edits into its slots.
  void StoreShownFormats();
  // Shows group g's (0-based) format texts in the edits.
  void ShowFormatsOf(int g);
  // The drop subjects records, one digit per subject ("0" dropped, "1" kept):
  // one for all groups (same for each group) or one per group; empty for none.
  std::vector<std::string> DropRecords(bool sameForEachGroup) const;
  // The number of subjects the drop subjects records drop over all groups.
  int DroppedSubjectCount(bool sameForEachGroup) const;
  // The per-group format texts of a type written per group, the shown group's
  // edit stored into its slot first.
  std::vector<std::string> GroupFormats(std::optional<std::vector<std::string>>& slots, const ctl::Edit& shown);
};

}  // namespace winkestav
