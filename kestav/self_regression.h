// The regression of each self measure on the person's own actor and partner
// effects, and the self matrix left when the predicted part is taken away.
#pragma once

#include "kestav/matrix_reports.h"
#include "numeric/table.h"
#include "records/text.h"

namespace kestav {

// Prints the actor and partner weights of every variable with self data and gives
// out the residual self-by-self matrix (kind 13) through DROCO. SA, SP: self rows
// by actor (partner) columns; SS, AA, PP with both triangles filled; AP in full;
// AV, PV, APV: the actor variances, partner variances, actor-partner covariances.
void SELFY(MatrixReports& reports, const numeric::Matrix20& SA, const numeric::Matrix20& SP,
           const numeric::Matrix20& SS, int V, const records::Name* NAMES, const float* AV,
           const float* PV, const float* APV, const numeric::Matrix20& AA,
           const numeric::Matrix20& PP, const numeric::Matrix20& AP,
           const numeric::Vec<int, kMaxVariables>& SelfDataPresent);

}  // namespace kestav
