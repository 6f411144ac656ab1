// The construct results file: a group's construct means and matrices as records
// tagged by two-letter codes, for analysis in other programs. Both engines write
// it; each gives its own record formats and flag characters.
//
// Every record holds a group counter, the record number, the code, in the formats
// that have one a flag character, and up to seven values. The record number runs
// over means and matrix records alike and starts again at each group's first
// means record.
#pragma once

#include <string_view>

#include "numeric/table.h"
#include "records/records.h"

namespace engine {

// The file's three counters; they live for the whole run.
struct ConstructResultCounters {
  int RecordNumber = 0;        // raised before every record; 0 again when a group begins
  int MeansGroupCounter = 0;   // raised at a means set that begins a group
  int MatrixGroupCounter = 0;  // raised at each group's first matrix
};

// An engine's record formats. Each takes the group counter, the record number and
// the code (I, I, A items), then the flag (an A item) when it has one, then the
// values.
struct ConstructRecordLayout {
  std::string_view matrixFormat;
  bool matrixFlag;
  std::string_view meansFormat;
  bool meansFlag;
};

// Writes the Rn x C matrix M, row by row, as matrix records of seven values under
// CODE and FLAG; STARTSGROUP raises the matrix group counter first.
void writeMatrixRecords(records::RecordWriter& file, ConstructResultCounters& counters,
                        const ConstructRecordLayout& layout, const numeric::Matrix20& M, int C, int Rn,
                        std::string_view code, char flag, bool startsGroup);

// Writes the first COUNT values of VECTOR as means records under CODE and FLAG.
// STARTSGROUP sets the record number to 0 first; a set that begins at record
// number 0 raises the means group counter.
void writeMeansRecords(records::RecordWriter& file, ConstructResultCounters& counters,
                       const ConstructRecordLayout& layout, const float* vector, int count,
                       std::string_view code, char flag, bool startsGroup);

}  // namespace engine
