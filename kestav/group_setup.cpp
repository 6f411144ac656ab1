#include "kestav/group_setup.h"

#include <cstdint>
#include <utility>

#include "engine/format_records.h"
#include "engine/report_tables.h"
#include "kestav/problem_record.h"
#include "numeric/inversion.h"

namespace kestav {

// Clears the problem accumulators; once, before the first group.
void INIT(const Problem& problem, PooledTables& pooled) {
  pooled = PooledTables{};
  pooled.totalDropped = 0;
  for (int v = 1; v <= kMaxVariables; ++v) pooled.PartitionTotal(v) = 1.0f;
  // The data file's layout is fixed by the problem record: Dyad self records stay
  // in the file even when the first group turns self measures off.
  pooled.dataHoldsSelfRecords = problem.SelfMeasureOption != 0;
}

// Reads 1 + min(K, 3) format records into FMT and echoes them.
void FFF(Units& units, records::Text<320>& FMT, int K, bool personality) {
  if (engine::readFormatText(units.setFile, units.out, FMT, K)) return;
  if (personality)
    units.out.write("(/,6X,'PREMATURE END OF DATA,',' EXPECTING PERSONALITY FORMAT RECORD')");
  else
    units.out.write("(/,6X,'PREMATURE END OF DATA,',' EXPECTING FORMAT RECORD')");
  engine::FINI(units.out);
}

// The round-robin coefficient matrix: rows the mean products m1..m6, columns the
// components c1..c6.
Inverse6 coefficientMatrix(float FN, int RECIP) {
  const float a = FN - 1.0f;
  const float b = a * FN - 1.0f;
  const float a2 = a * a;
  const float r1 = 1.0f / a;   // 1/a
  const float r2 = 1.0f / a2;  // 1/a^2
  const float s1 = a / b;      // a/b
  const float s2 = a2 / b;     // a^2/b
  const float s0 = 1.0f / b;   // 1/b
  const float table[6][6] = {
      {1.0f, -r1, -r1, r2, r1, -r2},     {-r1, 1.0f, r2, -r1, -r2, r1},
      {-r1, r2, 1.0f, -r1, -r2, r1},     {r2, -r1, -r1, 1.0f, r1, -r2},
      {s2, -s1, -s1, s2, 1.0f, -s0},     {-s1, s2, s2, -s1, -s0, 1.0f},
  };
  Inverse6 K;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) K(i, j) = table[i - 1][j - 1];
  if (RECIP == 1)
    for (int i = 1; i <= 5; ++i) K(i, 6) = 0.0f;
  return K;
}

// The inverse for FN without the fatal stop; false when the inversion fails.
bool invertCoefficientMatrix(float FN, int RECIP, Inverse6& CINV) {
  const Inverse6 K = coefficientMatrix(FN, RECIP);
  float UL[36];
  int IPS[6];
  float SING = 0.0f;
  numeric::INVRT1(6, K.data(), CINV.data(), UL, IPS, SING);
  return SING == 0.0f;
}

// Stores the inverse of the coefficient matrix for FN in CINV.
void CPMA(float FN, Inverse6& CINV, int RECIP, Units& units) {
  if (!invertCoefficientMatrix(FN, RECIP, CINV)) {
    units.out.write("('   SERIOUS PROBLEMS IN MATRIX INVERSION,',/,'   PROCESSING ENDED')");
    engine::FINI(units.out);
  }
}

namespace {

// Reads the drop subjects record into the problem's keep flags.
void readDropRecord(Problem& problem, Units& units) {
  std::int32_t flags[79] = {};
  records::ItemList items;
  items.add(std::span<std::int32_t>(flags, 79));
  if (!units.setFile.read("(79I1)", std::as_const(items))) {
    units.out.write(
        "(/,6X,'PREMATURE END OF DATA IN GROUP,',' EXPECTING DROP SUBJECTS RECORD')");
    engine::FINI(units.out);
  }
  for (int i = 1; i <= kMaxPersons; ++i) problem.Keep(i) = flags[i - 1];
}

// Lists the persons among the first `size` whose keep flag is not 1; returns
// their count.
int listDropped(const Problem& problem, Units& units, int size) {
  if (problem.OutputOption != 4)
    units.out.write("(/,/,12X,'FOLLOWING SUBJECTS DROPPED FROM ANALYSIS',/)");
  int count = 0;
  for (int i = 1; i <= size; ++i) {
    if (problem.Keep(i) != 1) {
      ++count;
      units.out.write("(15X,I4)", i);
    }
  }
  if (count == 0) units.out.write("(15X,'NONE')");
  return count;
}

}  // namespace

