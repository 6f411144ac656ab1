#include "durmel/estimation.h"

#include "durmel/block_run.h"

namespace durmel {

// Mean given and received per person, the direction means M1, M2 and the mean M:
// for every variable, every subgroup-2 person j and every subgroup-1 person i in
// turn, each score divided by its divisor before it is added. The terms of one j
// are divided first, side by side, and then added in that order.
void formMeans(const Problem& p, const Constants& c, GroupTables& g) {
  const int N1 = p.SubgroupSize1;
  const int N = c.N;
  const float pairs = c.FN1 * c.FN2;
  const float T = c.PairCount;
  float x1[kMaxPersons], x2[kMaxPersons];
  float row1[kMaxPersons], column1[kMaxPersons], mean1[kMaxPersons], all1[kMaxPersons];
  float row2[kMaxPersons], column2[kMaxPersons], mean2[kMaxPersons], all2[kMaxPersons];
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    for (int j = N1 + 1; j <= N; ++j) {
      for (int i = 1; i <= N1; ++i) {
        x1[i - 1] = g.CrossScores(i, j - N1, v);
        x2[i - 1] = g.CrossScores(j, i, v);
      }
      for (int k = 0; k < N1; ++k) {
        row1[k] = x1[k] / c.FN2;
        column1[k] = x1[k] / c.FN1;
        mean1[k] = x1[k] / pairs;
        all1[k] = x1[k] / T;
        row2[k] = x2[k] / c.FN1;
        column2[k] = x2[k] / c.FN2;
        mean2[k] = x2[k] / pairs;
        all2[k] = x2[k] / T;
      }
      float& columnMean = g.ColumnMeans(j, v);
      float& rowMean = g.RowMeans(j, v);
      float& M1 = g.DirectionMeans1(v);
      float& M2 = g.DirectionMeans2(v);
      float& M = g.GroupMeans(v);
      for (int i = 1; i <= N1; ++i) {
        g.RowMeans(i, v) += row1[i - 1];
        columnMean += column1[i - 1];
        M1 += mean1[i - 1];
        rowMean += row2[i - 1];
        g.ColumnMeans(i, v) += column2[i - 1];
        M2 += mean2[i - 1];
        M = M + all1[i - 1] + all2[i - 1];
      }
    }
  }
}

// Adds the group's dyadic means to the pooled dyadic means.
void addPooledMeans(const Problem& p, const GroupTables& g, SummaryTables& s) {
  const float G = p.GroupCountReal;
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    if (p.DesignType == kAsymmetricBlock) {
      s.PooledDyadicMeans1(v) += g.DirectionMeans1(v) / G;
      s.PooledDyadicMeans2(v) += g.DirectionMeans2(v) / G;
    } else {
      s.PooledDyadicMeans1(v) += g.GroupMeans(v) / G;
    }
  }
}

// Removes the direction means from the person means, leaving the effects. Every
// design uses the direction means, the symmetric one included.
void removeMeans(const Problem& p, const Constants& c, GroupTables& g) {
  const int N1 = p.SubgroupSize1;
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    const float M1 = g.DirectionMeans1(v);
    const float M2 = g.DirectionMeans2(v);
    for (int i = 1; i <= N1; ++i) {
      g.RowMeans(i, v) = g.RowMeans(i, v) - M1;
      g.ColumnMeans(i, v) = g.ColumnMeans(i, v) - M2;
    }
    for (int j = N1 + 1; j <= c.N; ++j) {
      g.RowMeans(j, v) = g.RowMeans(j, v) - M2;
      g.ColumnMeans(j, v) = g.ColumnMeans(j, v) - M1;
    }
  }
}

// The relationship effects of both directions: e1(i, j) = x1(i, j) - A(i) - P(j) - M1
// and e2(j, i) = x2(j, i) - A(j) - P(i) - M2, formed once for all pairs of variables.
void formRelationshipEffects(const Problem& p, const Constants& c, GroupTables& g) {
  const int N1 = p.SubgroupSize1;
  const auto& A = g.RowMeans;
  const auto& P = g.ColumnMeans;
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    const float M1 = g.DirectionMeans1(v);
    const float M2 = g.DirectionMeans2(v);
    for (int i = 1; i <= N1; ++i) {
      for (int j = N1 + 1; j <= c.N; ++j) {
        const int s = j - N1;
        g.Relationship1(s, i, v) = g.CrossScores(i, s, v) - A(i, v) - P(j, v) - M1;
        g.Relationship2(s, i, v) = g.CrossScores(j, i, v) - A(j, v) - P(i, v) - M2;
      }
    }
  }
}

