#include "kestav/construct_matrices.h"

#include "engine/construct_matrices.h"

namespace kestav {

namespace {

bool personalityRows(int kind) { return kind == 7 || kind == 8 || kind == 12; }

// Kinds whose construct diagonals are kept for later kinds and the partitioning;
// kind 13 keeps its own for its correlations only.
bool keepsDiagonal(int kind) { return (kind >= 1 && kind <= 5) || (kind >= 9 && kind <= 11) || kind == 13; }

}  // namespace

// Stable and unstable construct matrices of a variable matrix.
void REPEL(const Problem& problem, const numeric::Matrix20& M, numeric::Matrix20& stable,
           numeric::Matrix20& unstable, int C, int Rn, int kind) {
  engine::REPEL(engine::constructSetup(problem), M, stable, unstable, C, Rn, personalityRows(kind));
}

// A variable matrix and its construct matrices, given out; the construct diagonals kept.
void DROCO(MatrixReports& reports, const numeric::Matrix20& M, const float* columnVariances,
           const float* rowVariances, const numeric::Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind) {
  const Problem& problem = reports.problem;
  ConstructDiagonals& kept = reports.constructs;
  const int CC = problem.ConstructCount;
  const bool toFile = problem.OutputOption == 4;
  const bool multivariate = problem.TechnicalOption < 8;

  // The matrix of the variables themselves.
  if (!toFile && (multivariate || kind == 7 || kind == 8))
    PROCO(reports, M, columnVariances, rowVariances, T, columnNames, rowNames, C, Rn, DF, kind, 0);

  if (kind == 6)
    for (int p = 1; p <= C; ++p) kept.personalityVariances(p) = M(p, p);

  if (CC == 0) return;
  if (kind == 6) {
    // Personality variables form no constructs; the file gets their own matrix.
    if (toFile) PROCO(reports, M, columnVariances, rowVariances, T, columnNames, rowNames, C, Rn, 0, kind, 0);
    return;
  }

  numeric::Matrix20 stable, unstable;
  REPEL(problem, M, stable, unstable, C, Rn, kind);
  if (keepsDiagonal(kind))
    for (int c = 1; c <= CC; ++c) {
      kept.stable(c, kind) = stable(c, c);
      kept.unstable(c, kind) = unstable(c, c);
    }

  if (!multivariate && kind != 7 && kind != 8) return;

  // The variances that the construct correlations divide by: a kind's own
  // diagonal, or the diagonals of the kinds its rows and columns belong to.
  int columnKind = kind, rowKind = kind;
  switch (kind) {
    case 3: columnKind = 2; rowKind = 1; break;
    case 5: columnKind = 4; rowKind = 4; break;
    case 10: columnKind = 1; rowKind = 9; break;
    case 11: columnKind = 2; rowKind = 9; break;
    case 7: columnKind = 1; rowKind = 0; break;
    case 8: columnKind = 2; rowKind = 0; break;
    case 12: columnKind = 9; rowKind = 0; break;
    default: break;
  }
  const float* stableColumns = &kept.stable(1, columnKind);
  const float* stableRows = rowKind == 0 ? kept.personalityVariances.data() : &kept.stable(1, rowKind);

  const records::Name* constructNames = problem.ConstructNames.data();
  const bool rowsArePersonality = personalityRows(kind);
  const records::Name* stableRowNames = rowsArePersonality ? rowNames : constructNames;
  const int stableRowCount = rowsArePersonality ? Rn : CC;

  const bool heading = kind == 7 || kind == 8 || CC > 1 || kind == 3 || kind >= 5;
  if (!toFile && heading)
    reports.out.write("(/,8X,'RESULTS POOLED ACROSS REPLICATIONS',/,/,10X,'STABLE EFFECTS')");
  PROCO(reports, stable, stableColumns, stableRows, T, constructNames, stableRowNames, CC,
        stableRowCount, 0, kind, 0);

  if (rowsArePersonality || problem.CorrelatedErrorsPresent == 0) return;
  if (!toFile) reports.out.write("(/,8X,'UNSTABLE EFFECTS')");
  PROCO(reports, unstable, &kept.unstable(1, columnKind), &kept.unstable(1, rowKind), T,
        constructNames, constructNames, CC, CC, 0, kind, 1);
}

}  // namespace kestav
