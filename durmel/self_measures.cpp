/*
 * Turns one group's self and personality scores into means and covariance matrices, and adds
 * these, divided by the number of groups, to the summary, which so builds up averages over groups.
 * formSelfMeans has to come first, because the self-data test and the self covariances read its
 * means. The flags that the test sets in the first group then decide which rows of the self
 * matrices are formed in the later groups too. In a symmetric block the subgroup-1 matrices end
 * with the pooled values, while the subgroup-2 matrices keep their own.
 */
#include "durmel/self_measures.h"

namespace durmel {

namespace {

// A self mean whose square is below this counts as no self data.
constexpr float kNoSelfData = 0.0001f;

// The pool of a subgroup-1 and a subgroup-2 covariance, weighted by N1 - 1 and N2 - 1.
float pooled(const Constants& k, float value1, float value2) {
  // With weights 3 and 5 and a PooledDf of 8, covariances 2 and 4 pool to (6 + 20) / 8 = 3.25,
  // nearer to the larger subgroup's value.
  return (k.FN1Less1 * value1 + k.FN2Less1 * value2) / k.PooledDf;
}

}  // namespace

// Self means of each subgroup and of both, added to the pooled self means.
void formSelfMeans(const Problem& problem, const Constants& k, const GroupTables& group,
                   SelfPersonalityGroup& r, SummaryTables& summary) {
  const int N1 = problem.SubgroupSize1;
  const int N = N1 + problem.SubgroupSize2;
  const float G = problem.GroupCountReal;
  for (int v = 1; v <= problem.DyadicVariableCount; ++v) {
    float m1 = 0.0f, m2 = 0.0f;
    for (int i = 1; i <= N1; ++i) m1 += group.SelfScores(i, v) / k.FN1;
    for (int i = N1 + 1; i <= N; ++i) m2 += group.SelfScores(i, v) / k.FN2;
    // Weighted by subgroup size, not the plain average of the two means: with FN1 = 4, FN2 = 6 and
    // FN = 10, means 5 and 3 give (20 + 18) / 10 = 3.8.
    const float m = (m1 * k.FN1 + m2 * k.FN2) / k.FN;
    r.SelfMeans1(v) = m1;
    r.SelfMeans2(v) = m2;
    r.SelfMeans(v) = m;
    // A symmetric block has one pooled mean, kept in the first accumulator. A half block adds
    // subgroup 1's mean and leaves the second accumulator alone.
    if (problem.DesignType == kSymmetricBlock) {
      summary.PooledSelfMeans1(v) += m / G;
    } else {
      summary.PooledSelfMeans1(v) += m1 / G;
      if (problem.DesignType == kAsymmetricBlock) summary.PooledSelfMeans2(v) += m2 / G;
    }
    const float d = m - group.GroupMeans(v);
    // Unlike the means, these squares are summed without dividing by the number of groups, and the
    // mean over both subgroups is used in every design.
    summary.SelfDyadicSquares(v) += d * d;
  }
}

// The first group's decision which dyadic variables have self data.
bool testSelfData(Problem& problem, const SelfPersonalityGroup& r, SummaryTables& summary,
                  records::RecordWriter& out) {
  bool any = false;
  for (int v = 1; v <= problem.DyadicVariableCount; ++v) {
    const float m = r.SelfMeans(v);
    const float fromLimit = m - problem.LimitSum;
    const bool reversed = problem.ReverseOption == 1 && problem.ReverseFlag(v) == 1;
    // The limit on the square means a mean closer to zero than about 0.01 counts as no data. For a
    // reversed variable the same holds around the limit sum: with LimitSum 8, a mean of 8.005
    // differs by 0.005, whose square 0.000025 is below 0.0001, so the variable is marked absent.
    const bool present =
        m * m >= kNoSelfData && !(reversed && fromLimit * fromLimit < kNoSelfData);
    summary.SelfDataPresent(v) = present ? 1 : 0;
    any = any || present;
  }
  if (!any) {
    out.write(
        "(/,10X,'THERE IS NO SELF DATA IN THE FIRST GROUP',/,10X,'SELF DATA OPTION IS "
        "REVERSED')");
    // PS reads this option at the start of each group, so later groups skip the self steps
    // altogether. The first group's self means are already in the summary by now.
    problem.SelfMeasureOption = 0;
  }
  return any;
}

// Self-by-self covariances of each subgroup.
void formSelfCovariances(const Problem& problem, const Constants& k, const GroupTables& group,
                         SelfPersonalityGroup& r, SummaryTables& summary) {
  const int V = problem.DyadicVariableCount;
  const int N1 = problem.SubgroupSize1;
  const int N = N1 + problem.SubgroupSize2;
  const float G = problem.GroupCountReal;
  const auto& s = group.SelfScores;
  Matrix20& c1 = r.subgroup1.SS;
  Matrix20& c2 = r.subgroup2.SS;
  for (int a = 1; a <= V; ++a)
    for (int b = 1; b <= V; ++b) {
      c1(a, b) = 0.0f;
      c2(a, b) = 0.0f;
      // The zeros set just above stay in the row of a variable without self data, and nothing is
      // added to the summary for it. The test looks at the row variable a, not at b.
      if (summary.SelfDataPresent(a) == 0) continue;
      for (int i = 1; i <= N1; ++i)
        c1(a, b) += (s(i, a) - r.SelfMeans1(a)) * (s(i, b) - r.SelfMeans1(b)) / k.FN1Less1;
      summary.subgroup1.SS(a, b) += c1(a, b) / G;
      for (int i = N1 + 1; i <= N; ++i)
        c2(a, b) += (s(i, a) - r.SelfMeans2(a)) * (s(i, b) - r.SelfMeans2(b)) / k.FN2Less1;
      summary.subgroup2.SS(a, b) += c2(a, b) / G;
      // Pooling must follow both additions to the summary, which take the separate subgroup
      // values. Done earlier, it would put subgroup 2's covariance into subgroup 1's accumulator
      // as well.
      if (problem.DesignType == kSymmetricBlock) c1(a, b) = pooled(k, c1(a, b), c2(a, b));
    }
}

// Personality means and covariances, with each other and with the effects.
void formPersonality(const Problem& problem, const Constants& k, const GroupTables& group,
                     SelfPersonalityGroup& r, SummaryTables& summary) {
  const int V = problem.DyadicVariableCount;
  const int NP = problem.PersonalityVariableCount;
  const int N1 = problem.SubgroupSize1;
  const int N = N1 + problem.SubgroupSize2;
  const float G = problem.GroupCountReal;
  const bool symmetric = problem.DesignType == kSymmetricBlock;
  const auto& p = group.PersonalityScores;

  for (int j = 1; j <= NP; ++j) {
    float q1 = 0.0f, q2 = 0.0f;
    for (int i = 1; i <= N1; ++i) q1 += p(i, j) / k.FN1;
    for (int i = N1 + 1; i <= N; ++i) q2 += p(i, j) / k.FN2;
    r.PersonalityMeans1(j) = q1;
    r.PersonalityMeans2(j) = q2;
    if (symmetric) {
      // The mean over both subgroups is formed for a symmetric block alone. In other designs
      // PersonalityMeans is not set here, and the subgroup means must be read instead.
      r.PersonalityMeans(j) = (q1 * k.FN1 + q2 * k.FN2) / k.FN;
      summary.PooledPersonalityMeans1(j) += r.PersonalityMeans(j) / G;
    } else {
      summary.PooledPersonalityMeans1(j) += q1 / G;
      if (problem.DesignType == kAsymmetricBlock) summary.PooledPersonalityMeans2(j) += q2 / G;
    }
  }

  Matrix20& e1 = r.subgroup1.II;
  Matrix20& e2 = r.subgroup2.II;
  for (int j = 1; j <= NP; ++j)
    for (int l = 1; l <= j; ++l) {
      e1(j, l) = 0.0f;
      e2(j, l) = 0.0f;
      for (int i = 1; i <= N1; ++i)
        e1(j, l) += (p(i, j) - r.PersonalityMeans1(j)) * (p(i, l) - r.PersonalityMeans1(l)) /
                    k.FN1Less1;
      for (int i = N1 + 1; i <= N; ++i)
        e2(j, l) += (p(i, j) - r.PersonalityMeans2(j)) * (p(i, l) - r.PersonalityMeans2(l)) /
                    k.FN2Less1;
      // Only the lower triangle is formed in this loop. Pooling it here, before the mirroring
      // below, gives both halves of e1 the pooled values.
      if (symmetric) e1(j, l) = pooled(k, e1(j, l), e2(j, l));
    }
  for (int j = 1; j <= NP; ++j)
    for (int l = j + 1; l <= NP; ++l) {
      e1(j, l) = e1(l, j);
      e2(j, l) = e2(l, j);
    }

  Matrix20& pa1 = r.subgroup1.IA;
  Matrix20& pb1 = r.subgroup1.IP;
  Matrix20& pa2 = r.subgroup2.IA;
  Matrix20& pb2 = r.subgroup2.IP;
  for (int v = 1; v <= V; ++v)
    for (int j = 1; j <= NP; ++j) {
      pa1(j, v) = pb1(j, v) = pa2(j, v) = pb2(j, v) = 0.0f;
      for (int i = 1; i <= N1; ++i) {
        // The personality mean is not subtracted, so this is a covariance only if the effects sum
        // to zero over the subgroup. With scores 2, 4, 6 and effects -1, 0, 1 the products sum to
        // 4, the same as with the deviations -2, 0, 2. Effects that do not sum to zero would let
        // the mean of the scores into the result.
        pa1(j, v) += group.RowMeans(i, v) * p(i, j) / k.FN1Less1;
        pb1(j, v) += group.ColumnMeans(i, v) * p(i, j) / k.FN1Less1;
      }
      for (int i = N1 + 1; i <= N; ++i) {
        pa2(j, v) += group.RowMeans(i, v) * p(i, j) / k.FN2Less1;
        pb2(j, v) += group.ColumnMeans(i, v) * p(i, j) / k.FN2Less1;
      }
      if (symmetric) {
        pa1(j, v) = pooled(k, pa1(j, v), pa2(j, v));
        pb1(j, v) = pooled(k, pb1(j, v), pb2(j, v));
      }
    }

  for (int j = 1; j <= NP; ++j) {
    for (int l = 1; l <= NP; ++l) {
      summary.subgroup1.II(j, l) += e1(j, l) / G;
      // In a symmetric block e1 already holds both subgroups, so nothing goes to subgroup 2's
      // accumulator. The half block does fill it, like the asymmetric block.
      if (!symmetric) summary.subgroup2.II(j, l) += e2(j, l) / G;
    }
    for (int v = 1; v <= V; ++v) {
      summary.subgroup1.IA(j, v) += pa1(j, v) / G;
      summary.subgroup1.IP(j, v) += pb1(j, v) / G;
      if (symmetric) continue;
      summary.subgroup2.IA(j, v) += pa2(j, v) / G;
      summary.subgroup2.IP(j, v) += pb2(j, v) / G;
    }
  }
}

// Covariances of the self measures with the actor and partner effects.
void formSelfEffects(const Problem& problem, const Constants& k, const GroupTables& group,
                     SelfPersonalityGroup& r, SummaryTables& summary) {
  const int V = problem.DyadicVariableCount;
  const int N1 = problem.SubgroupSize1;
  const int N = N1 + problem.SubgroupSize2;
  const float G = problem.GroupCountReal;
  const auto& s = group.SelfScores;
  Matrix20& sa1 = r.subgroup1.SA;
  Matrix20& sp1 = r.subgroup1.SP;
  Matrix20& sa2 = r.subgroup2.SA;
  Matrix20& sp2 = r.subgroup2.SP;
  for (int a = 1; a <= V; ++a)
    for (int b = 1; b <= V; ++b) {
      sa1(a, b) = sp1(a, b) = sa2(a, b) = sp2(a, b) = 0.0f;
      if (summary.SelfDataPresent(a) == 0) continue;
      for (int i = 1; i <= N1; ++i) {
        // Raw self scores are used here, so this too depends on the row and column effects summing
        // to zero within the subgroup.
        sa1(a, b) += s(i, a) * group.RowMeans(i, b) / k.FN1Less1;
        sp1(a, b) += s(i, a) * group.ColumnMeans(i, b) / k.FN1Less1;
      }
      // The summary gets the unpooled subgroup values even in a symmetric block, in contrast to
      // the personality matrices, which are pooled before they are added.
      summary.subgroup1.SA(a, b) += sa1(a, b) / G;
      summary.subgroup1.SP(a, b) += sp1(a, b) / G;
      for (int i = N1 + 1; i <= N; ++i) {
        sa2(a, b) += s(i, a) * group.RowMeans(i, b) / k.FN2Less1;
        sp2(a, b) += s(i, a) * group.ColumnMeans(i, b) / k.FN2Less1;
      }
      summary.subgroup2.SA(a, b) += sa2(a, b) / G;
      summary.subgroup2.SP(a, b) += sp2(a, b) / G;
      if (problem.DesignType == kSymmetricBlock) {
        sa1(a, b) = pooled(k, sa1(a, b), sa2(a, b));
        sp1(a, b) = pooled(k, sp1(a, b), sp2(a, b));
      }
    }
}

}  // namespace durmel
