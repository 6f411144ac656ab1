// Estimation within a group: self and personality means, the six variance
// components of every pair of dyadic variables, the covariances of self measures
// and personality variables, and their share of the problem accumulators.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// The six components c1..c6 of the pair (k, l) from its six mean products.
struct Components {
  float c[7]{};  // c[1]..c[6]; c[0] unused
};

// Self means, the first group's decision on self data, SS; may switch self
// measures off for the rest of the run.
void selfMeasures(Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
                  PooledTables& pooled);

// Personality means of the group and their pooled sum.
void personalityMeans(const Problem& problem, Units& units, const GroupSetup& setup,
                      GroupTables& group, PooledTables& pooled);

// Deviations of the group's row, column and cell means from its grand means, the
// terms of every mean product; [person][partner][variable], 0-based.
struct GroupDeviations {
  float row[kMaxPersons][kMaxVariables];
  float column[kMaxPersons][kMaxVariables];
  float cell[kMaxPersons][kMaxPersons][kMaxVariables];
};

// The six mean products of k with every l <= k and the components Cinv * m, in
// out[1..k].
void pairComponents(const Problem& problem, const GroupSetup& setup, const GroupDeviations& d,
                    int k, Components* out);

// Components of every pair l <= k, stored, pooled and squared into the test sums.
void varianceComponents(const Problem& problem, const GroupSetup& setup, GroupTables& group,
                        PooledTables& pooled);

// II, IA and IP of the group, pooled.
void personalityCovariances(const Problem& problem, const GroupSetup& setup, GroupTables& group,
                            PooledTables& pooled);

// SA and SP of the variables with self data, pooled.
void selfEffectCovariances(const Problem& problem, const GroupSetup& setup, GroupTables& group,
                           PooledTables& pooled);

// SI of the variables with self data, pooled.
void selfPersonalityCovariances(const Problem& problem, const GroupSetup& setup,
                                GroupTables& group, PooledTables& pooled);

// The diagonal vectors of a set of kind matrices (a group's or the pooled ones).
void kindDiagonals(const Problem& problem, const KindMatrices& m, KindDiagonals& d);

}  // namespace kestav
