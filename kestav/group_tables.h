// The round-robin group loop's tables: the current group's set-up (format texts,
// size, constants, inverses), the group's scores, means, effects and matrices, and
// the problem accumulators that the pooling after the last group consumes.
// Every stored value is single precision; persons are the kept persons 1..n.
#pragma once

#include "kestav/problem.h"
#include "numeric/table.h"
#include "records/text.h"

namespace kestav {

using numeric::Matrix20;
using numeric::Vector20;

using PersonTable = numeric::Mat<float, kMaxPersons, kMaxVariables>;  // person x variable
using Inverse6 = numeric::Mat<float, 6, 6>;                             // Cinv

// The matrices of the twelve report kinds, one set per use: a group's estimates,
// their pooled sums, their t tables. Kinds 1-5 are dyadic by dyadic (AA, PP, RR and
// RPrime filled in the lower triangle, AP in full); II personality by personality;
// IA, IP and SI personality rows; SS, SA, SP self-measure rows.
struct KindMatrices {
  Matrix20 AA;      // 1 actor (co)variances
  Matrix20 PP;      // 2 partner (co)variances
  Matrix20 AP;      // 3 actor (row) by partner (column)
  Matrix20 RR;      // 4 relationship, same direction
  Matrix20 RPrime;  // 5 relationship, other direction (reciprocity)
  Matrix20 II;      // 6 personality by personality
  Matrix20 IA;      // 7 personality by actor
  Matrix20 IP;      // 8 personality by partner
  Matrix20 SS;      // 9 self by self
  Matrix20 SA;      // 10 self by actor
  Matrix20 SP;      // 11 self by partner
  Matrix20 SI;      // 12 personality (row) by self (column)

  // The matrix of kind 1..12, in the order above.
  Matrix20& kind(int k) {
    Matrix20* all[] = {&AA, &PP, &AP, &RR, &RPrime, &II, &IA, &IP, &SS, &SA, &SP, &SI};
    return *all[k - 1];
  }
  const Matrix20& kind(int k) const { return const_cast<KindMatrices*>(this)->kind(k); }
  void clear() {
    for (int k = 1; k <= 12; ++k) kind(k).fill(0.0f);
  }
};

// The diagonals of a KindMatrices set, as the reports take them.
struct KindDiagonals {
  Vector20 AA, PP, AP, RR, RPrime, II, SS, SA, SP;
};

// The current group's set-up: read and computed by the group set-up, kept over
// groups until a later group replaces them.
struct GroupSetup {
  records::Text<320> FormatText;             // joined format records
  records::Text<320> PersonalityFormatText;  // joined personality format records

  int n = 0;              // kept persons (also Problem::GroupSize from set-up on)
  int fullGroupSize = 0;  // persons of the group on the data file
  int droppedCount = 0;   // persons this group dropped

  // Group constants for n, as reals.
  float fn = 0;                  // n
  float nMinus1 = 0;             // n - 1
  float pairCount = 0;           // n(n - 1)
  float pairCountMinus1 = 0;     // n(n - 1) - 1
  float nMinus2 = 0;             // n - 2
  float reducedPairCount = 0;    // (n - 1)(n - 2)
  float personWeight = 0;        // N/n: a group mean divided by it gets weight n/N
  float poolingDivisor = 0;      // w = (N - g)/(n - 1): a group matrix divided by it
                                 // gets weight (n - 1)/(N - g)

  Inverse6 Cinv;           // inverse coefficient matrix for n
  Inverse6 JackknifeCinv;  // for n - 1, with the jackknife
  int JackknifeDF = 0;     // n - 1 with the jackknife, else 0
};

// The current group's data and estimates; overwritten group by group.
struct GroupTables {
  // Actor x partner x dyadic variable, after reverse scoring; (i, i, v) holds
  // person i's self measure.
  numeric::Cube<float, kMaxPersons, kMaxPersons, kMaxVariables> RoundRobinScores;
  PersonTable RowMeans;     // mean given to the n - 1 partners
  PersonTable ColumnMeans;  // mean received from the n - 1 actors
  Vector20 GrandMeans;      // mean of the n(n - 1) off-diagonal cells
  PersonTable PersonalityScores;
  Vector20 SelfMeans;
  Vector20 PersonalityMeans;
  Vector20 ConstructMeans;      // of the dyadic means, per construct
  Vector20 ConstructSelfMeans;  // of the self means, per construct

  PersonTable ActorEffects;    // deviations from the group mean
  PersonTable PartnerEffects;

  KindMatrices matrices;    // the group's estimates of the twelve kinds
  KindDiagonals diagonals;  // their diagonals
  KindMatrices JackknifeT;  // t ratios of kinds 1-5, with the jackknife
};

// Problem accumulators: cleared once before the first group, added to by every
// group, turned into pooled results after the last group.
struct PooledTables {
  Vector20 PooledDyadicMeans;       // sum of GrandMeans / (N/n)
  Vector20 PooledSelfMeans;         // sum of SelfMeans / (N/n)
  Vector20 SelfDyadicSquares;       // sum of n (SelfMeans - GrandMeans)^2
  Vector20 PooledPersonalityMeans;  // sum of PersonalityMeans / (N/n)

  KindMatrices matrices;    // sum of the group matrices / w
  KindDiagonals diagonals;  // diagonals of the pooled matrices
  // Kinds 1-5: without the jackknife the squared components times n - 1, with it
  // the jackknife's sums; the pooling turns them into t values in place.
  KindMatrices TestSums;
  KindMatrices PooledT;  // t tables of kinds 6-12, formed by the pooling

  Vector20 ActorEffectSquares;    // sum over groups of the squared actor effects
  Vector20 PartnerEffectSquares;  // likewise for partner effects

  numeric::Vec<int, kMaxVariables> SelfDataPresent;  // decided in the first group
  bool dataHoldsSelfRecords = false;  // Dyad self records in the data file, as the
                                      // problem record has it
  int totalDropped = 0;
  int PooledTestDF = 0;  // test degrees of freedom, set by the pooling

  // Report state shared by the group and summary passes.
  Vector20 PartitionTotal;         // 1.0 per dyadic variable
  records::Text<60> FirstMarks;    // significance marks, blank in the group pass
  records::Text<60> SecondMarks;
};

}  // namespace kestav
