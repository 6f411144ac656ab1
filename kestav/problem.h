// The round-robin problem: the problem record's fields after their corrections,
// the set-up records' tables, and the run-wide values the group loop advances.
// Filled by the run control, read by every later stage.
#pragma once

#include <cstdint>

#include "numeric/table.h"
#include "numeric/text.h"

namespace kestav {

using numeric::Name;

constexpr int kMaxPersons = 25;
constexpr int kMaxVariables = 20;
constexpr int kMaxConstructs = 20;
constexpr int kMaxGroups = 999;

struct Problem {
  numeric::Text<80> Title;

  // Problem record, "(2I2,I3,4I1,I2,4I1,I2,5I1,I3)".
  int GroupSize = 0;
  int DyadicVariableCount = 0;
  int GroupCount = 0;
  int JackknifeOption = 0;
  int InputPattern = 0;
  int OutputOption = 0;
  int PersonalitySignal = 0;
  int PersonalityVariableCount = 0;
  int SelfMeasureOption = 0;
  int TechnicalOption = 0;
  int FormatRecordType = 0;
  int AdditionalFormatRecordCount = 0;
  int ConstructCount = 0;
  int ActorPartnerOption = 0;
  int InteractionOption = 0;
  int ReciprocityOption = 0;
  int ReverseOption = 0;
  int DropSignal = 0;
  int DroppedSubjectCount = 0;

  // Set-up records.
  numeric::Vec<Name, kMaxVariables> DyadicNames;
  numeric::Vec<Name, kMaxVariables> PersonalityNames;
  numeric::Vec<int, kMaxGroups> GroupSizes;
  numeric::Vec<int, kMaxVariables> ReverseFlag;
  int LimitSum = 0;

  // Run-wide values.
  numeric::Vec<int, kMaxPersons> Keep;  // 1 keeps person i of a group, 0 drops
  int EqualSizes = 0;
  float TotalPersons = 0;
  float GroupCountReal = 0;
  int GroupCounter = 0;
};

}  // namespace kestav
