/*
 * Gives out one matrix either as construct results records or as report tables. In the report the
 * covariances come first if asked for, then the correlations worked out from the matrix and the
 * two variance vectors, then the t values.
 */
#include "durmel/matrix_reports.h"

#include "durmel/construct_results.h"
#include "engine/report_tables.h"
#include "numeric/significance.h"

namespace durmel {

namespace {

// Kinds whose single element is a variance: it correlates with itself only.
bool varianceKind(int kind) {
  return kind == 1 || kind == 2 || kind == 4 || kind == 6 || kind == 7 || kind == 10;
}

}  // namespace

// One matrix to the report, or to the construct results file.
void PROCO(MatrixReports& reports, const Matrix20& M, const Vector40& columnVariances,
           const Vector40& rowVariances, const Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind, int directionSwitch,
           int unstable) {
  const Problem& problem = reports.problem;
  if (problem.OutputOption == 4) {
    writeMatrixRecords(reports.units, M, C, Rn, kind, directionSwitch, unstable);
    return;
  }
  records::RecordWriter& out = reports.out;

  // An 8 alone only marks univariate output, so 0 and 8 print no covariances while 1 and 9 do.
  if (problem.TechnicalOption != 0 && problem.TechnicalOption != 8) {
    out.write("(/,8X,'COVARIANCE MATRIX')");
    engine::TEDIO(out, M, columnNames, rowNames, C, Rn);
  }
  // Returning here also leaves out the t table of a 1 x 1 variance matrix, even when DF is not 0.
  if (C * Rn <= 1 && varianceKind(kind)) return;

  const bool secondColumns = directionSwitch == 2 || directionSwitch == 3;
  const bool secondRows = directionSwitch == 1 || directionSwitch == 3;
  // With switch 1 the rows read from kDirectionOffset onward and the columns from the start of
  // their vector.
  const float* columns = columnVariances.data() + (secondColumns ? kDirectionOffset : 0);
  const float* rows = rowVariances.data() + (secondRows ? kDirectionOffset : 0);
  Matrix20 R;
  numeric::CORR(M, rows, columns, R, Rn, C);
  out.write("(/,8X,'CORRELATION MATRIX')");
  engine::TEDIO(out, R, columnNames, rowNames, C, Rn);

  if (DF != 0) {
    out.write("(/,/,10X,'t-TEST SUMMARY RESULTS, DF =',I4)", DF);
    engine::TEDIO(out, T, columnNames, rowNames, C, Rn);
  }
}

}  // namespace durmel
