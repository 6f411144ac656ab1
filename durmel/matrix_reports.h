// The block matrix reports: one matrix of one kind given out as covariance matrix,
// correlation matrix and t-test table, or as construct results records; and what
// the construct matrices keep from call to call.
#pragma once

#include "durmel/group_tables.h"
#include "durmel/problem.h"
#include "durmel/units.h"
#include "numeric/table.h"
#include "records/records.h"

namespace durmel {

// Construct-level values that the construct matrices of one kind leave for later
// kinds and for the construct partitioning. Every vector holds construct k at k
// (direction 1, subgroup 1) and k + 20 (direction 2, subgroup 2); zero at the start
// of the run.
struct ConstructDiagonals {
  // (kind): the diagonal of the stable and the unstable construct matrix of kinds 1
  // actor, 2 partner, 3 actor-partner, 4 relationship, 5 relationship covariance
  // (at k only, from either direction), 6 self, 8 self-actor, 9 self-partner.
  numeric::Vec<Vector40, 9> stable;
  numeric::Vec<Vector40, 9> unstable;
  Vector40 currentStable;         // the diagonals of the kind passing now
  Vector40 currentUnstable;
  Vector40 personalityVariances;  // the diagonal of the last II matrix of each subgroup
  Vector40 StableShare;           // set by the construct partitioning
  Vector40 UnstableShare;
};

// Where the matrix reports write and what they carry over the whole run.
struct MatrixReports {
  MatrixReports(const Problem& p, Units& u) : problem(p), units(u), out(u.out) {}

  const Problem& problem;
  Units& units;  // the report, the construct results file and its counters
  records::RecordWriter& out;
  ConstructDiagonals constructs;
};

// Gives out the Rn x C matrix M of block matrix kind KIND: to the report (covariance
// matrix with technical output, correlation matrix, t table T when DF is not 0), or
// with OutputOption 4 to the construct results file. The direction switch says
// which half of the variance vectors the rows and the columns read: 0 both the
// first, 1 the rows the second, 2 the columns the second, 3 both the second.
// UNSTABLE 1 marks an unstable construct matrix.
void PROCO(MatrixReports& reports, const Matrix20& M, const Vector40& columnVariances,
           const Vector40& rowVariances, const Matrix20& T, const records::Name* columnNames,
           const records::Name* rowNames, int C, int Rn, int DF, int kind, int directionSwitch,
           int unstable);

}  // namespace durmel
