// The matrix reports: one matrix of one kind given out as covariance matrix,
// correlation matrix and t-test table, or as construct results records.
#pragma once

#include "kestav/construct_results.h"
#include "kestav/problem.h"
#include "kestav/units.h"
#include "numeric/table.h"
#include "records/records.h"
#include "records/text.h"

namespace kestav {

// Construct-level values that the construct matrices of one kind leave for the
// later kinds of the same pass and for the construct variance partitioning.
struct ConstructDiagonals {
  // (c, kind): the diagonal of construct c in the stable and the unstable construct
  // matrix of dyadic kinds 1-5, 9-11 and 13.
  numeric::Mat<float, kMaxConstructs, 13> stable;
  numeric::Mat<float, kMaxConstructs, 13> unstable;
  numeric::Vector20 personalityVariances;  // diagonal of the last personality matrix
  numeric::Vector20 StableShare;           // per construct, from the partitioning
  numeric::Vector20 UnstableShare;
};

// Where the matrix reports write, and what they carry from call to call over the
// whole run. The group loop holds one for the run.
struct MatrixReports {
  MatrixReports(const Problem& p, Units& u) : problem(p), units(u), out(u.out) {}

  const Problem& problem;
  Units& units;  // the report, the construct results file and its counters
  records::RecordWriter& out;
  ConstructDiagonals constructs;
};

// Gives out the Rn x C matrix M of matrix kind KIND: to the report (covariance
// matrix with technical output, correlation matrix, t table T when DF is not 0), or
// with OutputOption 4 to the construct results file, flagged when UNSTABLE is 1.
void PROCO(MatrixReports& reports, const numeric::Matrix20& M, const float* columnVariances,
           const float* rowVariances, const numeric::Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind, int unstable);

}  // namespace kestav
