// The block group loop's tables: the current group's scores, means and effects and
// its matrices per direction; the 40-position vectors the report routines take; and
// the summary accumulators that the pooling after the last group reads.
// Persons are numbered 1..N (N1 + N2 after drops): 1..N1 subgroup 1, N1+1..N
// subgroup 2. Every stored value is single precision.
#pragma once

#include "durmel/problem.h"
#include "numeric/table.h"
#include "records/text.h"

namespace durmel {

using numeric::Matrix20;
using numeric::Vector20;

constexpr int kMaxGroupPersons = 2 * kMaxPersons;  // both subgroups
constexpr int kDirectionOffset = 20;               // position of direction 2 in a vector

// Person x variable (dyadic or personality).
using PersonTable = numeric::Mat<float, kMaxGroupPersons, kMaxVariables>;
// Variable or construct v at v (direction 1, subgroup 1) and v + 20 (direction 2).
using Vector40 = numeric::Vec<float, 2 * kMaxVariables>;
// One significance mark per position of a Vector40: ' ' or '*'.
using Marks40 = records::Text<2 * kMaxVariables>;

// Rater x partner slot x dyadic variable. The slot of a partner is its number in
// its own subgroup: slot s of a subgroup-1 rater is person N1 + s, of a subgroup-2
// rater person s.
using CrossScoreTable = numeric::Cube<float, kMaxGroupPersons, kMaxPersons, kMaxVariables>;

// The dyadic matrices of one direction, dyadic variable by dyadic variable. AA, PP
// and RR symmetric (entry (a, b) = (b, a)); AP rows actor, columns partner; RPrime
// rows direction-1, columns direction-2 relationship (direction 1 only).
struct DirectionMatrices {
  Matrix20 AA;      // 1 actor (co)variances
  Matrix20 PP;      // 2 partner (co)variances
  Matrix20 AP;      // 3 actor (row) by partner (column)
  Matrix20 RR;      // 4 relationship (co)variances
  Matrix20 RPrime;  // 5 relationship of direction 1 with direction 2

  // The matrix of kind 1..5, in the order above.
  Matrix20& kind(int k) {
    Matrix20* all[] = {&AA, &PP, &AP, &RR, &RPrime};
    return *all[k - 1];
  }
  const Matrix20& kind(int k) const { return const_cast<DirectionMatrices*>(this)->kind(k); }
  void clear() {
    for (int k = 1; k <= 5; ++k) kind(k).fill(0.0f);
  }
};

// The self and personality matrices of one subgroup, rows self measure or
// personality variable.
struct SubgroupMatrices {
  Matrix20 SS;  // self by self
  Matrix20 SA;  // self (row) by actor (column)
  Matrix20 SP;  // self (row) by partner (column)
  Matrix20 II;  // personality by personality
  Matrix20 IA;  // personality (row) by actor (column)
  Matrix20 IP;  // personality (row) by partner (column)
};

// The current group's data and estimates; overwritten group by group. The score
// tables start zero-filled and a group overwrites the cells its data define; the
// subgroup-2 rows of a half block stay zero.
struct GroupTables {
  CrossScoreTable CrossScores;
  PersonTable SelfScores;         // person x dyadic variable
  PersonTable PersonalityScores;  // person x personality variable

  // Mean given and mean received per person; the actor and partner effects once
  // the direction means are removed. Cleared at the start of each group.
  PersonTable RowMeans;
  PersonTable ColumnMeans;
  Vector20 DirectionMeans1;  // M1: mean of direction 1
  Vector20 DirectionMeans2;  // M2: mean of direction 2
  Vector20 GroupMeans;       // M: mean over all scores of the group

  // Relationship effects (residuals) of direction 1 and 2 per pair of persons:
  // (slot of the subgroup-2 person, subgroup-1 person, dyadic variable).
  numeric::Cube<float, kMaxPersons, kMaxPersons, kMaxVariables> Relationship1;
  numeric::Cube<float, kMaxPersons, kMaxPersons, kMaxVariables> Relationship2;

  // The group's components: direction 1 (pooled over both directions in a
  // symmetric block) and direction 2 (asymmetric block).
  DirectionMatrices direction1;
  DirectionMatrices direction2;

  // Variance vectors of the reports: diagonals of AA, PP and RR, direction 2 at
  // v + 20.
  Vector40 ActorVariances;
  Vector40 PartnerVariances;
  Vector40 RelationshipVariances;
};

// The vectors the variance partitioning and the reciprocity and self correlations
// rest on: the summary's work vectors, or the construct values.
struct SummaryVectors {
  Vector40 actor, partner, relationship;  // variances
  Vector40 actorPartner;                  // actor-partner covariances
  Vector40 relationshipCovariance;        // of the two directions, at v
  Vector40 self, selfActor, selfPartner;  // self variance and covariances
  Vector40 totalActor, totalPartner;      // variances of the observed effects
  Vector40 personality;                   // personality variances
  Marks40 actorMarks, partnerMarks, actorPartnerMarks, relationshipMarks;
  Marks40 selfActorMarks, selfPartnerMarks;
};

// Summary accumulators: zero at the start of the run, added to by every group,
// read (and partly overwritten) by the summary. A mean over groups is the sum of
// each group's value divided by GroupCount. Matrix cells (a, b) with b <= a,
// plus (b, a) of AP and of the asymmetric RPrime, until the summary mirrors them.
struct SummaryTables {
  Vector20 PooledDyadicMeans1;  // direction 1 (symmetric: both directions)
  Vector20 PooledDyadicMeans2;  // direction 2, asymmetric block

  DirectionMatrices ComponentMeans1;  // direction 1 (symmetric: pooled)
  DirectionMatrices ComponentMeans2;  // direction 2, asymmetric block
  DirectionMatrices TestSums1;        // sums of the squared components; t values
  DirectionMatrices TestSums2;        // after the tests over groups

  // Self and personality results of each subgroup (symmetric: pooled in subgroup 1).
  Vector20 PooledSelfMeans1;
  Vector20 PooledSelfMeans2;
  Vector20 SelfDyadicSquares;
  Vector20 PooledPersonalityMeans1;
  Vector20 PooledPersonalityMeans2;
  numeric::Vec<int, kMaxVariables> SelfDataPresent;  // decided in the first group
  SubgroupMatrices subgroup1;
  SubgroupMatrices subgroup2;

  SummaryVectors vectors;

  // Scale of the relative variance partitioning: 1.0 at v and v + 20 for every
  // dyadic variable.
  Vector40 PartitionTotal;
};

}  // namespace durmel
