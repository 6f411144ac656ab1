// The round-robin set file as KESTAV reads it: title, problem record, group
// sizes, names, constructs, reversed variables, then the format and drop
// subjects records. Every record is built and checked before anything is written.
#include <algorithm>
#include <cctype>
#include <set>

#include "frontend/forms/set_file_records.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav {

using namespace frontend;

namespace {
// A size takes two columns and a comma parts it from the next, so a full record has 27 * 2 + 26 =
// 80 columns.
constexpr int kSizesPerRecord = 27;

// A yes/no field: "1" or "0".
std::string flag(bool on) { return on ? "1" : "0"; }

// The dropped subjects of one group's entries (0: every group) within its first size subjects.
std::set<int> droppedOf(const std::vector<DroppedSubject>& drops, int group, int size) {
  // A set, so a subject entered twice counts once. Entries beyond the group's present size stay in
  // the list but are passed over here.
  std::set<int> subjects;
  for (const DroppedSubject& d : drops)
    if (d.group == group && d.subject >= 1 && d.subject <= size) subjects.insert(d.subject);
  return subjects;
}
}  // namespace

// Counts through droppedOf, as DropRecords does, so the number in the problem record agrees with
// the zeros in the drop records. With the same subjects dropped everywhere, the group 0 entries
// count once for each group: 2 subjects in 10 groups give 20.
int TFrm1::DroppedSubjectCount(bool sameForEachGroup) const {
  if (!ChkDropSub.Checked()) return 0;
  if (sameForEachGroup) return static_cast<int>(droppedOf(DropList, 0, CommonGrpSize).size()) * NumGroups;
  int count = 0;
  for (int g = 1; g <= NumGroups; ++g) count += static_cast<int>(droppedOf(DropList, g, GroupSize(g)).size());
  return count;
}

// Each record has one digit per subject, '0' for dropped and '1' for kept: subject 2 dropped from
// a group of 4 gives "1011". Without sameForEachGroup, a group that drops nobody still gets its
// record, all ones, so that records and groups stay in step.
std::vector<std::string> TFrm1::DropRecords(bool sameForEachGroup) const {
  auto record = [this](int group, int size) {
    std::set<int> dropped = droppedOf(DropList, group, size);
    std::string digits;
    for (int s = 1; s <= size; ++s) digits += dropped.count(s) ? '0' : '1';
    return digits;
  };
  std::vector<std::string> records;
  if (sameForEachGroup) {
    records.push_back(record(0, CommonGrpSize));
  } else {
    for (int g = 1; g <= NumGroups; ++g) records.push_back(record(g, GroupSize(g)));
  }
  return records;
}

// Stores the shown text into its group's slot and returns exactly NumGroups texts. Slots not made
// yet start out with the shown text for every group.
std::vector<std::string> TFrm1::GroupFormats(std::optional<std::vector<std::string>>& slots, const ctl::Edit& shown) {
  if (!slots) slots = std::vector<std::string>(NumGroups, shown.Text());
  if (static_cast<int>(slots->size()) <= ShownFmtGrp) slots->resize(ShownFmtGrp + 1);
  (*slots)[ShownFmtGrp] = shown.Text();
  // The result is cut or padded with empty texts to NumGroups, while the slots themselves keep any
  // texts beyond that number.
  std::vector<std::string> texts(slots->begin(), slots->begin() + std::min<int>(NumGroups, slots->size()));
  texts.resize(NumGroups);
  return texts;
}

// Reads back two digits of the record BuildSetFile composes: column 10 comes from the RadOut
// buttons, column 20 from the RadAP buttons. A record too short to have the column answers false.
void TFrm1::ResultFilesAsked(const std::string& problemRecord, bool& constructResults,
                             bool& individualDifferences) const {
  constructResults = problemRecord.size() >= 10 && problemRecord[9] == '4';
  individualDifferences = problemRecord.size() >= 20 && problemRecord[19] >= '5' && problemRecord[19] <= '9';
}

