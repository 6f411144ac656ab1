// The block engine's construct results records: one format, "(2I3,A2,A1,7F10.4)",
// for means and matrix records alike, the flag character in column 9 and the
// values from column 10.
#pragma once

#include <string_view>

#include "durmel/units.h"
#include "numeric/table.h"

namespace durmel {

// The two-character code of block matrix kind 1..12: AA, PP, AP, RR, R', SS, S', SA,
// SP, II, IA, IP.
std::string_view matrixKindCode(int kind);

// The flag of a matrix record: 1 for an unstable construct matrix plus 2 when the
// direction switch (0-3) puts the rows in the second direction; blank for 0.
char matrixRecordFlag(int directionSwitch, int unstable);

// Writes the Rn x C matrix M of kind KIND, row by row, as matrix records of seven
// values. The stable direction-1 AA matrix begins a group's matrices.
void writeMatrixRecords(Units& units, const numeric::Matrix20& M, int C, int Rn, int kind,
                        int directionSwitch, int unstable);

// Writes the first COUNT values of VECTOR as means records: KIND 1 DM (construct
// means of the dyadic variables), 2 SM (of the self measures), 3 IM (personality
// variable means); FLAG 1 marks the second direction or subgroup 2. A DM set with
// flag 0 begins a group's records.
void XYZ(Units& units, const float* vector, int count, int kind, int flag);

}  // namespace durmel
