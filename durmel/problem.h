// The block-design problem: the title record, the problem record's fields after
// their corrections, and the set-up records' tables. Filled by the run control,
// read by every later stage.
#pragma once

#include "numeric/table.h"
#include "records/text.h"

namespace durmel {

using records::Name;

constexpr int kMaxPersons = 25;  // in one subgroup
constexpr int kMaxVariables = 20;
constexpr int kMaxConstructs = 20;

// The design types of the problem record.
constexpr int kSymmetricBlock = 0;
constexpr int kAsymmetricBlock = 1;
constexpr int kHalfBlock = 2;

struct Problem {
  // Title record, "(64A,2A8)".
  records::Text<64> Title;
  records::Text<8> SubgroupName1;
  records::Text<8> SubgroupName2;

  // Problem record, "(3I2,I3,4I1,I2,5I1,I2,5I1)".
  int SubgroupSize1 = 0;
  int SubgroupSize2 = 0;
  int DyadicVariableCount = 0;
  int GroupCount = 0;
  int DesignType = 0;  // 0 symmetric, 1 asymmetric, 2 half block
  int InputPattern = 0;
  int OutputOption = 0;
  int PersonalitySignal = 0;
  int PersonalityVariableCount = 0;
  int SelfMeasureOption = 0;
  int TechnicalOption = 0;  // +8 with univariate output
  int SecondFormatOption = 0;
  int AdditionalFormatRecordCount = 0;
  int DropSignal = 0;
  int ConstructCount = 0;
  int EffectEstimatesOption = 0;
  int RawDataOption = 0;
  int ReorderPattern = 0;
  int SameReorderOption = 0;
  int ReverseOption = 0;

  // Names records.
  numeric::Vec<Name, kMaxVariables> DyadicNames;
  numeric::Vec<Name, kMaxVariables> PersonalityNames;
  numeric::Vec<Name, kMaxConstructs> ConstructNames;

  // Construct records and the tables derived from them.
  numeric::Vec<int, kMaxVariables> ConstructNumber;
  numeric::Vec<int, kMaxVariables> CorrelatedIndicatorNumber;
  numeric::Vec<int, kMaxConstructs> IndicatorCount;
  numeric::Mat<int, kMaxConstructs, kMaxConstructs> StablePairCount;
  numeric::Mat<int, kMaxConstructs, kMaxConstructs> UnstablePairCount;
  int CorrelatedErrorsPresent = 0;

  // Reverse variable record (all flags 0 without it).
  float LimitSum = 0;
  numeric::Vec<int, kMaxVariables> ReverseFlag;

  // Run-wide values handed to the group loop.
  float GroupCountReal = 0;     // GroupCount
  float GroupCountLessOne = 0;  // GroupCount - 1
};

}  // namespace durmel