// Throws SaveRefused instead of returning an incomplete list. It is not const because GroupFormats
// stores the shown format texts into the form.
std::vector<std::string> TFrm1::BuildSetFile() {
  std::vector<std::string> records;
  if (ChkVarGrpSize.Checked() && (!GrpSizes || static_cast<int>(GrpSizes->size()) < NumGroups))
    throw SaveRefused("internal error: the sizes of the groups are not all known");
  const int dyadicCount = CmbDyVar.Count();
  const int personalityCount = CmbPerVar.Count();
  const int constructCount = CmbConst.Count();
  // Types 1 and 3 have format texts for each group, types 2 and 3 have a personality text apart
  // from the dyadic one; type 0 has a single text for everything.
  const int formatType = CheckedDigit({&RadFmtInfo1, &RadFmtInfo2, &RadFmtInfo3, &RadFmtInfo4}) - '0';
  const bool perGroup = formatType == 1 || formatType == 3;
  const bool separate = formatType == 2 || formatType == 3;
  const bool reversed = ReverseScoring();

  // The format texts, the shown group's edits stored into their slots first.
  std::vector<std::string> dyadicFormats, personalityFormats;
  std::vector<std::pair<std::string, std::string>> measured;
  if (perGroup) {
    dyadicFormats = GroupFormats(GrpDyFormats, TxtFortran);
    if (separate) personalityFormats = GroupFormats(GrpPerFormats, TxtFortranPer);
    for (int g = 0; g < NumGroups; ++g) {
      measured.emplace_back("the format text of group " + std::to_string(g + 1), dyadicFormats[g]);
      if (separate)
        measured.emplace_back("the personality format text of group " + std::to_string(g + 1), personalityFormats[g]);
    }
  } else {
    dyadicFormats = {TxtFortran.Text()};
    measured.emplace_back("the format text", TxtFortran.Text());
    if (separate) {
      personalityFormats = {TxtFortranPer.Text()};
      measured.emplace_back("the personality format text", TxtFortranPer.Text());
    }
  }
  // The problem record has room for one k, which serves every format text, so all of them are
  // measured together before that record is built.
  const int k = AdditionalFormatRecordCount(measured);
  // The fault is lowered to continue a sentence, like the other refusals here. The cast to
  // unsigned char is needed because tolower is undefined for negative values.
  if (std::string fault = GroupFormatFault(); !fault.empty()) {
    fault[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(fault[0])));
    throw SaveRefused(fault);
  }

  // The signal follows the subjects really dropped, not the check box: a checked box without a
  // valid entry gives '0', and then no drop records are written.
  const bool same = ChkDropSubSame.Checked();
  const int dropped = DroppedSubjectCount(same);
  const char dropSignal = dropped == 0 ? '0' : same ? '2' : '1';

  // Title record.
  CheckPrintable(TxtProgTitle.Text(), "the title");
  records.push_back(TxtProgTitle.Text());

  // Problem record.
  std::string problem;
  // The fields stand in fixed columns without separators, so a value that does not apply is filled
  // with blanks or zeros of the same width. Adding or widening a field shifts the columns that
  // ResultFilesAsked reads.
  problem += ChkVarGrpSize.Checked() ? "  " : RightJustified(CommonGrpSize, 2, "the group size");
  problem += RightJustified(dyadicCount, 2, "the number of dyadic variables");
  problem += RightJustified(NumGroups, 3, "the number of groups");
  problem += flag(ChkJacknife.Checked());
  problem += CheckedDigit({&RadInpPat0, &RadInpPat1, &RadInpPat2});
  problem += CheckedDigit({&RadOut1, &RadOut2, &RadOut3, &RadOut4, &RadOut5});
  problem += personalityCount == 0 ? "0" : RBPerBeforeDy.Checked() ? "1" : "2";
  problem += personalityCount == 0 ? "  " : RightJustified(personalityCount, 2, "the number of personality variables");
  problem += flag(ChkSelfM.Checked());
  problem += flag(ChkTechOut.Checked());
  problem += static_cast<char>('0' + formatType);
  problem += static_cast<char>('0' + k);
  problem += RightJustified(constructCount, 2, "the number of constructs");
  problem += CheckedDigit({&RadAP0, &RadAP1, &RadAP2, &RadAP3, &RadAP4, &RadAP5, &RadAP6});
  problem += CheckedDigit({&RadIE0, &RadIE1, &RadIE2, &RadIE3});
  // The digit is inverted: checked writes "0", and ApplySetFile checks the box again for 0.
  problem += ChkDyRec.Checked() ? "0" : "1";
  problem += flag(reversed);
  problem += dropSignal;
  problem += dropped == 0 ? "000" : RightJustified(dropped, 3, "the number of dropped subjects");
  records.push_back(problem);

  // Group size records: 27 sizes to a record, separated by commas.
  if (ChkVarGrpSize.Checked()) {
    std::string record;
    for (int g = 1; g <= NumGroups; ++g) {
      record += RightJustified(GroupSize(g), 2, "the size of group " + std::to_string(g));
      // The last size of a record gets no comma. With 30 groups, the first record ends after group
      // 27 and the second holds the last three sizes.
      if (g % kSizesPerRecord == 0 || g == NumGroups) {
        records.push_back(record);
        record.clear();
      } else {
        record += ',';
      }
    }
  }

  AppendSetupRecords(records);

  // Format and drop subjects records.
  std::vector<std::string> drops = dropSignal == '0' ? std::vector<std::string>{} : DropRecords(same);
  // With shared formats, the drop records follow together after the format texts. With formats per
  // group, each group's texts are followed by its own drop record, or, for signal '2', the single
  // record comes after the first group's texts only.
  if (!perGroup) {
    AppendFormatRecords(records, dyadicFormats[0], k, formatType != 0);
    if (separate) AppendFormatRecords(records, personalityFormats[0], k, true);
    records.insert(records.end(), drops.begin(), drops.end());
  } else {
    for (int g = 0; g < NumGroups; ++g) {
      AppendFormatRecords(records, dyadicFormats[g], k, true);
      if (separate) AppendFormatRecords(records, personalityFormats[g], k, true);
      if (dropSignal == '1') records.push_back(drops[g]);
      if (dropSignal == '2' && g == 0) records.push_back(drops[0]);
    }
  }
  return records;
}

}  // namespace winkestav
