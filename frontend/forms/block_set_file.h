// The block set file read into a plain value, checked whole before any of it
// reaches the form. Options the form leaves as a new study has them are -1.
#pragma once

#include <string>
#include <vector>

#include "frontend/forms/setup_records_reader.h"

namespace frontend {

struct BlockSetFile : SetupRecords {
  std::string title;  // 64 columns, without the padding blanks
  std::string subgroupName1, subgroupName2;  // 8 columns each, without the padding blanks
  std::string subgroupSize1, subgroupSize2;  // the size edits' texts
  int groupCount = 1;
  std::string groupCountText = "1";
  int designType = -1;
  int inputPattern = -1;
  int outputOption = -1;
  bool selfMeasures = false;
  bool technical = false;
  bool secondFormat = false;
  int additionalFormatRecords = 0;
  bool drops = false;
  int effectEstimates = 0;
  bool rawData = false;
  int reorderPattern = 0;
  int sameReorder = 0;
  std::string format, secondFormatText;
  std::vector<std::string> reorderLines;
  std::vector<int> droppedSubjects;
  // Persons in a group, N1 + N2.
  int persons() const;
};

// The records a block study needs for a reorder pattern (0-6), the same records
// for every group or new ones for each, G groups of N persons.
int BlockReorderRecordCount(int pattern, bool same, int groups, int persons);
// The lines those records take: two a record for more than 27 persons.
int BlockReorderLineCount(int pattern, bool same, int groups, int persons);

// Reads the records that the problem record announces; throws SetFileFault.
BlockSetFile ParseBlockSetFile(const std::vector<std::string>& lines);
// True when the lines read whole as a block set file, nothing left over.
bool FitsBlockLayout(const std::vector<std::string>& lines);

}  // namespace frontend
