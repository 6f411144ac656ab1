#include "kestav/pooling.h"

#include <cmath>
#include <cstdint>

#include "engine/report_tables.h"
#include "kestav/estimation.h"
#include "kestav/settings.h"
#include "numeric/significance.h"

namespace kestav {

namespace {

// Ends the run when the persons dropped over the groups are not the number that
// the problem record announced.
void checkDropped(const Problem& problem, Units& units, const PooledTables& pooled) {
  if (problem.DropSignal == 0 || pooled.totalDropped == problem.DroppedSubjectCount) return;
  units.out.write(
      "(8X,'TOTAL NUMBER OF DELETED SUBJECTS (',I3,')',/,8X,'DOES NOT EQUAL THE NUMBER ON "
      "THE PROBLEM RECORD (',I3,')')",
      std::int32_t(pooled.totalDropped), std::int32_t(problem.DroppedSubjectCount));
  engine::FINI(units.out);
}

// Every tested cell of the five dyadic kinds: (k, l) with l <= k of each kind, and
// (l, k) with l < k of AP. `test` turns the pooled value and its sum into a t.
template <class Test>
void testDyadicCells(int V, PooledTables& pooled, Test test) {
  auto& P = pooled.matrices;
  auto& S = pooled.TestSums;
  for (int k = 1; k <= V; ++k) {
    for (int l = 1; l <= k; ++l) {
      for (int kind = 1; kind <= 5; ++kind) {
        S.kind(kind)(k, l) = test(P.kind(kind)(k, l), S.kind(kind)(k, l));
      }
      if (l < k) S.AP(l, k) = test(P.AP(l, k), S.AP(l, k));
    }
  }
}

// The t values of the pooled variance components, in place of their sums.
void testComponents(const Problem& problem, PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const float N = problem.TotalPersons;
  const float g = problem.GroupCountReal;
  if (problem.JackknifeOption == 0) {
    pooled.PooledTestDF = problem.GroupCount - 1;
    if (pooled.PooledTestDF == 0) {
      // One group: nothing to test against, the t tables are 0.
      for (int kind = 1; kind <= 5; ++kind) pooled.TestSums.kind(kind).fill(0.0f);
    } else {
      const float D = (g - 1.0f) * g;
      const float W = (N - g) / g;
      testDyadicCells(V, pooled, [&](float M, float S) { return GDP(M, S, D, W, g); });
    }
  } else {
    pooled.PooledTestDF = int(N - g);
    const float F = std::sqrt((N - g) * N);
    testDyadicCells(V, pooled, [&](float A, float S) { return GAG(A, S, F); });
  }

  // AA, PP, RR and R' and their t tables are symmetric from here on.
  for (int kind : {1, 2, 4, 5}) {
    auto& M = pooled.matrices.kind(kind);
    auto& T = pooled.TestSums.kind(kind);
    for (int k = 1; k <= V; ++k) {
      for (int l = 1; l < k; ++l) {
        M(l, k) = M(k, l);
        T(l, k) = T(k, l);
      }
    }
  }
}

// The t tables of the pooled covariances of personality variables and self
// measures with each other and with the effects, on N - g - 1 degrees of freedom.
void testCovariances(const Problem& problem, PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int Q = problem.PersonalityVariableCount;
  const float N = problem.TotalPersons;
  const float g = problem.GroupCountReal;
  const float d = N - g - 1.0f;
  auto& P = pooled.matrices;
  auto& T = pooled.PooledT;
  auto& diag = pooled.diagonals;
  auto& actor = pooled.ActorEffectSquares;
  auto& partner = pooled.PartnerEffectSquares;
  auto ttest = [&](float C, float VA, float VB) { return numeric::TTEST(kSettings, C, VA, VB, d); };

  for (int v = 1; v <= V; ++v) {
    actor(v) = actor(v) / (N - g);
    partner(v) = partner(v) / (N - g);
  }

  if (problem.PersonalitySignal != 0) {
    for (int p = 1; p <= Q; ++p) {
      diag.II(p) = P.II(p, p);
      for (int q = 1; q <= Q; ++q) {
        if (q > p) P.II(p, q) = P.II(q, p);
        T.II(p, q) = ttest(P.II(p, q), P.II(p, p), P.II(q, q));
      }
      for (int v = 1; v <= V; ++v) {
        T.IA(p, v) = ttest(P.IA(p, v), P.II(p, p), actor(v));
        T.IP(p, v) = ttest(P.IP(p, v), P.II(p, p), partner(v));
      }
    }
  }

  if (problem.SelfMeasureOption != 0) {
    for (int k = 1; k <= V; ++k) {
      for (int l = 1; l <= V; ++l) {
        T.SA(k, l) = ttest(P.SA(k, l), diag.SS(k), actor(l));
        T.SP(k, l) = ttest(P.SP(k, l), diag.SS(k), partner(l));
        if (l <= k) T.SS(k, l) = ttest(P.SS(k, l), diag.SS(k), diag.SS(l));
      }
    }
    if (Q != 0) {
      for (int v = 1; v <= V; ++v)
        for (int p = 1; p <= Q; ++p) T.SI(p, v) = ttest(P.SI(p, v), P.II(p, p), diag.SS(v));
    }
  }
}

}  // namespace

// Between-group t of a pooled estimate; S keeps its squared standard error.
float GDP(float M, float& S, float D, float W, float X) {
  S = (S / W - M * M * X) / D;
  if (S >= 0.000001f) return M / std::sqrt(S);
  return 0.0f;
}

// Jackknife t of a pooled estimate.
float GAG(float A, float V, float F) {
  if (V >= 0.00001f) return A * F / std::sqrt(V);
  return 0.0f;
}

// Turns the problem accumulators into pooled results and their tests.
void poolGroups(const Problem& problem, Units& units, PooledTables& pooled) {
  checkDropped(problem, units, pooled);
  kindDiagonals(problem, pooled.matrices, pooled.diagonals);
  testComponents(problem, pooled);
  if (problem.PersonalitySignal + problem.SelfMeasureOption != 0) testCovariances(problem, pooled);
}

}  // namespace kestav