// The relationship effects laid out by variable, so that the products of one
// variable with all others run over adjacent values.
void layOutByVariable(const Problem& p, const Constants& c, const GroupTables& g, RelationshipsByVariable& r) {
  const int N1 = p.SubgroupSize1;
  const int N2 = c.N - N1;
  for (int i = 1; i <= N1; ++i)
    for (int s = 1; s <= N2; ++s)
      for (int v = 1; v <= p.DyadicVariableCount; ++v) {
        r.e1[i - 1][s - 1][v - 1] = g.Relationship1(s, i, v);
        r.e2[i - 1][s - 1][v - 1] = g.Relationship2(s, i, v);
      }
}

// The relationship products S3, S6, S11 and S12 of the pairs (a, b), b = 1..a: each
// term divided by (N1 - 1)(N2 - 1) before it is added, over the subgroup-1 persons
// and within each over the subgroup-2 persons in ascending order. Each product of
// a pair is a sum of its own in that order, so forming all b together changes no value.
void relationshipProducts(const Problem& p, const Constants& c, const RelationshipsByVariable& r, int a,
                          float S3[], float S6[], float S11[], float S12[]) {
  const int N1 = p.SubgroupSize1;
  const int N2 = c.N - N1;
  const bool half = p.DesignType == kHalfBlock;
  const float dr = c.RelationshipDivisor;
  const int A = a - 1;
  for (int b = 0; b <= A; ++b) S3[b] = S6[b] = S11[b] = S12[b] = 0.0f;
  for (int i = 0; i < N1; ++i) {
    for (int s = 0; s < N2; ++s) {
      const float* e1 = r.e1[i][s];
      const float* e2 = r.e2[i][s];
      const float x1 = e1[A];
      if (half) {
        for (int b = 0; b <= A; ++b) S3[b] += x1 * e1[b] / dr;
        continue;
      }
      const float x2 = e2[A];
      for (int b = 0; b <= A; ++b) {
        S3[b] += x1 * e1[b] / dr;
        S6[b] += x2 * e2[b] / dr;
        S11[b] += x1 * e2[b] / dr;
        S12[b] += x2 * e1[b] / dr;
      }
    }
  }
}

// Components C1..C12 of the pair (a, b), b <= a: the twelve mean products, each
// term divided by its divisor before it is added, times the inverted coefficient
// matrix; a symmetric block then pools its two directions.
void formComponents(const Problem& p, const Constants& c, const GroupTables& g, int a, int b,
                    const float R[4], float C[12]) {
  const int N1 = p.SubgroupSize1;
  const int N = c.N;
  const bool half = p.DesignType == kHalfBlock;
  const auto& A = g.RowMeans;
  const auto& P = g.ColumnMeans;
  const float d1 = c.FN1Less1;
  const float d2 = c.FN2Less1;
  float S[12] = {};

  for (int i = 1; i <= N1; ++i) {
    S[0] += A(i, a) * A(i, b) / d1;
    if (half) continue;
    S[4] += P(i, a) * P(i, b) / d1;
    S[6] += A(i, a) * P(i, b) / d1;
    S[7] += P(i, a) * A(i, b) / d1;
  }
  for (int j = N1 + 1; j <= N; ++j) {
    S[1] += P(j, a) * P(j, b) / d2;
    if (half) continue;
    S[3] += A(j, a) * A(j, b) / d2;
    S[8] += A(j, a) * P(j, b) / d2;
    S[9] += P(j, a) * A(j, b) / d2;
  }
  S[2] = R[0];
  S[5] = R[1];
  S[10] = R[2];
  S[11] = R[3];

  for (int k = 1; k <= 12; ++k) {
    float sum = 0.0f;
    for (int l = 1; l <= 12; ++l) sum += c.Cinv(k, l) * S[l - 1];
    C[k - 1] = sum;
  }

  if (p.DesignType == kSymmetricBlock) {
    const float df = c.PooledDf;
    C[0] = (d1 * C[0] + d2 * C[3]) / df;
    C[1] = (d2 * C[1] + d1 * C[4]) / df;
    C[2] = (C[2] + C[5]) / 2.0f;
    C[6] = (d1 * C[6] + d2 * C[8]) / df;
    C[7] = (d1 * C[7] + d2 * C[9]) / df;
    C[10] = (C[10] + C[11]) / 2.0f;
  }
}

