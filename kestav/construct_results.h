// The construct results file: a group's construct means and matrices as records
// tagged by two-letter codes, for analysis in other programs.
//
// Matrix record "(2I3,A2,A,1X,7F10.4)": matrix group counter, record number, kind
// code, a flag ("1" for an unstable construct matrix, else blank) and up to seven
// values. Means record "(2I3,A2,2X,7F10.4)": means group counter, record number,
// "DM", "SM" or "IM" and up to seven values. The record number runs over both forms
// and starts again at each group's DM set.
#pragma once

#include <string_view>

#include "engine/construct_results.h"
#include "numeric/table.h"
#include "records/records.h"

namespace kestav {

struct Units;

// The file's three counters, run-wide: the matrix group counter rises at each
// stable AA matrix, the record number starts again at each DM set.
using engine::ConstructResultCounters;

// The two-character code of matrix kind 1..13: AA, PP, AP, RR, R', II, IA, IP, SS,
// SA, SP, SI, S'.
std::string_view matrixKindCode(int kind);

// Writes the Rn x C matrix M of kind KIND, row by row, as matrix records of seven
// values; UNSTABLE 1 flags an unstable construct matrix.
void writeMatrixRecords(records::RecordWriter& file, ConstructResultCounters& counters,
                        const numeric::Matrix20& M, int C, int Rn, int kind, int unstable);

// Writes the first COUNT values of VECTOR as means records: KIND 1 DM (construct
// means of the dyadic variables), 2 SM (of the self measures), 3 IM (personality
// variable means).
void XYZ(records::RecordWriter& file, ConstructResultCounters& counters, const float* vector,
         int count, int kind);
// The same, to the run's construct results file.
void XYZ(Units& units, const float* vector, int count, int kind);

}  // namespace kestav
