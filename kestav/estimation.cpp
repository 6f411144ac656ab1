/*
 * Estimates a group's means, variance components and covariances and adds a weighted share of each
 * to the pooled tables. selfMeasures decides in the first group which variables have self data,
 * and the other self functions follow those flags, so it must run before them. The effect
 * covariances need the actor and partner effects filled in, and those with personality scores or
 * self means need the means found here. Pooled sums only grow, so each function should run once
 * per group.
 */
#include "kestav/estimation.h"

#include "engine/report_tables.h"
#include "kestav/construct_results.h"
#include "kestav/data_reading.h"

namespace kestav {

namespace {

// The mean of the self measures counts as data when its square reaches this.
constexpr float kSelfDataThreshold = 0.0001f;

}  // namespace

// Self means, the first group's decision on self data, SS.
void selfMeasures(Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
                  PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int n = setup.n;
  const bool firstGroup = problem.GroupCounter == 1;
  auto& X = group.RoundRobinScores;
  auto& S = group.SelfMeans;

  for (int v = 1; v <= V; ++v) {
    S(v) = 0.0f;
    for (int i = 1; i <= n; ++i) S(v) += X(i, i, v) / setup.fn;
  }
  for (int v = 1; v <= V; ++v) {
    // Both pooled sums take S as computed, before the loop further down may turn it round. A self
    // mean of 5.5 against a dyadic mean of 5 with fn 4 adds 0.25 * 4 = 1 to the squares.
    pooled.PooledSelfMeans(v) += S(v) / setup.personWeight;
    const float d = S(v) - group.GrandMeans(v);
    pooled.SelfDyadicSquares(v) += d * d * setup.fn;
  }
  int present = 0;
  if (firstGroup) {
    for (int v = 1; v <= V; ++v) {
      // A file value of 0 for a reversed variable is stored as LimitSum. With LimitSum 8, self
      // values of 0 give a mean of 8 and toLimit 0, which marks the variable as empty.
      const float toLimit = S(v) - problem.LimitSum;
      const bool emptyReversed = problem.ReverseOption * problem.ReverseFlag(v) == 1 &&
                                 toLimit * toLimit < kSelfDataThreshold;
      // The flag set here holds for later groups too. A mean closer to 0 than 0.01 counts as no
      // data, since its square is under the threshold.
      pooled.SelfDataPresent(v) = S(v) * S(v) >= kSelfDataThreshold && !emptyReversed ? 1 : 0;
      present += pooled.SelfDataPresent(v);
    }
  }
  // For a variable without self data this undoes the reversal in the mean: with LimitSum 8, a mean
  // of 8 goes back to 0.
  if (problem.ReverseOption != 0)
    for (int v = 1; v <= V; ++v)
      if (pooled.SelfDataPresent(v) != 1 && problem.ReverseFlag(v) != 0)
        S(v) = problem.LimitSum - S(v);

  if (firstGroup && present == 0) {
    units.out.write(
        "(/,/,10X,'THERE IS NO SELF DATA IN THE FIRST GROUP',/,10X,'SELF DATA OPTION IS "
        "REVERSED')");
    // Later steps read this option, so clearing it also stops the S records and the self
    // diagonals. The return leaves this group's SS as it was.
    problem.SelfMeasureOption = 0;
    return;
  }

  const bool everyGroup = problem.OutputOption == 1 || problem.OutputOption == 3;
  if (everyGroup) {
    units.out.write("(/,/,6X,'MEANS FOR THE SELF MEASURES')");
    engine::TED2(units.out, S.data(), problem.DyadicNames.data(), V);
  }
  if (problem.ConstructCount >= 1) {
    constructMeans(problem, S, group.ConstructSelfMeans);
    if (problem.OutputOption == 4) {
      XYZ(units, group.ConstructSelfMeans.data(), problem.ConstructCount, 2);
    } else if (everyGroup) {
      units.out.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
      engine::TED2(units.out, group.ConstructSelfMeans.data(), problem.ConstructNames.data(),
                   problem.ConstructCount);
    }
  }

  auto& SS = group.matrices.SS;
  for (int k = 1; k <= V; ++k) {
    for (int l = 1; l <= k; ++l) {
      // Skipped pairs keep what SS held before. The means turned round above belong to variables
      // skipped here, so S(k) and S(l) below are still the means of the stored scores.
      if (pooled.SelfDataPresent(k) != 1 || pooled.SelfDataPresent(l) != 1) continue;
      SS(k, l) = 0.0f;
      for (int i = 1; i <= n; ++i)
        SS(k, l) += (X(i, i, k) - S(k)) * (X(i, i, l) - S(l)) / setup.nMinus1;
      pooled.matrices.SS(k, l) += SS(k, l) / setup.poolingDivisor;
    }
  }
}

// Personality means of the group and their pooled sum.
void personalityMeans(const Problem& problem, Units& units, const GroupSetup& setup,
                      GroupTables& group, PooledTables& pooled) {
  const int Q = problem.PersonalityVariableCount;
  auto& M = group.PersonalityMeans;
  M.fill(0.0f);
  for (int p = 1; p <= Q; ++p) {
    for (int i = 1; i <= setup.n; ++i) M(p) += group.PersonalityScores(i, p) / setup.fn;
    pooled.PooledPersonalityMeans(p) += M(p) / setup.personWeight;
  }
  if (problem.OutputOption == 1 || problem.OutputOption == 3) {
    units.out.write("(/,/,6X,'MEANS FOR THE PERSONALITY VARIABLES')");
    engine::TED2(units.out, M.data(), problem.PersonalityNames.data(), Q);
  }
  if (problem.OutputOption == 4) XYZ(units, M.data(), Q, 3);
}

// The six mean products of k with every l <= k and the components Cinv * m; out[l]
// for l = 1..k. Each mean product is summed over persons (and partners) in ascending
// order, one sum per l, so that computing the l together changes no value.
void pairComponents(const Problem& problem, const GroupSetup& setup, const GroupDeviations& d,
                    int k, Components* out) {
  const int n = setup.n;
  const int K = k - 1;
  float m[7][kMaxVariables] = {};
  for (int i = 0; i < n; ++i) {
    const float a = d.row[i][K], b = d.column[i][K];
    for (int l = 0; l <= K; ++l) {
      // Products 1 to 4 pair the marginal means as row-row, row-column, column-row and
      // column-column. The middle two differ in general unless k equals l.
      m[1][l] += a * d.row[i][l] / setup.nMinus1;
      m[2][l] += a * d.column[i][l] / setup.nMinus1;
      m[3][l] += b * d.row[i][l] / setup.nMinus1;
      m[4][l] += b * d.column[i][l] / setup.nMinus1;
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      const float x = d.cell[i][j][K];
      for (int l = 0; l <= K; ++l) {
        // Product 5 pairs two scores from the same cell; product 6 pairs i's score on k about j
        // with j's score on l about i.
        m[5][l] += x * d.cell[i][j][l] / setup.pairCountMinus1;
        m[6][l] += x * d.cell[j][i][l] / setup.pairCountMinus1;
      }
    }
  }
  for (int l = 1; l <= k; ++l) {
    Components& result = out[l];
    result = Components{};
    // Each component is a weighted sum over the six mean products, so their order must match the
    // columns of Cinv.
    for (int q = 1; q <= 6; ++q)
      for (int r = 1; r <= 6; ++r) result.c[q] += setup.Cinv(q, r) * m[r][l - 1];
    if (problem.ReciprocityOption == 1) result.c[6] = 0.0f;
  }
}

// Components of every pair l <= k, stored, pooled and squared into the test sums.
void varianceComponents(const Problem& problem, const GroupSetup& setup, GroupTables& group,
                        PooledTables& pooled) {
  auto& G = group.matrices;
  auto& P = pooled.matrices;
  auto& T = pooled.TestSums;
  const float w = setup.poolingDivisor;
  const float df = setup.nMinus1;
  GroupDeviations dev;
  const auto& R = group.RowMeans;
  const auto& C = group.ColumnMeans;
  const auto& M = group.GrandMeans;
  const auto& X = group.RoundRobinScores;
  for (int i = 1; i <= setup.n; ++i)
    for (int v = 1; v <= problem.DyadicVariableCount; ++v) {
      dev.row[i - 1][v - 1] = R(i, v) - M(v);
      dev.column[i - 1][v - 1] = C(i, v) - M(v);
      for (int j = 1; j <= setup.n; ++j) dev.cell[i - 1][j - 1][v - 1] = X(i, j, v) - M(v);
    }
  Components comps[kMaxVariables + 1];
  for (int k = 1; k <= problem.DyadicVariableCount; ++k) {
    pairComponents(problem, setup, dev, k, comps);
    for (int l = 1; l <= k; ++l) {
      // AP is a full matrix with actor variables as rows: for k 3 and l 1, c[2] goes to AP(3,1)
      // and c[3] to AP(1,3). The other kinds fill the lower triangle.
      const float* c = comps[l].c;
      // Stored in this order, so that AP(k, k) keeps c3.
      G.AA(k, l) = c[1];
      G.PP(k, l) = c[4];
      G.AP(k, l) = c[2];
      G.AP(l, k) = c[3];
      G.RR(k, l) = c[5];
      G.RPrime(k, l) = c[6];

      P.AA(k, l) += G.AA(k, l) / w;
      P.PP(k, l) += G.PP(k, l) / w;
      P.AP(k, l) += G.AP(k, l) / w;
      P.RR(k, l) += G.RR(k, l) / w;
      P.RPrime(k, l) += G.RPrime(k, l) / w;
      // For k equal to l this is the cell already added above, and a second addition would count
      // it twice.
      if (k != l) P.AP(l, k) += G.AP(l, k) / w;

      // The sums take squared group components weighted by nMinus1: 0.5 with 4 persons adds 0.25 *
      // 3 = 0.75. JackknifeOption 1 leaves them untouched.
      if (problem.JackknifeOption != 1) {
        T.AA(k, l) += c[1] * c[1] * df;
        T.PP(k, l) += c[4] * c[4] * df;
        T.AP(k, l) += c[2] * c[2] * df;
        T.RR(k, l) += c[5] * c[5] * df;
        T.RPrime(k, l) += c[6] * c[6] * df;
        if (k != l) T.AP(l, k) += c[3] * c[3] * df;
      }
    }
  }
}

// II, IA and IP of the group, pooled.
void personalityCovariances(const Problem& problem, const GroupSetup& setup, GroupTables& group,
                            PooledTables& pooled) {
  const int Q = problem.PersonalityVariableCount;
  const int V = problem.DyadicVariableCount;
  const int n = setup.n;
  const auto& I = group.PersonalityScores;
  const auto& Im = group.PersonalityMeans;
  auto& G = group.matrices;
  auto& P = pooled.matrices;
  const float w = setup.poolingDivisor;
  G.II.fill(0.0f);
  G.IA.fill(0.0f);
  G.IP.fill(0.0f);
  for (int p = 1; p <= Q; ++p) {
    for (int q = 1; q <= p; ++q)
      for (int i = 1; i <= n; ++i)
        G.II(p, q) += (I(i, p) - Im(p)) * (I(i, q) - Im(q)) / setup.nMinus1;
    for (int v = 1; v <= V; ++v) {
      for (int i = 1; i <= n; ++i) {
        G.IA(p, v) += group.ActorEffects(i, v) * I(i, p) / setup.nMinus1;
        G.IP(p, v) += group.PartnerEffects(i, v) * I(i, p) / setup.nMinus1;
      }
    }
  }
  for (int p = 1; p <= Q; ++p) {
    // kindDiagonals doesn't copy II, so the group's II diagonal is kept here.
    group.diagonals.II(p) = G.II(p, p);
    for (int q = 1; q <= p; ++q) P.II(p, q) += G.II(p, q) / w;
    for (int v = 1; v <= V; ++v) {
      P.IA(p, v) += G.IA(p, v) / w;
      P.IP(p, v) += G.IP(p, v) / w;
    }
  }
}

// SA and SP of the variables with self data, pooled.
void selfEffectCovariances(const Problem& problem, const GroupSetup& setup, GroupTables& group,
                           PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const auto& X = group.RoundRobinScores;
  auto& G = group.matrices;
  auto& P = pooled.matrices;
  const float w = setup.poolingDivisor;
  for (int v = 1; v <= V; ++v) {
    if (pooled.SelfDataPresent(v) != 1) continue;
    for (int u = 1; u <= V; ++u) {
      G.SA(v, u) = 0.0f;
      G.SP(v, u) = 0.0f;
      for (int i = 1; i <= setup.n; ++i) {
        G.SA(v, u) += X(i, i, v) * group.ActorEffects(i, u) / setup.nMinus1;
        G.SP(v, u) += X(i, i, v) * group.PartnerEffects(i, u) / setup.nMinus1;
      }
      P.SA(v, u) += G.SA(v, u) / w;
      P.SP(v, u) += G.SP(v, u) / w;
    }
  }
}

// SI of the variables with self data, pooled.
void selfPersonalityCovariances(const Problem& problem, const GroupSetup& setup,
                                GroupTables& group, PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int Q = problem.PersonalityVariableCount;
  const auto& X = group.RoundRobinScores;
  auto& SI = group.matrices.SI;
  // The whole matrix is cleared, so variables without self data hold 0 here, whereas their rows in
  // SA and SP are left as they were.
  SI.fill(0.0f);
  for (int v = 1; v <= V; ++v) {
    if (pooled.SelfDataPresent(v) != 1) continue;
    for (int p = 1; p <= Q; ++p) {
      // The self score is centred, which lets the personality score stay raw.
      for (int i = 1; i <= setup.n; ++i)
        SI(p, v) += (X(i, i, v) - group.SelfMeans(v)) * group.PersonalityScores(i, p) /
                    setup.nMinus1;
      pooled.matrices.SI(p, v) += SI(p, v) / setup.poolingDivisor;
    }
  }
}

// The diagonal vectors of a set of kind matrices (a group's or the pooled ones);
// the self kinds only when the run has self measures.
void kindDiagonals(const Problem& problem, const KindMatrices& m, KindDiagonals& d) {
  for (int v = 1; v <= problem.DyadicVariableCount; ++v) {
    d.AA(v) = m.AA(v, v);
    d.PP(v) = m.PP(v, v);
    d.RR(v) = m.RR(v, v);
    // This is the c[3] value, which varianceComponents stores last on the AP diagonal and then
    // pools.
    d.AP(v) = m.AP(v, v);
    d.RPrime(v) = m.RPrime(v, v);
    // Once selfMeasures has turned the option off, the self diagonals keep their earlier content.
    if (problem.SelfMeasureOption == 1) {
      d.SS(v) = m.SS(v, v);
      d.SA(v) = m.SA(v, v);
      d.SP(v) = m.SP(v, v);
    }
  }
}

}  // namespace kestav