// Enters the components of (a, b) into the group matrices and the accumulators;
// on the diagonal the (b, a) entry is written last.
void enterComponents(const Problem& p, const float C[12], int a, int b, GroupTables& g,
                     SummaryTables& s) {
  const float G = p.GroupCountReal;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  auto symmetric = [&](Matrix20& m, float x) {
    m(a, b) = x;
    m(b, a) = x;
  };
  auto mean = [&](Matrix20& m, Matrix20& t, int row, int col, float x) {
    m(row, col) += x / G;
    t(row, col) += x * x;
  };
  DirectionMatrices& g1 = g.direction1;
  DirectionMatrices& g2 = g.direction2;
  DirectionMatrices& m1 = s.ComponentMeans1;
  DirectionMatrices& m2 = s.ComponentMeans2;
  DirectionMatrices& t1 = s.TestSums1;
  DirectionMatrices& t2 = s.TestSums2;

  symmetric(g1.AA, C[0]);
  symmetric(g1.PP, C[1]);
  symmetric(g1.RR, C[2]);
  mean(m1.AA, t1.AA, a, b, C[0]);
  mean(m1.PP, t1.PP, a, b, C[1]);
  mean(m1.RR, t1.RR, a, b, C[2]);
  if (p.DesignType == kHalfBlock) return;

  g1.AP(a, b) = C[6];
  g1.AP(b, a) = C[7];
  g1.RPrime(a, b) = C[10];
  g1.RPrime(b, a) = asymmetric ? C[11] : C[10];
  mean(m1.AP, t1.AP, a, b, C[6]);
  if (a != b) mean(m1.AP, t1.AP, b, a, C[7]);
  mean(m1.RPrime, t1.RPrime, a, b, C[10]);
  if (asymmetric && a != b) mean(m1.RPrime, t1.RPrime, b, a, C[11]);
  if (!asymmetric) return;

  symmetric(g2.AA, C[3]);
  symmetric(g2.PP, C[4]);
  symmetric(g2.RR, C[5]);
  g2.AP(a, b) = C[8];
  g2.AP(b, a) = C[9];
  mean(m2.AA, t2.AA, a, b, C[3]);
  mean(m2.PP, t2.PP, a, b, C[4]);
  mean(m2.RR, t2.RR, a, b, C[5]);
  mean(m2.AP, t2.AP, a, b, C[8]);
  if (a != b) mean(m2.AP, t2.AP, b, a, C[9]);
}

// The relationship effects, then the components of every pair of dyadic
// variables, entered as they are formed.
void formGroupMatrices(const Problem& p, const Constants& c, GroupTables& g, SummaryTables& s) {
  formRelationshipEffects(p, c, g);
  RelationshipsByVariable byVariable;
  layOutByVariable(p, c, g, byVariable);
  float S3[kMaxVariables], S6[kMaxVariables], S11[kMaxVariables], S12[kMaxVariables];
  for (int a = 1; a <= p.DyadicVariableCount; ++a) {
    relationshipProducts(p, c, byVariable, a, S3, S6, S11, S12);
    for (int b = 1; b <= a; ++b) {
      const float R[4] = {S3[b - 1], S6[b - 1], S11[b - 1], S12[b - 1]};
      float C[12];
      formComponents(p, c, g, a, b, R, C);
      enterComponents(p, C, a, b, g, s);
    }
  }
}

// The actor, partner and relationship variance vectors from the group matrices,
// direction 2 at v + 20.
void takeVarianceVectors(const Problem& p, GroupTables& g) {
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    g.ActorVariances(v) = g.direction1.AA(v, v);
    g.PartnerVariances(v) = g.direction1.PP(v, v);
    g.RelationshipVariances(v) = g.direction1.RR(v, v);
    g.ActorVariances(v + kDirectionOffset) = g.direction2.AA(v, v);
    g.PartnerVariances(v + kDirectionOffset) = g.direction2.PP(v, v);
    g.RelationshipVariances(v + kDirectionOffset) = g.direction2.RR(v, v);
  }
}

}  // namespace durmel
