// Reads a round-robin set file record by record in the order and columns the
// writer uses and KESTAV reads. Every count is checked against the form's
// limits and every number against its field, so that a file that parses can be
// shown whole.
#include "frontend/forms/round_robin_set_file.h"

#include <algorithm>

namespace frontend {

namespace {

void readProblemRecord(SetFileCursor& in, RoundRobinSetFile& s) {
  in.require("problem record");
  std::string groupSize = in.field(2), dyadic = in.field(2), groups = in.field(3);
  if (groups.size() < 3) in.fail("the problem record ends before column 7");
  int size = ProblemNumber(in, groupSize, 1, "group size");
  s.sizesPerGroup = size <= 0;
  if (!s.sizesPerGroup) s.commonSize = size;
  s.dyadicCount = ProblemNumber(in, dyadic, 3, "dyadic variables");
  CheckCount(in, s.dyadicCount, kMaxDyadicVariables, "dyadic variables");
  s.groupCountAsRead = ProblemNumber(in, groups, 5, "groups");
  s.groupCount = std::clamp(s.groupCountAsRead, 1, 999);
  int d = ProblemDigit(in, in.field(1), 8, "jackknife");
  s.jackknife = d > 0;
  d = ProblemDigit(in, in.field(1), 9, "input pattern");
  s.inputPattern = d < 0 ? 0 : d <= 2 ? d : -1;
  d = ProblemDigit(in, in.field(1), 10, "output");
  s.outputOption = d < 0 ? 0 : d <= 4 ? d : -1;

  // From column 11 on the record may end early; every field from the first
  // empty one on takes the value of a blank.
  bool ended = false;
  auto next = [&](int width) {
    std::string f = ended ? std::string() : in.field(width);
    if (f.empty()) ended = true;
    return f;
  };
  d = ProblemDigit(in, next(1), 11, "personality variables");
  s.personalitySignal = d == 1 || d == 2 ? d : 0;
  std::string f = next(2);
  s.personalityCount = f.empty() ? 0 : ProblemNumber(in, f, 12, "personality variables count");
  CheckCount(in, s.personalityCount, kMaxPersonalityVariables, "personality variables");
  s.selfMeasures = ProblemDigit(in, next(1), 14, "self measures") == 1;
  s.technical = ProblemDigit(in, next(1), 15, "technical output") == 1;
  d = ProblemDigit(in, next(1), 16, "format records");
  s.formatRecordType = d < 0 ? 0 : d <= 3 ? d : -1;
  d = ProblemDigit(in, next(1), 17, "additional format records");
  s.additionalFormatRecords = std::min(std::max(d, 0), 3);  // the engine reads at most 3 more
  // Each of the two columns counts as a digit, a blank as 0.
  s.constructCount = ConstructCountField(in, next(2), 18);
  CheckCount(in, s.constructCount, kMaxConstructs, "constructs");
  d = ProblemDigit(in, next(1), 20, "actor and partner effects");
  s.actorPartner = d < 0 ? 0 : d <= 6 ? d : -1;
  d = ProblemDigit(in, next(1), 21, "interaction effects");
  s.interaction = d < 0 ? 0 : d <= 3 ? d : -1;
  d = ProblemDigit(in, next(1), 22, "reciprocity");
  s.reciprocity = d <= 0 ? 0 : d == 1 ? 1 : -1;
  s.reverse = ProblemDigit(in, next(1), 23, "reversed variables") == 1;
  d = ProblemDigit(in, next(1), 24, "dropped subjects");
  s.dropSignal = d == 1 || d == 2 ? d : 0;
  f = next(3);
  if (!f.empty()) ProblemNumber(in, f, 25, "dropped subjects count");  // the drops come from their records
  in.skipLine();
}

// The group size records: a size of 2 columns and a separator, 27 to a record.
void readGroupSizes(SetFileCursor& in, RoundRobinSetFile& s) {
  in.require("group size record");
  for (int g = 1; g <= s.groupCount; ++g) {
    if (in.lineEnded()) {
      in.skipLine();
      in.require("group size record");
    }
    std::string f = in.field(2);
    int size = 0;
    if (BlankOrEmpty(f) || !FieldNumber(f, size))
      in.fail("the size of group " + std::to_string(g) + " is \"" + f + "\", not a number");
    s.groupSizes.push_back(size);
    if (g < s.groupCount) {
      if (in.lineEnded())
        in.skipLine();
      else
        in.field(1);
    }
  }
  in.skipLine();
}

// One format: 1 + K records.
std::string readFormat(SetFileCursor& in, const RoundRobinSetFile& s, const std::string& record) {
  return in.formatText(record, 1 + s.additionalFormatRecords);
}

// A drop subjects record: a subject is kept by a "1" in its column and dropped
// by any other digit or a blank, as the engine takes it.
void readDrops(SetFileCursor& in, RoundRobinSetFile& s, int group, int size) {
  in.require("drop subjects record");
  for (int subject = 1; subject <= size; ++subject) {
    std::string f = in.field(1);
    if (!f.empty() && f != " " && (f[0] < '0' || f[0] > '9'))
      in.fail("column " + std::to_string(subject) + " of the drop subjects record holds \"" + f + "\", not a digit");
    if (f != "1") s.drops.push_back({group, subject});
  }
  in.skipLine();
}

// The size of group g (1-based).
int sizeOf(const RoundRobinSetFile& s, int g) { return s.sizesPerGroup ? s.groupSizes[g - 1] : s.commonSize; }

// "Same for Each Group": one record of the common size, for group 0.
bool sameDrops(const RoundRobinSetFile& s) { return s.dropSignal == 2 && !s.sizesPerGroup; }

// The format and drop subjects records, in the order of the format-record type.
void readFormatsAndDrops(SetFileCursor& in, RoundRobinSetFile& s) {
  int type = s.formatRecordType;
  bool drops = s.dropSignal != 0;
  if (type == 1 || type == 3) {
    for (int g = 1; g <= s.groupCount; ++g) {
      s.dyadicFormats.push_back(readFormat(in, s, "format record of group " + std::to_string(g)));
      if (type == 3)
        s.personalityFormats.push_back(readFormat(in, s, "personality format record of group " + std::to_string(g)));
      if (drops && (!sameDrops(s) || g == 1)) readDrops(in, s, sameDrops(s) ? 0 : g, sameDrops(s) ? s.commonSize : sizeOf(s, g));
    }
    return;
  }
  if (type == 0 || type == 2) {
    s.dyadicFormats.push_back(readFormat(in, s, "format record"));
    if (type == 2) s.personalityFormats.push_back(readFormat(in, s, "personality format record"));
    if (!drops) return;
    if (sameDrops(s))
      readDrops(in, s, 0, s.commonSize);
    else
      for (int g = 1; g <= s.groupCount; ++g) readDrops(in, s, g, sizeOf(s, g));
  }
}

}  // namespace

// Reads the records in the order of the set file.
RoundRobinSetFile ParseRoundRobinSetFile(const std::vector<std::string>& lines) {
  SetFileCursor in(lines);
  RoundRobinSetFile s;
  s.title = in.readLine("title record").substr(0, 255);
  readProblemRecord(in, s);
  if (s.sizesPerGroup) readGroupSizes(in, s);
  ReadSetupRecords(in, s);
  readFormatsAndDrops(in, s);
  s.recordsUsed = in.lineNumber() - 1;
  return s;
}

bool FitsRoundRobinLayout(const std::vector<std::string>& lines) {
  return ReadsWhole(lines, ParseRoundRobinSetFile);
}

}  // namespace frontend
