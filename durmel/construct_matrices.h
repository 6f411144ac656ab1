// The block construct matrices: every matrix kind of the group and summary reports
// given out at the level of the variables and, with constructs, pooled over each
// construct's indicators into a stable and an unstable construct matrix. The
// construct diagonals they leave feed the construct partitioning (kind 14).
#pragma once

#include "durmel/matrix_reports.h"

namespace durmel {

// Fills the stable and unstable construct matrices of the Rn x C matrix M of kind
// KIND. Kinds 10 and above have personality rows and no unstable matrix.
void REPEL(const Problem& problem, const Matrix20& M, Matrix20& stable, Matrix20& unstable, int C,
           int Rn, int kind);

// Which halves of the 40-position variance vectors the rows and columns of kind KIND
// read in DIRECTION (0 or 1): 0 both the first, 1 the rows the second, 2 the
// columns the second, 3 both the second.
int directionSwitch(int DesignType, int direction, int kind);

// Forms the construct matrices of the dyadic matrix M of kind KIND (1-9) and keeps
// their diagonals for DIRECTION, giving nothing out.
void keepConstructDiagonals(MatrixReports& reports, const Matrix20& M, int C, int Rn, int kind,
                            int direction);

// Gives out the matrix M of kind KIND (1-12) in DIRECTION (0 direction 1 or subgroup
// 1, 1 direction 2 or subgroup 2) at the level of the variables and, with
// constructs, its construct matrices; kind 14 writes the construct partitioning
// from the diagonals the earlier kinds kept.
void DROCO(MatrixReports& reports, const Matrix20& M, const Vector40& columnVariances,
           const Vector40& rowVariances, const Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind, int direction);

}  // namespace durmel
