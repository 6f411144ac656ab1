// The parts of a set file that both front ends read alike: the problem record's
// number and option fields, and the names, construct and reverse variable
// records, read as the engines read them and checked against the form's limits.
#pragma once

#include <string>
#include <vector>

#include "frontend/forms/set_file_lines.h"

namespace frontend {

// What the names, construct and reverse variable records hold.
struct SetupRecords {
  int dyadicCount = 0;
  int personalitySignal = 0;  // 0 none, 1 before, 2 after the dyadic values
  int personalityCount = 0;
  int constructCount = 0;
  bool reverse = false;
  std::vector<std::string> dyadicNames, personalityNames, constructNames;
  std::vector<int> constructNumbers, correlatedNumbers;
  std::string limitSum;
  std::vector<bool> reversed;
  int recordsUsed = 0;  // the lines read, from the title record on
};

// True for a field of blanks only, or none.
bool BlankOrEmpty(const std::string& field);
// A number of the problem record in columns first..first + width - 1.
int ProblemNumber(SetFileCursor& in, const std::string& field, int first, const char* name);
// A one-column option of the problem record: its digit, -1 for blank or empty.
int ProblemDigit(SetFileCursor& in, const std::string& field, int column, const char* name);
// A count of the problem record that must lie within 0..limit.
void CheckCount(SetFileCursor& in, int value, int limit, const std::string& what);
// The construct count of two columns, each a digit, a blank counting as 0.
int ConstructCountField(SetFileCursor& in, const std::string& field, int first);
// The names, personality names, construct and reverse variable records that the
// problem record announces.
void ReadSetupRecords(SetFileCursor& in, SetupRecords& s);

}  // namespace frontend
