#include "durmel/pooling.h"

#include <cmath>

#include "durmel/problem_setup.h"
#include "numeric/significance.h"

namespace durmel {

// Replaces the test sums of every component mean by its t over groups: both cells
// of the actor-partner matrices and of the asymmetric R', the lower triangle of
// the others.
void testComponentMeans(BlockRun& run) {
  const Problem& p = run.problem;
  SummaryTables& s = run.summary;
  const float FG = p.GroupCountReal;
  const float A = FG - 1.0f;
  auto test = [&](DirectionMatrices& m, DirectionMatrices& t, int kind, bool both) {
    for (int i = 1; i <= p.DyadicVariableCount; ++i) {
      for (int j = 1; j <= i; ++j) {
        t.kind(kind)(i, j) = GDP(m.kind(kind)(i, j), t.kind(kind)(i, j), A, FG);
        if (both && i != j) t.kind(kind)(j, i) = GDP(m.kind(kind)(j, i), t.kind(kind)(j, i), A, FG);
      }
    }
  };
  test(s.ComponentMeans1, s.TestSums1, 1, false);
  test(s.ComponentMeans1, s.TestSums1, 2, false);
  test(s.ComponentMeans1, s.TestSums1, 3, true);
  test(s.ComponentMeans1, s.TestSums1, 4, false);
  if (p.DesignType == kHalfBlock) return;
  test(s.ComponentMeans1, s.TestSums1, 5, true);
  if (p.DesignType != kAsymmetricBlock) return;
  test(s.ComponentMeans2, s.TestSums2, 1, false);
  test(s.ComponentMeans2, s.TestSums2, 2, false);
  test(s.ComponentMeans2, s.TestSums2, 3, true);
  test(s.ComponentMeans2, s.TestSums2, 4, false);
}

// Mirrors the lower triangle of AA, PP and RR of each direction and of the
// symmetric R', component means and t tables alike.
void mirrorComponentMeans(BlockRun& run) {
  const Problem& p = run.problem;
  SummaryTables& s = run.summary;
  auto mirror = [&](Matrix20& m) {
    for (int i = 1; i <= p.DyadicVariableCount; ++i)
      for (int j = 1; j < i; ++j) m(j, i) = m(i, j);
  };
  for (int kind : {1, 2, 4}) {
    mirror(s.ComponentMeans1.kind(kind));
    mirror(s.TestSums1.kind(kind));
  }
  if (p.DesignType == kSymmetricBlock) {
    mirror(s.ComponentMeans1.RPrime);
    mirror(s.TestSums1.RPrime);
  }
  if (p.DesignType == kAsymmetricBlock) {
    for (int kind : {1, 2, 4}) {
      mirror(s.ComponentMeans2.kind(kind));
      mirror(s.TestSums2.kind(kind));
    }
  }
}

// Pools the two subgroups' self matrices of a symmetric block into subgroup 1,
// each weighted by its subgroup size less one.
void poolSymmetricSelfMatrices(BlockRun& run) {
  const Problem& p = run.problem;
  const Constants& c = run.constants;
  SummaryTables& s = run.summary;
  const int NV = p.DyadicVariableCount;
  for (Matrix20 SubgroupMatrices::*m : {&SubgroupMatrices::SS, &SubgroupMatrices::SA,
                                        &SubgroupMatrices::SP}) {
    Matrix20& one = s.subgroup1.*m;
    const Matrix20& two = s.subgroup2.*m;
    for (int i = 1; i <= NV; ++i)
      for (int j = 1; j <= NV; ++j)
        one(i, j) = (c.FN1Less1 * one(i, j) + c.FN2Less1 * two(i, j)) / c.PooledDf;
  }
}

namespace {

// The vectors of one direction at offset o, from its component means and its
// subgroup's self matrices.
void takeVectors(BlockRun& run, const DirectionMatrices& m, const SubgroupMatrices& self, int o,
                 bool relationshipCovariance) {
  const Problem& p = run.problem;
  SummaryVectors& w = run.summary.vectors;
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    if (p.SelfMeasureOption != 0) {
      w.self(v + o) = self.SS(v, v);
      w.selfActor(v + o) = self.SA(v, v);
      w.selfPartner(v + o) = self.SP(v, v);
    }
    w.actor(v + o) = m.AA(v, v);
    w.actorPartner(v + o) = m.AP(v, v);
    w.partner(v + o) = m.PP(v, v);
    w.relationship(v + o) = m.RR(v, v);
    if (relationshipCovariance) w.relationshipCovariance(v + o) = m.RPrime(v, v);
  }
}

}  // namespace

// Positions 1-20 of the summary vectors, from direction 1 and subgroup 1.
void takeDirection1Vectors(BlockRun& run) {
  takeVectors(run, run.summary.ComponentMeans1, run.summary.subgroup1, 0, true);
}

// Positions 21-40 of the summary vectors, from direction 2 and subgroup 2.
void takeDirection2Vectors(BlockRun& run) {
  takeVectors(run, run.summary.ComponentMeans2, run.summary.subgroup2, kDirectionOffset, false);
}

// The significance marks of one direction: the variances one-tailed, the
// actor-partner and (direction 1) relationship covariances two-tailed on |t|.
void markDirection(BlockRun& run, int direction, float oneTailed, float twoTailed) {
  const Problem& p = run.problem;
  SummaryTables& s = run.summary;
  SummaryVectors& w = s.vectors;
  const DirectionMatrices& t = direction == 0 ? s.TestSums1 : s.TestSums2;
  const int o = direction == 0 ? 0 : kDirectionOffset;
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    numeric::BCR(w.actorMarks.c[v + o - 1], oneTailed, t.AA(v, v), 1);
    numeric::BCR(w.partnerMarks.c[v + o - 1], oneTailed, t.PP(v, v), 1);
    numeric::BCR(w.actorPartnerMarks.c[v + o - 1], twoTailed, t.AP(v, v), 2);
    if (direction == 0) numeric::BCR(w.relationshipMarks.c[v - 1], twoTailed, t.RPrime(v, v), 2);
  }
}

}  // namespace durmel
