// The block set file as DURMEL reads it: title with the subgroup names, problem
// record, names, constructs, reversed variables, format records, reorder records
// and the drop subjects record. Every record is built and checked before anything
// is written.
#include <algorithm>

#include "frontend/forms/set_file_records.h"
#include "windurmel/forms/frm_main.h"

namespace windurmel {

using namespace frontend;

namespace {

constexpr int kMinSubgroupSize = 2;
constexpr int kMaxSubgroupSize = 25;
constexpr int kMinGroups = 1;
constexpr int kMaxGroups = 999;

std::string flag(bool on) { return on ? "1" : "0"; }

// A text blank-padded to its columns; a longer one refuses the save.
std::string padded(const std::string& text, std::size_t width, const std::string& field) {
  CheckPrintable(text, field);
  if (text.size() > width)
    throw SaveRefused(field + " \"" + text + "\" is longer than " + std::to_string(width) + " characters");
  return text + std::string(width - text.size(), ' ');
}

// A whole number of an edit for a column of the problem record, within the
// limits that DURMEL accepts.
int number(const ctl::Edit& edit, const std::string& field, int least, int most) {
  const std::string& text = edit.Text();
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  bool digits = text.size() > start &&
                std::all_of(text.begin() + start, text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) throw SaveRefused(field + " \"" + text + "\" is not a whole number");
  const long value = text.size() > 7 ? (start ? -10000000L : 10000000L) : std::stol(text);
  if (value < least || value > most)
    throw SaveRefused(field + " \"" + text + "\" must be between " + std::to_string(least) + " and " +
                      std::to_string(most));
  return static_cast<int>(value);
}

// A format text cut into records of 80 characters, the last ending where the
// text ends, then empty records until the text has taken 1 + k.
void appendFormat(std::vector<std::string>& records, const std::string& text, int k) {
  int used = 0;
  for (std::size_t i = 0; i < text.size(); i += 80, ++used) records.push_back(text.substr(i, 80));
  for (; used < 1 + k; ++used) records.emplace_back();
}

}  // namespace

// The block problem record asks for construct results with output option 4
// (column 12) and for individual differences with effect estimates (column 23).
void TFrm1::ResultFilesAsked(const std::string& problemRecord, bool& constructResults,
                             bool& individualDifferences) const {
  constructResults = problemRecord.size() >= 12 && problemRecord[11] == '4';
  individualDifferences = problemRecord.size() >= 23 && problemRecord[22] >= '1' && problemRecord[22] <= '9';
}

std::vector<std::string> TFrm1::BuildSetFile() {
  std::vector<std::string> records;
  const int n1 = number(TxtNumSubGroup1, "the size of subgroup 1", kMinSubgroupSize, kMaxSubgroupSize);
  const int n2 = number(TxtNumSubGroup2, "the size of subgroup 2", kMinSubgroupSize, kMaxSubgroupSize);
  const int groups = number(TxtNumGroups, "the number of groups", kMinGroups, kMaxGroups);
  const int personalityCount = CmbPerVar.Count();
  const int pattern = ReorderPattern();
  const bool second = ChkSecFmt.Checked();

  std::vector<std::pair<std::string, std::string>> measured{{"the format text", TxtGroupFortran.Text()}};
  if (second) measured.emplace_back("the second format text", TxtGroup2Fortran.Text());
  const int k = AdditionalFormatRecordCount(measured);

  // Title record: 64 columns of title, then the two subgroup names of 8.
  records.push_back(padded(TxtProgTitle.Text(), 64, "the title") +
                    padded(TxtNameSubGroup1.Text(), 8, "the name of subgroup 1") +
                    padded(TxtNameSubGroup2.Text(), 8, "the name of subgroup 2"));

  // Problem record.
  std::string problem;
  problem += RightJustified(n1, 2, "the size of subgroup 1");
  problem += RightJustified(n2, 2, "the size of subgroup 2");
  problem += RightJustified(CmbDyVar.Count(), 2, "the number of dyadic variables");
  problem += RightJustified(groups, 3, "the number of groups");
  problem += CheckedDigit({&RadDesTy0, &RadDesTy1, &RadDesTy2});
  problem += CheckedDigit({&RadInpPat0, &RadInpPat1, &RadInpPat2, &RadInpPat3, &RadInpPat4, &RadInpPat5});
  problem += CheckedDigit({&RadOut0, &RadOut1, &RadOut2, &RadOut3, &RadOut4});
  problem += personalityCount == 0 ? "0" : RBPerBeforeDy.Checked() ? "1" : "2";
  problem += personalityCount == 0 ? "  " : RightJustified(personalityCount, 2, "the number of personality variables");
  problem += flag(ChkSelfM.Checked());
  problem += flag(ChkTechOut.Checked());
  problem += flag(second);
  problem += static_cast<char>('0' + k);
  problem += flag(ChkDropSub.Checked());
  problem += RightJustified(CmbConst.Count(), 2, "the number of constructs");
  problem += CheckedDigit({&RadAP0, &RadAP1, &RadAP2});
  problem += flag(ChkRawData.Checked());
  problem += static_cast<char>('0' + pattern);
  problem += RadReNewSame1.Checked() ? "1" : "0";
  problem += flag(ReverseScoring());
  records.push_back(problem);

  AppendSetupRecords(records);

  // Format records: each text takes exactly 1 + k records.
  CheckPrintable(TxtGroupFortran.Text(), "the format text");
  appendFormat(records, TxtGroupFortran.Text(), k);
  if (second) {
    CheckPrintable(TxtGroup2Fortran.Text(), "the second format text");
    appendFormat(records, TxtGroup2Fortran.Text(), k);
  }

  // Reorder records: every memo line a record of its own.
  if (pattern != 0) {
    GrpSize = n1 + n2;
    NumGroups = groups;
    ReorderRecordsNeeded = BlockReorderLineCount(pattern, RadReNewSame1.Checked(), groups, GrpSize);
    for (const std::string& line : ReorderLines()) {
      CheckPrintable(line, "the reorder record \"" + line + "\"");
      records.push_back(line);
    }
  }

  // Drop subjects record: one digit for each person of the group as it is now.
  if (ChkDropSub.Checked()) {
    GrpSize = n1 + n2;
    std::string digits;
    for (int s = 1; s <= GrpSize; ++s) {
      bool dropped = std::any_of(DropList.begin(), DropList.end(), [s](const DroppedSubject& d) { return d.subject == s; });
      digits += dropped ? '0' : '1';
    }
    records.push_back(digits);
  }
  return records;
}

}  // namespace windurmel
