// Group set-up: the problem accumulators before the first group, and per group
// its format records, drop subjects record, size, constants and inverses.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Clears the problem accumulators; once, before the first group.
void INIT(const Problem& problem, PooledTables& pooled);

// Sets up the next group: number, format records, drops, n, constants, inverses,
// and clears the group's accumulators.
void PAPA(Problem& problem, Units& units, GroupSetup& setup, GroupTables& group,
          PooledTables& pooled);

// The constants of the group size setup.n, Cinv, and with the jackknife the
// inverse for n - 1.
void groupConstants(const Problem& problem, Units& units, GroupSetup& setup,
                    PooledTables& pooled);

// Reads 1 + min(K, 3) format records into FMT and echoes them; `personality` names
// the personality format in the premature-end message.
void FFF(Units& units, records::Text<320>& FMT, int K, bool personality);

// The 6 x 6 round-robin coefficient matrix for the group size FN (with c6 left
// out of rows 1-5 when RECIP is 1).
Inverse6 coefficientMatrix(float FN, int RECIP);

// Stores the inverse of the coefficient matrix for FN in CINV; a matrix that
// cannot be inverted ends the run.
void CPMA(float FN, Inverse6& CINV, int RECIP, Units& units);

// The inverse for FN without the fatal stop; false when the inversion fails.
bool invertCoefficientMatrix(float FN, int RECIP, Inverse6& CINV);

}  // namespace kestav
