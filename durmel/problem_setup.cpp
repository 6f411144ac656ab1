#include "durmel/problem_setup.h"

#include <cmath>

#include "durmel/settings.h"
#include "engine/report_tables.h"
#include "numeric/inversion.h"

namespace durmel {

// Prepares the problem before its first group.
void INIT(BlockRun& run) {
  const Problem& p = run.problem;
  Constants& k = run.constants;
  SummaryTables& summary = run.summary;
  run.GroupCounter = 1;
  CN(k, p.SubgroupSize1, p.SubgroupSize2, p.DesignType);
  k.SelfValuesInData = p.SelfMeasureOption == 1 ? 1 : 0;
  k.SelfBlockCount = p.SelfMeasureOption == 1 && p.InputPattern <= 3 ? 1 : 0;
  // A block person record: personality values, the self block and the values for
  // the partners of the other subgroup.
  const int np = p.PersonalityVariableCount;
  const int nd = p.DyadicVariableCount;
  k.L1 = np + (k.SelfBlockCount + p.SubgroupSize2) * nd;
  k.L2 = np + (k.SelfBlockCount + p.SubgroupSize1) * nd;
  CPMA(k, k.FN1, k.FN2, run.units);
  if (p.PersonalityVariableCount != 0) {
    summary.PooledPersonalityMeans1.fill(0.0f);
    summary.PooledPersonalityMeans2.fill(0.0f);
    for (SubgroupMatrices* m : {&summary.subgroup1, &summary.subgroup2}) {
      m->II.fill(0.0f);
      m->IA.fill(0.0f);
      m->IP.fill(0.0f);
    }
  }
  for (int v = 1; v <= nd; ++v) {
    summary.PooledSelfMeans1(v) = 0.0f;
    summary.PooledSelfMeans2(v) = 0.0f;
    summary.SelfDyadicSquares(v) = 0.0f;
    summary.PartitionTotal(v) = 1.0f;
    summary.PartitionTotal(v + kDirectionOffset) = 1.0f;
  }
}

// The constants of subgroup sizes N1 and N2.
void CN(Constants& k, int N1, int N2, int DesignType) {
  k.N = N1 + N2;
  k.FN = float(k.N);
  k.N1Plus1 = N1 + 1;
  k.FN1 = float(N1);
  k.FN2 = float(N2);
  k.FN1Less1 = k.FN1 - 1.0f;
  k.H1 = (k.FN1 + k.FN2) / 2.0f;
  k.H2 = k.H1;
  if (DesignType != kSymmetricBlock) {
    k.H1 = k.FN1;
    k.H2 = k.FN2;
  }
  k.FN2Less1 = k.FN2 - 1.0f;
  k.RelationshipDivisor = k.FN1 * k.FN2 - k.FN + 1.0f;
  k.PairCount = k.FN1 * 2.0f * k.FN2;
  if (DesignType == kHalfBlock) k.PairCount = k.PairCount / 2.0f;
  k.PooledDf = k.FN1Less1 + k.FN2Less1;
}

// The identity with 1/FN2 and 1/FN1 in the eight cells that tie each mean
// product to the relationship component it contains.
numeric::Mat<float, 12, 12> blockCoefficientMatrix(float FN1, float FN2) {
  numeric::Mat<float, 12, 12> M;
  for (int i = 1; i <= 12; ++i) M(i, i) = 1.0f;
  const float r1 = 1.0f / FN1;
  const float r2 = 1.0f / FN2;
  M(1, 3) = r2;
  M(2, 3) = r1;
  M(4, 6) = r1;
  M(5, 6) = r2;
  M(7, 11) = r2;
  M(10, 11) = r1;
  M(8, 12) = r2;
  M(9, 12) = r1;
  return M;
}

// Inverts the block coefficient matrix into constants.Cinv.
void CPMA(Constants& k, float FN1, float FN2, Units& units) {
  static_assert(kSettings.matrixOrder == 12);
  const numeric::Mat<float, 12, 12> M = blockCoefficientMatrix(FN1, FN2);
  float UL[12 * 12];
  int IPS[12];
  float SING = 0.0f;
  numeric::INVRT1(kSettings.matrixOrder, M.data(), k.Cinv.data(), UL, IPS, SING);
  if (SING != 0.0f) {
    units.out.write("('   SERIOUS PROBLEMS IN MATRIX INVERSION,',/,'   PROCESSING ENDED')");
    engine::FINI(units.out);
  }
}

// The t value of a mean over groups.
float GDP(float M, float& V, float A, float B) {
  V = (V - M * M * B) / (A * B);
  if (V >= 0.0000001f) return M / std::sqrt(V);
  return 0.0f;
}

}  // namespace durmel
