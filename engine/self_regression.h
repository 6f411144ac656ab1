// The regression of the self measures on the actor and partner effects, the same
// in both engines: the weights of one self measure and the residual self matrix.
// Each engine writes its own report lines around them.
#pragma once

#include "numeric/table.h"

namespace engine {

// The actor and partner weights of one self measure, from its covariances SA and
// SP with the actor and the partner effect, the actor and partner variances VA and
// VP and the actor-partner covariance C. A variance of 0.0001 or less is taken as
// so large that its predictor drops out; a covariance that would leave no variance
// of its own is taken as 0.
void selfWeights(float SA, float SP, float VA, float VP, float C, float& actor, float& partner);

// R = SS less what the weights WA and WP predict from the actor, partner and
// actor-partner matrices AA, PP and AP, for each pair of the V variables whose
// self data are present (1); the other cells of R are left as they are.
void selfResidual(const numeric::Matrix20& SS, const numeric::Matrix20& AA, const numeric::Matrix20& PP,
                  const numeric::Matrix20& AP, const numeric::Vector20& WA, const numeric::Vector20& WP,
                  const numeric::Vec<int, 20>& present, int V, numeric::Matrix20& R);

}  // namespace engine
