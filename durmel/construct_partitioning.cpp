/*
 * Turns the construct diagonals held in the reports' shared ConstructDiagonals into printed tables
 * of shares, variance components and correlations. That store is indexed by matrix kind, and
 * direction 2 sits kDirectionOffset positions after direction 1. The diagonals must be in place
 * before the partitioning runs: DROCO leaves them there as it gives out each kind, and for the
 * summary they can be formed silently from the pooled matrices. The shares are computed first
 * within each pass, because the component tables that follow take them as input.
 */
#include "durmel/construct_partitioning.h"

#include <algorithm>

#include "durmel/construct_matrices.h"
#include "durmel/variance_report.h"

namespace durmel {

namespace {

// The subgroup-name line of a pass: the pass's own subgroup first.
void subgroupLine(MatrixReports& reports, int pass) {
  const Problem& p = reports.problem;
  if (p.DesignType == kSymmetricBlock) return;
  reports.out.write("(12X,A8,' WITH ',A8)", pass == 0 ? p.SubgroupName1 : p.SubgroupName2,
                    pass == 0 ? p.SubgroupName2 : p.SubgroupName1);
}

// The stable or the unstable construct diagonals as the correlations take them;
// the marks stay blank.
SummaryVectors constructVectors(const numeric::Vec<Vector40, 9>& kept) {
  // The indices are matrix kinds (1 AA, 2 PP, 3 AP, 4 RR, 5 R', 6 SS, 8 SA, 9 SP). Kind 7, S', is
  // passed over because its diagonal is never kept.
  SummaryVectors v;
  v.actor = kept(1);
  v.partner = kept(2);
  v.actorPartner = kept(3);
  v.relationship = kept(4);
  v.relationshipCovariance = kept(5);
  v.self = kept(6);
  v.selfActor = kept(8);
  v.selfPartner = kept(9);
  return v;
}

// The shares of one direction's constructs, with their table.
void shares(MatrixReports& reports, int offset) {
  const Problem& p = reports.problem;
  ConstructDiagonals& kept = reports.constructs;
  for (int k = 1; k <= p.ConstructCount; ++k) {
    const int w = k + offset;
    // Negative variance estimates count as zero, so both shares stay between 0 and 1. For example,
    // stable parts 0.3, 0.1, 0.2 and unstable parts -0.05, 0.1, 0.3 give T = 1.0 and shares 0.600
    // and 0.400.
    const float a = std::max(kept.stable(1)(w), 0.0f);
    const float b = std::max(kept.stable(2)(w), 0.0f);
    const float c = std::max(kept.stable(4)(w), 0.0f);
    const float d = std::max(kept.unstable(1)(w), 0.0f);
    const float e = std::max(kept.unstable(2)(w), 0.0f);
    const float f = std::max(kept.unstable(4)(w), 0.0f);
    float T = a + b + c + d + e + f;
    // Avoids 0/0 when no component is positive; the stable share is then 0 and the unstable share
    // 1.
    if (T == 0.0f) T = 100.0f;
    kept.StableShare(w) = (a + b + c) / T;
    kept.UnstableShare(w) = 1.0f - kept.StableShare(w);
    reports.out.write("(5X,A10,3X,2F8.3)", p.ConstructNames(k), kept.StableShare(w),
                      kept.UnstableShare(w));
  }
}

}  // namespace

// The construct partitioning of each direction, then the construct correlations.
void constructPartitioning(MatrixReports& reports) {
  const Problem& p = reports.problem;
  if (p.OutputOption == 4) return;
  ConstructDiagonals& kept = reports.constructs;
  records::RecordWriter& out = reports.out;
  const int NC = p.ConstructCount;
  const records::Name* names = p.ConstructNames.data();
  const Marks40 blank;

  const int passes = p.DesignType == kAsymmetricBlock ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    out.write("(/,/,3X,'VARIANCE PARTITIONING OF CONSTRUCTS',/,7X,'VARIABLE     STABLE  UNSTABLE')");
    subgroupLine(reports, pass);
    shares(reports, pass * kDirectionOffset);
    out.write("(/,12X,'STABLE CONSTRUCT VARIANCE')");
    subgroupLine(reports, pass);
    VARCOM(out, kept.stable(1), kept.stable(2), kept.stable(4), NC, names, blank, blank, 0.0f,
           0.0f, kept.StableShare, pass);
    out.write("(/,12X,'UNSTABLE CONSTRUCT VARIANCE')");
    subgroupLine(reports, pass);
    VARCOM(out, kept.unstable(1), kept.unstable(2), kept.unstable(4), NC, names, blank, blank,
           0.0f, 0.0f, kept.UnstableShare, pass);
  }
  // The correlations also need kinds 3 and 5, which the summary does not keep for a half block.
  if (p.DesignType == kHalfBlock) return;

  out.write("(/,12X,'STABLE CONSTRUCT VARIANCE')");
  ACTPA(out, constructVectors(kept.stable), NC, names, p.SubgroupName1, p.SubgroupName2,
        p.SelfMeasureOption, p.DesignType);
  out.write("(/,12X,'UNSTABLE CONSTRUCT VARIANCE')");
  ACTPA(out, constructVectors(kept.unstable), NC, names, p.SubgroupName1, p.SubgroupName2,
        p.SelfMeasureOption, p.DesignType);
}

// The construct diagonals of the pooled matrices, in the kind order of the summary.
void keepSummaryConstructDiagonals(BlockRun& run) {
  const Problem& p = run.problem;
  if (p.ConstructCount == 0) return;
  MatrixReports& reports = run.reports;
  const SummaryTables& s = run.summary;
  const int NV = p.DyadicVariableCount;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  // The component tables need these three kinds in every design, so they come before the half
  // block leaves.
  for (int kind : {1, 2, 4}) {
    keepConstructDiagonals(reports, s.ComponentMeans1.kind(kind), NV, NV, kind, 0);
    if (asymmetric) keepConstructDiagonals(reports, s.ComponentMeans2.kind(kind), NV, NV, kind, 1);
  }
  if (p.DesignType == kHalfBlock) return;
  keepConstructDiagonals(reports, s.ComponentMeans1.AP, NV, NV, 3, 0);
  if (asymmetric) keepConstructDiagonals(reports, s.ComponentMeans2.AP, NV, NV, 3, 1);
  // R' is kept once even in an asymmetric block: its diagonal is stored without the direction
  // offset.
  keepConstructDiagonals(reports, s.ComponentMeans1.RPrime, NV, NV, 5, 0);
  if (p.SelfMeasureOption == 0) return;
  for (int subgroup : {0, 1}) {
    // Only an asymmetric block has a second set of self matrices to keep.
    if (subgroup == 1 && !asymmetric) break;
    const SubgroupMatrices& m = subgroup == 0 ? s.subgroup1 : s.subgroup2;
    keepConstructDiagonals(reports, m.SS, NV, NV, 6, subgroup);
    keepConstructDiagonals(reports, m.SA, NV, NV, 8, subgroup);
    keepConstructDiagonals(reports, m.SP, NV, NV, 9, subgroup);
  }
}

}  // namespace durmel
