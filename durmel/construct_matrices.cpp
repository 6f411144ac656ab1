#include "durmel/construct_matrices.h"

namespace durmel {

// The matrix reports and the construct matrices are not produced yet: univariate
// runs without constructs need neither.
void DROCO(BlockRun& /*run*/, const Matrix20& /*M*/, const Vector40& /*columnVariances*/,
           const Vector40& /*rowVariances*/, const Matrix20& /*T*/,
           const numeric::Name* /*columnNames*/, const numeric::Name* /*rowNames*/, int /*C*/,
           int /*Rn*/, int /*DF*/, int /*kind*/, int /*direction*/) {}

// The construct means of the group, reported or written as means records.
void groupConstructMeans(BlockRun& /*run*/) {}

// The construct means of the summary.
void summaryConstructMeans(BlockRun& /*run*/) {}

}  // namespace durmel
