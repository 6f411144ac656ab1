// The regression of each self measure on the same persons' actor and partner
// effects of its variable, and the self matrix left when the predicted part is
// taken away.
#pragma once

#include "durmel/block_run.h"
#include "records/text.h"

namespace durmel {

// Prints the actor and partner weights of every variable with self data and gives
// out the residual self-by-self matrix (kind 7) through DROCO in DIRECTION (0
// subgroup 1, 1 subgroup 2), its diagonal as the variances of that direction. SA,
// SP, SS: the subgroup's self matrices; VA, VP: actor and partner (co)variances,
// CAP: actor (row) by partner (column) covariances of the same persons.
void SELFY(BlockRun& run, const Matrix20& SA, const Matrix20& SP, const Matrix20& SS,
           const Matrix20& VA, const Matrix20& VP, const Matrix20& CAP,
           const records::Text<8>& subgroupName, int direction);

}  // namespace durmel
