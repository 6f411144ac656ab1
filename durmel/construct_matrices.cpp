#include "durmel/construct_matrices.h"

#include "durmel/construct_partitioning.h"
#include "engine/construct_matrices.h"

namespace durmel {

namespace {

bool personalityRows(int kind) { return kind >= 10; }

// Kinds whose construct diagonals are kept: all dyadic kinds but S'.
bool keepsDiagonal(int kind) { return kind >= 1 && kind <= 9 && kind != 7; }

// A single construct's AA, PP and RR are its variances alone: no construct table.
bool singleConstructVariance(int NC, int kind) {
  return NC == 1 && (kind == 1 || kind == 2 || kind == 4);
}

// The kinds whose kept diagonals give the columns and rows of the construct
// correlations; 0 stands for the kind's own current diagonal, -1 for the
// personality variances.
void varianceKinds(int kind, int& columnKind, int& rowKind) {
  switch (kind) {
    case 3: columnKind = 2; rowKind = 1; break;
    case 5: columnKind = 4; rowKind = 4; break;
    case 8: columnKind = 1; rowKind = 6; break;
    case 9: columnKind = 2; rowKind = 6; break;
    case 11: columnKind = 1; rowKind = -1; break;
    case 12: columnKind = 2; rowKind = -1; break;
    default: columnKind = 0; rowKind = 0; break;
  }
}

}  // namespace

// Stable and unstable construct matrices of a variable matrix.
void REPEL(const Problem& problem, const Matrix20& M, Matrix20& stable, Matrix20& unstable, int C,
           int Rn, int kind) {
  engine::REPEL(engine::constructSetup(problem), M, stable, unstable, C, Rn,
                personalityRows(kind));
}

// Symmetric blocks read the first halves only. Otherwise the rows and columns of
// direction 2 read the second halves, but the partner columns of AP, SP and IP
// belong to the other direction, as do the columns of R' in direction 1.
int directionSwitch(int DesignType, int direction, int kind) {
  if (DesignType == kSymmetricBlock) return 0;
  const bool otherDirectionColumns = kind == 3 || kind == 9 || kind == 12;
  if (direction == 1) return otherDirectionColumns ? 1 : 3;
  return otherDirectionColumns || kind == 5 ? 2 : 0;
}

namespace {

// The construct matrices of M, with the kind's and the current diagonals kept.
void buildConstructMatrices(MatrixReports& reports, const Matrix20& M, int C, int Rn, int kind,
                            int direction, Matrix20& stable, Matrix20& unstable) {
  ConstructDiagonals& kept = reports.constructs;
  REPEL(reports.problem, M, stable, unstable, C, Rn, kind);
  const int o = direction == 1 ? kDirectionOffset : 0;
  for (int k = 1; k <= reports.problem.ConstructCount; ++k) {
    if (keepsDiagonal(kind)) {
      const int w = kind == 5 ? k : k + o;
      kept.stable(kind)(w) = stable(k, k);
      kept.unstable(kind)(w) = unstable(k, k);
    }
    kept.currentStable(k + o) = stable(k, k);
    kept.currentUnstable(k + o) = unstable(k, k);
  }
}

}  // namespace

// The construct diagonals of a matrix, kept without any output.
void keepConstructDiagonals(MatrixReports& reports, const Matrix20& M, int C, int Rn, int kind,
                            int direction) {
  if (reports.problem.ConstructCount == 0) return;
  Matrix20 stable, unstable;
  buildConstructMatrices(reports, M, C, Rn, kind, direction, stable, unstable);
}

// A variable matrix and its construct matrices, given out; the construct diagonals kept.
void DROCO(MatrixReports& reports, const Matrix20& M, const Vector40& columnVariances,
           const Vector40& rowVariances, const Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind, int direction) {
  if (kind == 14) {
    constructPartitioning(reports);
    return;
  }
  const Problem& problem = reports.problem;
  ConstructDiagonals& kept = reports.constructs;
  const int NC = problem.ConstructCount;
  const bool toFile = problem.OutputOption == 4;
  const int sw = directionSwitch(problem.DesignType, direction, kind);

  // The matrix of the variables themselves.
  if (!toFile) PROCO(reports, M, columnVariances, rowVariances, T, columnNames, rowNames, C, Rn, DF,
                     kind, sw, 0);

  if (kind == 10) {
    const int o = direction == 1 ? kDirectionOffset : 0;
    for (int p = 1; p <= C; ++p) kept.personalityVariances(p + o) = M(p, p);
  }
  if (NC == 0) return;
  if (kind == 10) {
    // Personality variables form no constructs; the file gets their own matrix.
    if (toFile) PROCO(reports, M, columnVariances, rowVariances, T, columnNames, rowNames, C, Rn,
                      DF, kind, sw, 0);
    return;
  }

  Matrix20 stable, unstable;
  buildConstructMatrices(reports, M, C, Rn, kind, direction, stable, unstable);

  if (!toFile) {
    if (problem.TechnicalOption > 7 || singleConstructVariance(NC, kind)) return;
    reports.out.write("(/,8X,'RESULTS AVERAGED ACROSS REPLICATIONS',/,/,10X,'STABLE EFFECTS')");
  }

  int columnKind, rowKind;
  varianceKinds(kind, columnKind, rowKind);
  const Vector40& stableColumns = columnKind == 0 ? kept.currentStable : kept.stable(columnKind);
  const Vector40& stableRows = rowKind == 0    ? kept.currentStable
                               : rowKind == -1 ? kept.personalityVariances
                                               : kept.stable(rowKind);
  const records::Name* constructNames = problem.ConstructNames.data();
  const bool rowsArePersonality = personalityRows(kind);
  PROCO(reports, stable, stableColumns, stableRows, T, constructNames,
        rowsArePersonality ? rowNames : constructNames, NC, rowsArePersonality ? Rn : NC, 0, kind,
        sw, 0);

  if (rowsArePersonality || problem.CorrelatedErrorsPresent == 0 ||
      singleConstructVariance(NC, kind))
    return;
  if (!toFile) reports.out.write("(/,8X,'UNSTABLE EFFECTS')");
  const Vector40& unstableColumns =
      columnKind == 0 ? kept.currentUnstable : kept.unstable(columnKind);
  const Vector40& unstableRows = rowKind == 0 ? kept.currentUnstable : kept.unstable(rowKind);
  PROCO(reports, unstable, unstableColumns, unstableRows, T, constructNames, constructNames, NC, NC,
        0, kind, sw, 1);
}

}  // namespace durmel
