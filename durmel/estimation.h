// The estimation of one block group: direction means, actor and partner effects,
// the twelve mean products and variance components of every pair of dyadic
// variables, the group matrices and the group's share of the summary.
#pragma once

#include "durmel/constants.h"
#include "durmel/group_tables.h"
#include "durmel/problem.h"

namespace durmel {

// Mean given and received per person, the direction means M1, M2 and the mean M.
void formMeans(const Problem& p, const Constants& c, GroupTables& g);
// Adds the group's dyadic means to the pooled dyadic means.
void addPooledMeans(const Problem& p, const GroupTables& g, SummaryTables& s);
// Removes the direction means from the person means, leaving the effects.
void removeMeans(const Problem& p, const Constants& c, GroupTables& g);
// The relationship effects of both directions, from the scores and the effects.
void formRelationshipEffects(const Problem& p, const Constants& c, GroupTables& g);
// The relationship effects of both directions with the variables fastest:
// [rater of subgroup 1][partner slot][variable], 0-based.
struct RelationshipsByVariable {
  float e1[kMaxPersons][kMaxPersons][kMaxVariables];
  float e2[kMaxPersons][kMaxPersons][kMaxVariables];
};
// Lays the group's relationship effects out by variable.
void layOutByVariable(const Problem& p, const Constants& c, const GroupTables& g, RelationshipsByVariable& r);
// The mean products of the relationship effects, S3, S6, S11 and S12, of the
// pairs (a, b) for b = 1..a at once (their terms run over the pairs of persons).
void relationshipProducts(const Problem& p, const Constants& c, const RelationshipsByVariable& r, int a,
                          float S3[], float S6[], float S11[], float S12[]);
// Components C1..C12 of the pair (a, b), b <= a, from the effects and the four
// relationship products R = S3, S6, S11, S12 of the pair.
void formComponents(const Problem& p, const Constants& c, const GroupTables& g, int a, int b,
                    const float R[4], float C[12]);
// Enters the components of (a, b) into the group matrices and the accumulators.
void enterComponents(const Problem& p, const float C[12], int a, int b, GroupTables& g,
                     SummaryTables& s);
// The relationship effects, then the components of every pair of dyadic
// variables, entered as they are formed.
void formGroupMatrices(const Problem& p, const Constants& c, GroupTables& g, SummaryTables& s);
// The actor, partner and relationship variance vectors from the group matrices.
void takeVarianceVectors(const Problem& p, GroupTables& g);

}  // namespace durmel
