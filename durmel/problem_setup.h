// What depends only on the problem's sizes: the constants of the subgroup sizes,
// the person record lengths, the inverted block coefficient matrix and the summary
// accumulators before the first group, and the t test of a mean over groups.
#pragma once

#include "durmel/block_run.h"
#include "durmel/constants.h"
#include "durmel/units.h"

namespace durmel {

// Prepares the problem before its first group: group counter, constants, record
// lengths, Cinv and the summary accumulators.
void INIT(BlockRun& run);

// The constants of subgroup sizes N1 and N2.
void CN(Constants& constants, int N1, int N2, int DesignType);

// Builds the 12 x 12 block coefficient matrix for FN1 and FN2.
numeric::Mat<float, 12, 12> blockCoefficientMatrix(float FN1, float FN2);

// Inverts the block coefficient matrix into constants.Cinv; a failed inversion
// ends the run.
void CPMA(Constants& constants, float FN1, float FN2, Units& units);

// The t value of a mean M over groups; V enters as the sum of the squared group
// values and leaves as the squared standard error.
float GDP(float M, float& V, float A, float B);

}  // namespace durmel
