// Reads a block set file record by record in the order and columns the writer
// uses and DURMEL reads. A value the form cannot show (an option digit beyond
// its buttons) refuses the file instead of being misread.
#include "frontend/forms/block_set_file.h"

#include <algorithm>

#include "frontend/forms/main_form_base.h"

namespace frontend {

namespace {

// A subgroup size of two columns, as the number its edit shows.
std::string sizeText(SetFileCursor& in, const std::string& f, int first, const char* name) {
  int value = ProblemNumber(in, f, first, name);
  if (BlankOrEmpty(f) || value < 0 || value > 99)
    in.fail("columns " + std::to_string(first) + "-" + std::to_string(first + 1) + " of the problem record (" + name +
            ") hold \"" + f + "\", not a subgroup size");
  // " 5", "05" and "5 " all show 5, as DURMEL reads them.
  return std::to_string(value);
}

// The number of groups as its edit shows it: the digits of the field, which
// DURMEL reads with its blanks ignored.
std::string groupsText(const std::string& f, int value) {
  std::string digits;
  for (char c : f)
    if (c != ' ') digits += c;
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ? digits
                                                                                                : std::to_string(value);
}

// An option digit that must stand for one of the form's buttons, 0 to last.
int option(SetFileCursor& in, const std::string& f, int column, const char* name, int last, int ifBlank) {
  int d = ProblemDigit(in, f, column, name);
  if (d < 0) return ifBlank;
  if (d > last)
    in.fail("column " + std::to_string(column) + " of the problem record (" + name + ") holds " + std::to_string(d) +
            "; the form can show 0 to " + std::to_string(last));
  return d;
}

void readProblemRecord(SetFileCursor& in, BlockSetFile& s) {
  in.require("problem record");
  std::string n1 = in.field(2), n2 = in.field(2), dyadic = in.field(2), groups = in.field(3);
  if (groups.size() < 3) in.fail("the problem record ends before column 9");
  s.subgroupSize1 = sizeText(in, n1, 1, "subgroup 1 size");
  s.subgroupSize2 = sizeText(in, n2, 3, "subgroup 2 size");
  s.dyadicCount = ProblemNumber(in, dyadic, 5, "dyadic variables");
  CheckCount(in, s.dyadicCount, kMaxDyadicVariables, "dyadic variables");
  // The form counts reorder records from the number of groups, so a blank one
  // cannot stand in its edit.
  if (BlankOrEmpty(groups)) in.fail("columns 7-9 of the problem record (groups) are blank, not a number of groups");
  s.groupCount = ProblemNumber(in, groups, 7, "groups");
  if (s.groupCount < 0) in.fail("columns 7-9 of the problem record (groups) hold a negative number");
  s.groupCountText = groupsText(groups, s.groupCount);
  s.designType = option(in, in.field(1), 10, "design type", 2, 0);
  s.inputPattern = option(in, in.field(1), 11, "input pattern", 5, 0);
  s.outputOption = option(in, in.field(1), 12, "output", 4, 0);

  // From column 13 on the record may end early; every field from the first
  // empty one on takes the value of a blank.
  bool ended = false;
  auto next = [&](int width) {
    std::string f = ended ? std::string() : in.field(width);
    if (f.empty()) ended = true;
    return f;
  };
  int d = ProblemDigit(in, next(1), 13, "personality variables");
  s.personalitySignal = d == 1 || d == 2 ? d : 0;
  // With block dyad input the form reads personality values before the dyadic
  // ones only; a file that reads them after would open changed.
  if (s.personalitySignal == 2 && s.inputPattern == 0)
    in.fail("column 13 of the problem record (personality variables) holds 2; with block dyad input the form "
            "reads them before the dyadic variables only");
  std::string f = next(2);
  s.personalityCount = f.empty() ? 0 : ProblemNumber(in, f, 14, "personality variables count");
  CheckCount(in, s.personalityCount, kMaxPersonalityVariables, "personality variables");
  s.selfMeasures = ProblemDigit(in, next(1), 16, "self measures") == 1;
  s.technical = ProblemDigit(in, next(1), 17, "technical output") == 1;
  s.secondFormat = option(in, next(1), 18, "second format", 1, 0) == 1;
  s.additionalFormatRecords = option(in, next(1), 19, "additional format records", 3, 0);
  s.drops = ProblemDigit(in, next(1), 20, "dropped subjects") == 1;
  s.constructCount = ConstructCountField(in, next(2), 21);
  CheckCount(in, s.constructCount, kMaxConstructs, "constructs");
  s.effectEstimates = option(in, next(1), 23, "effect estimates", 2, 0);
  s.rawData = ProblemDigit(in, next(1), 24, "raw data") == 1;
  s.reorderPattern = option(in, next(1), 25, "reorder pattern", 6, 0);
  s.sameReorder = option(in, next(1), 26, "same reorder records", 1, 0);
  s.reverse = ProblemDigit(in, next(1), 27, "reversed variables") == 1;
  in.skipLine();
}

std::string readFormat(SetFileCursor& in, const BlockSetFile& s, const std::string& record) {
  return in.formatText(record, 1 + s.additionalFormatRecords);
}

// A title field without its trailing blanks: the writer pads it to its columns.
std::string withoutPadding(std::string field) {
  field.erase(field.find_last_not_of(' ') + 1);
  return field;
}

}  // namespace

int BlockReorderLineCount(int pattern, bool same, int groups, int persons) {
  return BlockReorderRecordCount(pattern, same, groups, persons) * (persons > 27 ? 2 : 1);
}

int BlockReorderRecordCount(int pattern, bool same, int groups, int persons) {
  int perGroup = 0;
  switch (pattern) {
    case 1: case 2: case 3: perGroup = 1; break;
    case 4: perGroup = 2; break;
    case 5: perGroup = persons; break;
    case 6: perGroup = persons + 1; break;
    default: perGroup = 0; break;
  }
  return same ? perGroup : groups * perGroup;
}

int BlockSetFile::persons() const { return std::stoi(subgroupSize1) + std::stoi(subgroupSize2); }

BlockSetFile ParseBlockSetFile(const std::vector<std::string>& lines) {
  SetFileCursor in(lines);
  BlockSetFile s;
  in.require("title record");
  s.title = withoutPadding(in.field(64));
  s.subgroupName1 = withoutPadding(in.field(8));
  s.subgroupName2 = withoutPadding(in.field(8));
  in.skipLine();
  readProblemRecord(in, s);
  ReadSetupRecords(in, s);
  s.format = readFormat(in, s, "format record");
  if (s.secondFormat) s.secondFormatText = readFormat(in, s, "second variable format record");

  const int persons = s.persons();
  if (s.reorderPattern != 0) {
    // A record of more than 27 persons stands on two lines; lines that are
    // exactly "0" are records too and stay.
    int count = BlockReorderLineCount(s.reorderPattern, s.sameReorder == 1, s.groupCount, persons);
    for (int r = 0; r < count; ++r) s.reorderLines.push_back(in.readLine("reorder record"));
  }
  if (s.drops) {
    in.require("drop subjects record");
    // As DURMEL takes the record: a "1" keeps a subject, anything else (a blank,
    // or the end of a short line) drops it.
    for (int subject = 1; subject <= persons; ++subject)
      if (in.field(1) != "1") s.droppedSubjects.push_back(subject);
    in.skipLine();
  }
  s.recordsUsed = in.lineNumber() - 1;
  return s;
}

bool FitsBlockLayout(const std::vector<std::string>& lines) {
  return ReadsWhole(lines, ParseBlockSetFile);
}

}  // namespace frontend
