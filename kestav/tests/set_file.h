// Builds the records of round-robin set files for tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kestav::testing {
// Its own namespace keeps these helpers apart from same-named ones of other test
// files linked into the same program.
inline namespace set_records {

// The problem record's fields in their columns.
struct ProblemFields {
  int GroupSize = 5, DyadicVariableCount = 2, GroupCount = 3, JackknifeOption = 0,
      InputPattern = 1, OutputOption = 0, PersonalitySignal = 0, PersonalityVariableCount = 0,
      SelfMeasureOption = 0, TechnicalOption = 0, FormatRecordType = 0,
      AdditionalFormatRecordCount = 0, ConstructCount = 0, ActorPartnerOption = 0,
      InteractionOption = 0, ReciprocityOption = 0, ReverseOption = 0, DropSignal = 0,
      DroppedSubjectCount = 0;
};

// The 27 columns "(2I2,I3,4I1,I2,4I1,I2,5I1,I3)", each number right-justified.
inline std::string problemRecord(const ProblemFields& f) {
  const int values[] = {f.GroupSize, f.DyadicVariableCount, f.GroupCount, f.JackknifeOption,
                        f.InputPattern, f.OutputOption, f.PersonalitySignal,
                        f.PersonalityVariableCount, f.SelfMeasureOption, f.TechnicalOption,
                        f.FormatRecordType, f.AdditionalFormatRecordCount, f.ConstructCount,
                        f.ActorPartnerOption, f.InteractionOption, f.ReciprocityOption,
                        f.ReverseOption, f.DropSignal, f.DroppedSubjectCount};
  const int widths[] = {2, 2, 3, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 3};
  std::string record;
  char field[8];
  for (int i = 0; i < 19; ++i) {
    std::snprintf(field, sizeof field, "%*d", widths[i], values[i]);
    record += field;
  }
  return record;
}

// A name right-justified in its 10 columns, as the front end writes names.
inline std::string name10(const std::string& n) {
  return std::string(10 - n.size(), ' ') + n;
}

// Names records: 8 names of 10 columns a record.
inline std::vector<std::string> namesRecords(const std::vector<std::string>& names) {
  std::vector<std::string> records;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i % 8 == 0) records.emplace_back();
    records.back() += name10(names[i]);
  }
  return records;
}

// Text padded with blanks to a width.
inline std::string pad(std::string s, std::size_t width) {
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

}  // namespace set_records
}  // namespace kestav::testing
