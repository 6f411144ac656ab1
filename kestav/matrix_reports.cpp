#include "kestav/matrix_reports.h"

#include "engine/report_tables.h"
#include "numeric/significance.h"

namespace kestav {

// One matrix to the report, or to the construct results file.
void PROCO(MatrixReports& reports, const numeric::Matrix20& M, const float* columnVariances,
           const float* rowVariances, const numeric::Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind, int unstable) {
  const Problem& problem = reports.problem;
  if (problem.OutputOption == 4) {
    writeMatrixRecords(reports.units.constructResults, reports.units.constructResultCounters, M, C,
                       Rn, kind, unstable);
    return;
  }
  records::RecordWriter& out = reports.out;

  if (problem.TechnicalOption != 0 && problem.TechnicalOption != 8) {
    out.write("(/,8X,'COVARIANCE MATRIX')");
    engine::TEDIO(out, M, columnNames, rowNames, C, Rn);
  }

  // A single variance correlates with itself only; a single personality or self
  // variance has no test either.
  const bool single = C * Rn == 1;
  if (single && (kind == 6 || kind == 9)) return;
  if (!(single && (kind == 1 || kind == 2 || kind == 4))) {
    numeric::Matrix20 R;
    numeric::CORR(M, rowVariances, columnVariances, R, Rn, C);
    out.write("(/,8X,'CORRELATION MATRIX')");
    engine::TEDIO(out, R, columnNames, rowNames, C, Rn);
  }

  if (DF != 0) {
    out.write("(/,/,10X,'T-TEST SUMMARY RESULTS, DF =',I4)", DF);
    engine::TEDIO(out, T, columnNames, rowNames, C, Rn);
  }
}

}  // namespace kestav
