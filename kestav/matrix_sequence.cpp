/*
 * Gives out the matrices of a group, or the pooled ones, in one fixed order of kinds, each through
 * DROCO. Both passes pack their tables, degrees of freedom and switches into a PassInput and share
 * matrixKinds, which works out headings and skipped sections from the problem's options. The
 * sequence fills upper triangles in place, so the tables handed in are changed. Construct
 * partitioning comes after the sequence because it reads the construct diagonals that the matrix
 * kinds leave in reports.constructs.
 */
#include "kestav/matrix_sequence.h"

#include <algorithm>

#include "kestav/construct_matrices.h"
#include "kestav/self_regression.h"

namespace kestav {

namespace {

// The matrices, diagonals and t tables one pass gives out.
struct PassInput {
  // Not const: the sequence mirrors II and SS in the caller's own tables.
  KindMatrices& matrices;
  const KindDiagonals& diagonals;
  const KindMatrices& dyadicT;      // t tables of kinds 1-5
  // Null in the group pass; every use must test it or go through the covarianceT lambda in
  // matrixKinds.
  KindMatrices* covarianceT;        // t tables of kinds 6-12; none in the group pass
  int dyadicDF;                     // kinds 1-5
  int covarianceDF;                 // kinds 6-12
  const numeric::Vec<int, kMaxVariables>& SelfDataPresent;
  bool summary;
  bool headings;                    // no headings go with the construct results file
};

// Upper cells (l, k), l < k, take the value of the lower cells (k, l).
void symmetrize(Matrix20& M, int count) {
  // With count 3, cells (2,1), (3,1) and (3,2) are copied to (1,2), (1,3) and (2,3). The diagonal
  // stays, and a count of 0 or 1 changes nothing. Use it only where the lower triangle holds the
  // estimates; a full matrix such as AP would lose its upper half.
  for (int k = 1; k <= count; ++k)
    for (int l = 1; l < k; ++l) M(l, k) = M(k, l);
}

// Kinds 6-12 have no t tables in the group pass.
const Matrix20& noTests() {
  // Static, so the returned reference outlives the call. The group pass pairs this table with 0
  // degrees of freedom, at which PROCO writes no t table.
  static const Matrix20 zero;
  return zero;
}

// The self regression's place in the sequence, between the self-by-self and the
// self-by-actor sections when technical output is asked for. It regresses each
// self measure on its actor and partner effects (pass.matrices SA, SP, SS, AA, PP,
// AP, the diagonals AA, PP, AP, pass.SelfDataPresent) and gives out the residual
// self matrix through DROCO as kind 13.
void selfRegression(MatrixReports& reports, PassInput& pass) {
  const KindMatrices& m = pass.matrices;
  const KindDiagonals& d = pass.diagonals;
  SELFY(reports, m.SA, m.SP, m.SS, reports.problem.DyadicVariableCount,
        reports.problem.DyadicNames.data(), d.AA.data(), d.PP.data(), d.AP.data(), m.AA, m.PP,
        m.AP, pass.SelfDataPresent);
}

// The twelve kinds in order, each under its heading when due.
void matrixKinds(MatrixReports& reports, PassInput& pass) {
  const Problem& problem = reports.problem;
  records::RecordWriter& out = reports.out;
  KindMatrices& m = pass.matrices;
  const KindDiagonals& d = pass.diagonals;
  const int T = problem.TechnicalOption;
  const int V = problem.DyadicVariableCount;
  const int Q = problem.PersonalityVariableCount;
  // Values 8 and 9 suppress the headings that test this flag; the matrices themselves are still
  // handed to DROCO.
  const bool multivariate = T < 8;
  // With technical output off, a single variable's own variance has no heading.
  const bool singleDyadic = T == 0 && V == 1;
  const records::Name* dyadic = problem.DyadicNames.data();
  const records::Name* personality = problem.PersonalityNames.data();
  const auto covarianceT = [&](int kind) -> const Matrix20& {
    return pass.covarianceT ? pass.covarianceT->kind(kind) : noTests();
  };
  const bool h = pass.headings;

  if (h && multivariate && !singleDyadic) out.write("(/,/,/,12X,'ACTOR BY ACTOR ')");
  DROCO(reports, m.AA, d.AA.data(), d.AA.data(), pass.dyadicT.AA, dyadic, dyadic, V, V,
        pass.dyadicDF, 1);

  if (h && multivariate && !singleDyadic) out.write("(/,/,/,12X,'PARTNER BY PARTNER')");
  DROCO(reports, m.PP, d.PP.data(), d.PP.data(), pass.dyadicT.PP, dyadic, dyadic, V, V,
        pass.dyadicDF, 2);

  if (h && multivariate) out.write("(/,/,/,12X,'ACTOR(ROW) BY PARTNER(COLUMN)')");
  // Variances go in as columns first, then rows: partner variances scale the columns of AP and
  // actor variances its rows. Swapping them would scale the correlations by the wrong variables.
  DROCO(reports, m.AP, d.PP.data(), d.AA.data(), pass.dyadicT.AP, dyadic, dyadic, V, V,
        pass.dyadicDF, 3);

  if (h && multivariate && !singleDyadic) out.write("(/,/,/,12X,'RELATIONSHIP-INTRAPERSONAL')");
  DROCO(reports, m.RR, d.RR.data(), d.RR.data(), pass.dyadicT.RR, dyadic, dyadic, V, V,
        pass.dyadicDF, 4);

  // With option 1 the reciprocity component is held at zero, so kind 5 has nothing to show.
  if (problem.ReciprocityOption != 1) {
    if (h && multivariate) out.write("(/,/,/,12X,'RELATIONSHIP-INTERPERSONAL')");
    // RR variances scale both sides because the diagonal of RPrime is itself a covariance between
    // the two directions of a dyad, not a variance.
    if (!pass.summary || problem.ReciprocityOption == 0)
      DROCO(reports, m.RPrime, d.RR.data(), d.RR.data(), pass.dyadicT.RPrime, dyadic, dyadic, V,
            V, pass.dyadicDF, 5);
  }

  if (Q > 0) {
    symmetrize(m.II, Q);
    if (h && multivariate && !(T == 0 && Q == 1))
      out.write("(/,/,/,12X,'PERSONALITY VARIABLES BY PERSONALITY VARIABLES')");
    DROCO(reports, m.II, d.II.data(), d.II.data(), covarianceT(6), personality, personality, Q, Q,
          pass.covarianceDF, 6);

    if (h) out.write("(/,/,/,12X,'PERSONALITY VARIABLES(ROW) BY ACTOR(COL)')");
    // The matrix is Q rows by V columns, with the column count passed first: 2 personality and 3
    // dyadic variables give a 2 x 3 table.
    DROCO(reports, m.IA, d.AA.data(), d.II.data(), covarianceT(7), dyadic, personality, V, Q,
          pass.covarianceDF, 7);

    if (h) out.write("(/,/,/,12X,'PERSONALITY VARIABLES(ROW) BY PARTNER(COL)')");
    DROCO(reports, m.IP, d.PP.data(), d.II.data(), covarianceT(8), dyadic, personality, V, Q,
          pass.covarianceDF, 8);
  }

  // Read through the live problem reference, so self measures switched off during estimation drop
  // kinds 9-12 here as well.
  if (problem.SelfMeasureOption != 0) {
    symmetrize(m.SS, V);
    // The t table needs the same mirroring as its matrix, and exists only in the summary.
    if (pass.covarianceT) symmetrize(pass.covarianceT->SS, V);
    if (h && multivariate && !singleDyadic) out.write("(/,/,12X,'SELF MEASURES BY SELF MEASURES')");
    DROCO(reports, m.SS, d.SS.data(), d.SS.data(), covarianceT(9), dyadic, dyadic, V, V,
          pass.covarianceDF, 9);

    // Option 8 skips the regression although it shares the suppressed headings with 9. SS must
    // already be mirrored here, since the regression takes it whole.
    if (T == 1 || T == 9) selfRegression(reports, pass);

    if (h && multivariate) out.write("(/,/,/,12X,'SELF MEASURE(ROW) BY ACTOR(COLUMN)')");
    DROCO(reports, m.SA, d.AA.data(), d.SS.data(), covarianceT(10), dyadic, dyadic, V, V,
          pass.covarianceDF, 10);

    if (h && multivariate) out.write("(/,/,/,12X,'SELF MEASURE(ROW) BY PARTNER(COLUMN)')");
    DROCO(reports, m.SP, d.PP.data(), d.SS.data(), covarianceT(11), dyadic, dyadic, V, V,
          pass.covarianceDF, 11);

    if (Q > 0) {
      if (h && multivariate) out.write("(/,/,/,12X,'PERSONALITY VARIABLES(ROW) BY SELF(COL)')");
      DROCO(reports, m.SI, d.SS.data(), d.II.data(), covarianceT(12), dyadic, personality, V, Q,
            pass.covarianceDF, 12);
    }
  }
}

}  // namespace

// The group's pass of the sequence.
void groupMatrixReports(MatrixReports& reports, const GroupSetup& setup, GroupTables& group,
                        PooledTables& pooled) {
  const Problem& problem = reports.problem;
  const int option = problem.OutputOption;
  // Options 1 and 3 write the variance table and the matrices, 4 sends only the matrices to the
  // construct results file, and 0 and 2 give out nothing per group.
  if (option == 0 || option == 2) return;
  const bool everyGroup = option == 1 || option == 3;
  const int V = problem.DyadicVariableCount;
  KindMatrices& m = group.matrices;
  const KindDiagonals& d = group.diagonals;

  if (everyGroup) {
    // Blanked for each group, as the marks live in the pooled tables and outlast a single group.
    pooled.FirstMarks = SignificanceMarks();
    pooled.SecondMarks = SignificanceMarks();
    VARCOM(reports.out, d.AA.data(), d.PP.data(), d.RR.data(), d.AP.data(), d.RPrime.data(), V,
           problem.DyadicNames.data(), d.SS.data(), d.SA.data(), d.SP.data(),
           problem.SelfMeasureOption, pooled.FirstMarks, pooled.SecondMarks, setup.fn,
           pooled.PartitionTotal.data());
  }

  // The group's estimates fill only the lower triangle of these four, so they are mirrored before
  // the sequence. AP is left out because both its triangles are estimates of their own.
  symmetrize(m.AA, V);
  symmetrize(m.PP, V);
  symmetrize(m.RR, V);
  symmetrize(m.RPrime, V);

  // A group of 6 with the jackknife has 5 degrees of freedom; without it, 0 keeps the t tables
  // out.
  const int dyadicDF = problem.JackknifeOption != 0 ? setup.n - 1 : 0;
  PassInput pass{m, d, group.JackknifeT, nullptr, dyadicDF, 0, pooled.SelfDataPresent, false,
                 option != 4};
  matrixKinds(reports, pass);

  if (everyGroup && problem.ConstructCount >= 1)
    constructPartitioning(reports, pooled.FirstMarks, pooled.SecondMarks);
}

// The summary's pass of the sequence.
void summaryMatrixReports(MatrixReports& reports, PooledTables& pooled, int dyadicDF,
                          int covarianceDF) {
  // TestSums must already hold t values, so the pooling has to run first. Kinds 1-5 are handed on
  // as the pooling left them, without the mirroring done for a group.
  PassInput pass{pooled.matrices, pooled.diagonals,     pooled.TestSums, &pooled.PooledT,
                 dyadicDF,        covarianceDF,          pooled.SelfDataPresent,
                 true,            true};
  matrixKinds(reports, pass);
  if (reports.problem.ConstructCount >= 1)
    constructPartitioning(reports, pooled.FirstMarks, pooled.SecondMarks);
}

// Stable and unstable shares of each construct, then a partitioning block for each.
void constructPartitioning(MatrixReports& reports, SignificanceMarks& FirstMarks,
                           SignificanceMarks& SecondMarks) {
  const Problem& problem = reports.problem;
  records::RecordWriter& out = reports.out;
  ConstructDiagonals& c = reports.constructs;
  const int CC = problem.ConstructCount;

  out.write("(/,/,3X,'VARIANCE PARTITIONING OF CONSTRUCTS',/,7X,'VARIABLE     STABLE  UNSTABLE')");
  for (int k = 1; k <= CC; ++k) {
    // Kinds 1, 2 and 4 are the actor, partner and relationship variances. Negative estimates count
    // as 0, so 0.3, -0.1 and 0.2 sum to 0.5; with an unstable sum of 0.5 too, each share is 0.5.
    const float s = std::max(c.stable(k, 1), 0.0f) + std::max(c.stable(k, 2), 0.0f) +
                    std::max(c.stable(k, 4), 0.0f);
    const float u = std::max(c.unstable(k, 1), 0.0f) + std::max(c.unstable(k, 2), 0.0f) +
                    std::max(c.unstable(k, 4), 0.0f);
    float total = s + u;
    // Avoids 0/0 when no component is positive; the stable share then becomes 0 and the unstable
    // share 1.
    if (total == 0.0f) total = 100.0f;
    c.StableShare(k) = s / total;
    c.UnstableShare(k) = 1.0f - c.StableShare(k);
    out.write("(5X,A10,3X,2F8.3)", problem.ConstructNames(k), c.StableShare(k), c.UnstableShare(k));
  }

  const records::Name* names = problem.ConstructNames.data();
  out.write("(/,12X,'STABLE CONSTRUCT VARIANCE')");
  FirstMarks = SignificanceMarks();
  SecondMarks = SignificanceMarks();
  // Each address starts a column of the table, one value per construct, so the call relies on Mat
  // keeping a column contiguous. Kind 4 goes before 3 to match the order actor, partner,
  // relationship, actor-partner, reciprocity of the group's call. The shares stand where that call
  // passes the 1.0 totals.
  VARCOM(out, &c.stable(1, 1), &c.stable(1, 2), &c.stable(1, 4), &c.stable(1, 3), &c.stable(1, 5),
         CC, names, &c.stable(1, 9), &c.stable(1, 10), &c.stable(1, 11), problem.SelfMeasureOption,
         FirstMarks, SecondMarks, 0.0f, c.StableShare.data());

  out.write("(/,12X,'UNSTABLE CONSTRUCT VARIANCE')");
  VARCOM(out, &c.unstable(1, 1), &c.unstable(1, 2), &c.unstable(1, 4), &c.unstable(1, 3),
         &c.unstable(1, 5), CC, names, &c.unstable(1, 9), &c.unstable(1, 10), &c.unstable(1, 11),
         problem.SelfMeasureOption, FirstMarks, SecondMarks, 0.0f, c.UnstableShare.data());
}

}  // namespace kestav
