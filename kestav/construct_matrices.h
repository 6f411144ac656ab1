// Construct matrices: a matrix of dyadic variables pooled over the indicators of
// each construct into a stable matrix (pairs that share no error variance) and an
// unstable one (an indicator's own variance, or indicators with correlated errors,
// less the stable mean).
#pragma once

#include "kestav/matrix_reports.h"
#include "kestav/problem.h"
#include "numeric/table.h"

namespace kestav {

// Fills the stable and unstable construct matrices of the Rn x C matrix M of kind
// KIND. Personality kinds (7, 8, 12) have personality rows and no unstable matrix.
void REPEL(const Problem& problem, const numeric::Matrix20& M, numeric::Matrix20& stable,
           numeric::Matrix20& unstable, int C, int Rn, int kind);

// Gives out the matrix M of kind KIND at the level of the variables and, with
// constructs, its stable and unstable construct matrices; keeps the construct
// diagonals that later kinds and the construct partitioning read.
void DROCO(MatrixReports& reports, const numeric::Matrix20& M, const float* columnVariances,
           const float* rowVariances, const numeric::Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind);

}  // namespace kestav
