// The matrix report sequence: after each group and once for the pooled results,
// the variance partitioning, the twelve matrix kinds under their headings, and the
// variance partitioning of the constructs.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/matrix_reports.h"
#include "kestav/variance_report.h"

namespace kestav {

// The group's sequence, after its estimation: nothing with the summary-only
// outputs; with OutputOption 4 only the matrices, to the construct results file.
void groupMatrixReports(MatrixReports& reports, const GroupSetup& setup, GroupTables& group,
                        PooledTables& pooled);

// The summary's sequence, after the pooled variance partitioning: the pooled
// matrices with their t tables (TestSums for kinds 1-5 with dyadicDF, PooledT for
// kinds 6-12 with covarianceDF), then the construct partitioning.
void summaryMatrixReports(MatrixReports& reports, PooledTables& pooled, int dyadicDF,
                          int covarianceDF);

// The variance partitioning of the constructs from the construct diagonals the
// pass has left: the stable and unstable shares, then a partitioning block for each.
// The marks are set to blanks for the two blocks.
void constructPartitioning(MatrixReports& reports, SignificanceMarks& FirstMarks,
                           SignificanceMarks& SecondMarks);

}  // namespace kestav