// The constants and inverses that depend on setup.n.
void groupConstants(const Problem& problem, Units& units, GroupSetup& setup,
                    PooledTables& pooled) {
  const float fn = float(setup.n);
  setup.fn = fn;
  setup.nMinus1 = fn - 1.0f;
  setup.pairCount = fn * setup.nMinus1;
  setup.pairCountMinus1 = setup.pairCount - 1.0f;
  setup.nMinus2 = fn - 2.0f;
  setup.reducedPairCount = setup.nMinus1 * setup.nMinus2;
  CPMA(fn, setup.Cinv, problem.ReciprocityOption, units);
  setup.poolingDivisor = (problem.TotalPersons - problem.GroupCountReal) / setup.nMinus1;
  setup.personWeight = problem.TotalPersons / fn;
  setup.JackknifeDF = 0;
  pooled.PooledTestDF = 0;
  if (problem.JackknifeOption > 0) {
    setup.JackknifeDF = setup.n - 1;
    CPMA(setup.nMinus1, setup.JackknifeCinv, problem.ReciprocityOption, units);
  }
}

namespace {

// Clears what the group adds into: means and, with self measures, SS, SA, SP.
void clearGroupAccumulators(const Problem& problem, const GroupSetup& setup,
                            GroupTables& group) {
  for (int v = 1; v <= problem.DyadicVariableCount; ++v) {
    group.GrandMeans(v) = 0.0f;
    for (int i = 1; i <= setup.n; ++i) {
      group.RowMeans(i, v) = 0.0f;
      group.ColumnMeans(i, v) = 0.0f;
    }
  }
  if (problem.SelfMeasureOption != 0) {
    group.SelfMeans.fill(0.0f);
    group.matrices.SS.fill(0.0f);
    group.matrices.SA.fill(0.0f);
    group.matrices.SP.fill(0.0f);
  }
}

}  // namespace

// Sets up the next group.
void PAPA(Problem& problem, Units& units, GroupSetup& setup, GroupTables& group,
          PooledTables& pooled) {
  const int g = ++problem.GroupCounter;
  units.out.write("(/,21X,'GROUP BEING PROCESSED:',I4)", g);
  if (problem.OutputOption == 1 || problem.OutputOption == 3)
    units.out.write("(/,/,6X,A80)", problem.Title);

  const int frt = problem.FormatRecordType;
  if (g == 1 || (frt != 0 && frt != 2)) {
    units.out.write("(/,12X,'INPUT FORMAT')");
    FFF(units, setup.FormatText, problem.AdditionalFormatRecordCount, false);
    if ((g == 1 && frt == 2) || frt == 3) {
      units.out.write("(/,12X,'PERSONALITY VARIABLE FORMAT')");
      FFF(units, setup.PersonalityFormatText, problem.AdditionalFormatRecordCount, true);
    }
  }

  int dropped = 0;
  bool recompute = true;
  if (problem.DropSignal == 0) {
    if (problem.EqualSizes == 1) {
      if (g >= 2) {
        recompute = false;
      } else {
        setup.n = problem.GroupSize;
      }
    } else if (problem.GroupSizes(g) == setup.n) {
      recompute = false;
    } else {
      setup.n = problem.GroupSizes(g);
    }
  } else {
    int size;
    if (problem.EqualSizes != 1)
      size = problem.GroupSizes(g);
    else
      size = g >= 2 ? setup.fullGroupSize : problem.GroupSize;
    if (!(problem.DropSignal == 2 && g >= 2)) readDropRecord(problem, units);
    dropped = listDropped(problem, units, size);
    setup.n = size - dropped;
    int err = 0;
    JKK(units.out, setup.n, problem.ReciprocityOption, problem.JackknifeOption, err);
    if (err != 0) engine::FINI(units.out);
    problem.GroupSizes(g) = setup.n;
  }
  problem.GroupSize = setup.n;
  if (recompute) groupConstants(problem, units, setup, pooled);

  if (problem.OutputOption == 1 || problem.OutputOption == 3)
    units.out.write("(/,/,12X,'NUMBER OF SUBJECTS ',I2)", setup.n);

  setup.droppedCount = problem.DropSignal > 0 ? dropped : 0;
  setup.fullGroupSize = setup.n + setup.droppedCount;
  pooled.totalDropped += setup.droppedCount;

  clearGroupAccumulators(problem, setup, group);
}

}  // namespace kestav
