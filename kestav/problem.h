// The round-robin problem: the problem record's fields after their corrections,
// the set-up records' tables, and the run-wide values the group loop advances.
// Filled by the run control, read by every later stage.
#pragma once

#include <cstdint>

#include "numeric/table.h"
#include "records/text.h"

namespace kestav {

using records::Name;

constexpr int kMaxPersons = 25;
constexpr int kMaxVariables = 20;
constexpr int kMaxConstructs = 20;
constexpr int kMaxGroups = 999;

struct Problem {
  records::Text<80> Title;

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
  numeric::Vec<int, kMaxGroups> GroupSizes;  // group size records (unequal sizes)
  numeric::Vec<int, kMaxVariables> ReverseFlag;  // 1 reverse-scores the variable
  float LimitSum = 0;                            // lower plus upper scale limit

  // Constructs: designation and correlated indicator records, construct names,
  // and the pair counts the pooled construct (co)variances are divided by.
  numeric::Vec<Name, kMaxConstructs> ConstructNames;
  numeric::Vec<int, kMaxVariables> ConstructNumber;            // construct of each variable
  numeric::Vec<int, kMaxVariables> CorrelatedIndicatorNumber;  // equal numbers correlate
  numeric::Vec<int, kMaxConstructs> IndicatorCount;
  numeric::Mat<int, kMaxConstructs, kMaxConstructs> StablePairCount;
  numeric::Mat<int, kMaxConstructs, kMaxConstructs> UnstablePairCount;
  int CorrelatedErrorsPresent = 0;

  // Run-wide values.
  numeric::Vec<int, kMaxPersons> Keep;  // 1 keeps person i of a group, 0 drops
  int EqualSizes = 0;                   // 1: the problem record's GroupSize above 0
  float TotalPersons = 0;               // persons over all groups after the drops
  float GroupCountReal = 0;             // GroupCount as a real number
  int GroupCounter = 0;                 // groups set up so far
};

}  // namespace kestav
