// The names, construct and reverse variable records, which both front ends write
// and read alike: written from the form's lists, applied to the form from a file.
#include <algorithm>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/record_entries.h"
#include "frontend/forms/set_file_records.h"

namespace frontend {

// The check box alone is not enough: with no variable marked, no reverse variable record is
// written.
bool MainFormBase::ReverseScoring() const {
  return ChkReverseVar.Checked() &&
         std::any_of(DyVarList.begin(), DyVarList.end(), [](const _variable& v) { return v.reversed; });
}

void MainFormBase::AppendSetupRecords(std::vector<std::string>& records) {
  const int dyadicCount = CmbDyVar.Count();
  std::vector<std::string> names;
  // The names come from DyVarList, not from the items of CmbDyVar, because an item of a reversed
  // variable carries an added " R" that must not reach the file.
  for (const _variable& v : DyVarList) names.push_back(v.name);
  if (static_cast<int>(names.size()) != dyadicCount)
    throw SaveRefused("internal error: the dyadic variables and their list differ");
  AppendNamesRecords(records, names, "the dyadic variable name");
  if (CmbPerVar.Count() > 0) AppendNamesRecords(records, CmbPerVar.Items(), "the personality variable name");

  if (CmbConst.Count() > 0) {
    // The record has no separators, so its length is the only sign that it matches the variables:
    // 3 dyadic variables need exactly 6 digits.
    auto checkRecord = [dyadicCount](const std::string& text, const std::string& field) {
      bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (!digits || static_cast<int>(text.size()) != 2 * dyadicCount)
        throw SaveRefused("internal error: " + field + " \"" + text + "\" does not hold two digits per dyadic variable");
    };
    checkRecord(ConRecInfo.Text(), "the construct designation record");
    records.push_back(ConRecInfo.Text());
    if (!VerifyCorrelatedErrors(false))
      throw SaveRefused("internal error: the correlated errors passed their check once and failed it the second time");
    checkRecord(CorRecInfo.Text(), "the correlated indicator record");
    records.push_back(CorRecInfo.Text());
    AppendNamesRecords(records, CmbConst.Items(), "the construct name");
  }

  // Reverse variable record: the limit sum in 5 columns, one digit per variable.
  if (ReverseScoring()) {
    // The sum is trimmed and put back into the edit, so saving also changes what the form shows.
    std::string text = TxtRevScore.Text();
    auto first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    TxtRevScore.setText(text);
    const std::string field = "the sum of the upper and lower limit";
    if (!text.empty() && !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw SaveRefused(field + " \"" + text + "\" is not a whole number from 0 to 99999");
    // An empty sum is written as 00000. A text of more than 6 digits is replaced by 1000000, which
    // ZeroPadded refuses as too wide, so std::stol never meets a number it cannot hold.
    long sum = text.empty() ? 0 : (text.size() > 6 ? 1000000 : std::stol(text));
    std::string record = ZeroPadded(sum, 5, field);
    // A sum of 8 and three variables with the second one reversed give "00008010".
    for (const _variable& v : DyVarList) record += v.reversed ? '1' : '0';
    records.push_back(record);
  }
}

// Adds to the form's lists without clearing them. They must be empty on entry, because the
// construct numbers and reverse marks below are matched to DyVarList by position from 0.
void MainFormBase::ApplySetupRecords(const SetupRecords& s) {
  bool personality = s.personalitySignal != 0;
  GroupBoxPV.setEnabled(personality);
  RBPerBeforeDy.setEnabled(personality);
  RBPerAfterDy.setEnabled(personality);
  if (s.personalitySignal == 1) RBPerBeforeDy.setChecked(true);
  if (s.personalitySignal == 2) RBPerAfterDy.setChecked(true);
  if (s.reverse) {
    ChkReverseVar.setChecked(true);
    CmdDyVarRev.setEnabled(true);
  }
  for (const std::string& name : s.dyadicNames) {
    CmbDyVar.Add(name);
    // CmbDyVar and DyVarList grow together, so that item k and entry k stay the same variable.
    DyVarList.push_back({name, 0, 0});
    CorAvailVarList.Add(name);
  }
  for (const std::string& name : s.personalityNames) CmbPerVar.Add(name);
  if (s.constructCount > 0) {
    std::string con, cor;
    // The numbers are joined without separators, in variable order; a later save accepts these
    // texts only with two digits per variable.
    for (int number : s.constructNumbers) con += TwoDigits(number);
    for (int number : s.correlatedNumbers) cor += TwoDigits(number);
    ConRecInfo.setText(con);
    CorRecInfo.setText(cor);
    for (const std::string& name : s.constructNames) CmbConst.Add(name);
    for (std::size_t k = 0; k < DyVarList.size(); ++k) DyVarList[k].construct = s.constructNumbers[k];
  } else {
    ConRecInfo.Clear();
    CorRecInfo.Clear();
  }
  if (s.reverse) {
    // The columns go in as read, blanks included; AppendSetupRecords trims them on the next save.
    TxtRevScore.setText(s.limitSum);
    for (std::size_t k = 0; k < s.reversed.size() && k < DyVarList.size(); ++k) {
      if (!s.reversed[k]) continue;
      DyVarList[k].reversed = 1;
      // The mark goes into the list item alone, and the name in DyVarList stays bare for the next
      // save.
      CmbDyVar.Replace(static_cast<int>(k), DyVarList[k].name + " R");
    }
  }
}

}  // namespace frontend
