// The round-robin set file read into a plain value, checked whole before any
// of it reaches the form. Values the form leaves as a new study has them are
// -1 (a digit that no control stands for).
#pragma once

#include <string>
#include <vector>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/set_file_lines.h"
#include "frontend/forms/setup_records_reader.h"

namespace frontend {

struct RoundRobinSetFile : SetupRecords {
  std::string title;
  // Problem record.
  bool sizesPerGroup = false;
  int commonSize = 3;
  int groupCountAsRead = 1;  // before the form's correction into 1 to 999
  int groupCount = 1;
  bool jackknife = false;
  int inputPattern = -1;
  int outputOption = -1;
  bool selfMeasures = false;
  bool technical = false;
  int formatRecordType = -1;
  int additionalFormatRecords = 0;
  int actorPartner = -1;
  int interaction = -1;
  int reciprocity = -1;  // 0: assumed, 1: none
  int dropSignal = 0;
  // Set-up records.
  std::vector<int> groupSizes;
  // Format texts: one, or one per group; personality texts for types 2 and 3.
  std::vector<std::string> dyadicFormats, personalityFormats;
  std::vector<DroppedSubject> drops;
};

// Reads the records that the problem record announces; throws SetFileFault.
RoundRobinSetFile ParseRoundRobinSetFile(const std::vector<std::string>& lines);
// True when the lines read whole as a round-robin set file, nothing left over.
bool FitsRoundRobinLayout(const std::vector<std::string>& lines);

}  // namespace frontend
