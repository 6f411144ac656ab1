/*
 * Writes the closing summary of a block run from the tables gathered over the groups. writeSummary
 * fixes the order: pooling and means first, then the component vectors and significance marks,
 * then partitioning and matrices for each direction, and last the covariances, self and
 * personality results and construct tables. The steps share run.summary, where earlier ones leave
 * vectors, marks and matrices for later ones, and run.reports, which DROCO and the construct steps
 * use in common. Moving a step can therefore change what a later one prints.
 */
#include "durmel/summary.h"

#include "durmel/construct_matrices.h"
#include "durmel/construct_means.h"
#include "durmel/construct_partitioning.h"
#include "durmel/matrix_headings.h"
#include "durmel/pooling.h"
#include "durmel/self_personality.h"
#include "durmel/settings.h"
#include "durmel/variance_report.h"
#include "engine/report_tables.h"
#include "numeric/significance.h"

namespace durmel {

namespace {

// Output options 2 and 3 are the ones that add the matrices to the means and the partitioning.
bool multivariate(const Problem& p) { return p.OutputOption == 2 || p.OutputOption == 3; }

void resultsForTheGroups(BlockRun& run) {
  const std::int32_t G = run.problem.GroupCount;
  run.units.out.write("(/,/,5X,'RESULTS FOR THE',I3,' GROUPS')", G);
}

// One summary matrix through DROCO, dyadic variables by dyadic variables, with
// G - 1 degrees of freedom for its t table.
void summaryMatrix(BlockRun& run, const Matrix20& M, const Matrix20& T, const Vector40& columns,
                   const Vector40& rows, int kind, int direction) {
  const Problem& p = run.problem;
  const records::Name* names = p.DyadicNames.data();
  // The column variances go before the row variances. The degrees of freedom come from the number
  // of groups, not of persons: 5 groups give 4.
  DROCO(run.reports, M, columns, rows, T, names, names, p.DyadicVariableCount, p.DyadicVariableCount,
        p.GroupCount - 1, kind, direction);
}

// A single variable's AA, PP and RR are not reported; their construct diagonals
// are formed all the same, for the construct tables and the partitioning that
// read them.
void keepUnreported(BlockRun& run, const Matrix20& M, int kind, int direction) {
  const int NV = run.problem.DyadicVariableCount;
  keepConstructDiagonals(run.reports, M, NV, NV, kind, direction);
}

}  // namespace

// Pools the groups and writes the summary, ending with the final lines.
void writeSummary(BlockRun& run) {
  const Problem& p = run.problem;
  const Constants& c = run.constants;
  SummaryTables& s = run.summary;
  records::RecordWriter& out = run.units.out;
  const bool symmetric = p.DesignType == kSymmetricBlock;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const int G = p.GroupCount;

  // Output option 4 leaves out the whole summary, including the pooling and the construct tables,
  // and keeps just the closing lines.
  if (p.OutputOption == 4) {
    finalLines(run);
    return;
  }
  out.write("(/,/,21X,'END OF INPUT SETUP ',/,/)");
  // The self matrices are pooled before any step below reads them.
  if (symmetric && p.SelfMeasureOption != 0) poolSymmetricSelfMatrices(run);
  out.write("(/,7X,'****',A64,'****',/)", p.Title);
  resultsForTheGroups(run);
  summaryDyadicMeans(run);
  if (p.ConstructCount >= 1) summaryConstructMeans(run);
  if (p.SelfMeasureOption != 0) summarySelfMeans(run);
  if (p.PersonalityVariableCount >= 1) summaryPersonalityMeans(run);
  // The tests use the spread between groups with G - 1 degrees of freedom, so a single group has
  // nothing to test. The marks further down depend on the same condition.
  if (G > 1) testComponentMeans(run);
  if (p.DyadicVariableCount > 1) mirrorComponentMeans(run);
  takeDirection1Vectors(run);

  resultsForTheGroups(run);
  if (!symmetric) out.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
  float oneTailed = 0.0f;
  float twoTailed = 0.0f;
  // The limits depend on G alone, so this one call serves both directions. With one group the
  // degrees of freedom are 0 and the limits go unused, since both marking steps are skipped.
  numeric::TRTR(kSettings, G - 1, oneTailed, twoTailed);
  if (G > 1) markDirection(run, 0, oneTailed, twoTailed);
  // A half block also takes this step, though only an asymmetric block goes on to report direction
  // 2.
  if (!symmetric) takeDirection2Vectors(run);
  SummaryVectors& w = s.vectors;
  VARCOM(out, w.actor, w.partner, w.relationship, p.DyadicVariableCount, p.DyadicNames.data(),
         w.actorMarks, w.partnerMarks, c.H1, c.H2, s.PartitionTotal, 0);
  if (multivariate(p)) summaryDirection1Matrices(run);

  if (asymmetric) {
    resultsForTheGroups(run);
    out.write("(15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
    if (G > 1) markDirection(run, 1, oneTailed, twoTailed);
    // The same vectors are passed as for direction 1; the last argument tells VARCOM which
    // direction to print. The divisors here are FN2 and FN1 in place of H1 and H2.
    VARCOM(out, w.actor, w.partner, w.relationship, p.DyadicVariableCount, p.DyadicNames.data(),
           w.actorMarks, w.partnerMarks, c.FN2, c.FN1, s.PartitionTotal, 1);
    if (multivariate(p)) summaryDirection2Matrices(run);
  }

  // A half block skips the covariances, the self and personality tests and ACTPA, although its
  // self and personality means were printed above.
  if (p.DesignType != kHalfBlock) {
    if (multivariate(p)) summaryCovarianceMatrices(run);
    // Has to run before ACTPA: it writes the total variances and the self marks into the vectors w
    // that ACTPA is given.
    if (p.SelfMeasureOption != 0 || p.PersonalityVariableCount > 0) summarySelfAndPersonality(run);
    ACTPA(out, w, p.DyadicVariableCount, p.DyadicNames.data(), p.SubgroupName1, p.SubgroupName2,
          p.SelfMeasureOption, p.DesignType);
  }
  if (p.ConstructCount >= 1) {
    keepSummaryConstructDiagonals(run);
    const Matrix20 none;
    const Vector40 noVariances;
    // This call brings no matrix, names or sizes, so its results rest on what earlier steps left
    // in run.reports. It must follow every matrix report and the step that keeps the summary's
    // construct diagonals.
    DROCO(run.reports, none, noVariances, noVariances, none, nullptr, nullptr, 0, 0, 0, 14, 0);
  }
  finalLines(run);
}

// The pooled dyadic means, per direction in an asymmetric block.
void summaryDyadicMeans(BlockRun& run) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  records::RecordWriter& out = run.units.out;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  out.write("(/,/,6X,'MEANS FOR THE DYADIC VARIABLES',/)");
  if (asymmetric) out.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
  engine::TED2(out, s.PooledDyadicMeans1.data(), p.DyadicNames.data(), p.DyadicVariableCount);
  // Other designs have a single list of pooled means, printed without a subgroup heading.
  if (asymmetric) {
    out.write("(/,15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
    engine::TED2(out, s.PooledDyadicMeans2.data(), p.DyadicNames.data(), p.DyadicVariableCount);
  }
}

// The summary matrices of direction 1 through DROCO, with their headings.
void summaryDirection1Matrices(BlockRun& run) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  const SummaryVectors& w = s.vectors;
  records::RecordWriter& out = run.units.out;
  const bool several = p.DyadicVariableCount > 1;
  if (several) {
    dyadicMatrixHeading(out, p, 1, 0);
    summaryMatrix(run, s.ComponentMeans1.AA, s.TestSums1.AA, w.actor, w.actor, 1, 0);
    dyadicMatrixHeading(out, p, 2, 0);
    summaryMatrix(run, s.ComponentMeans1.PP, s.TestSums1.PP, w.partner, w.partner, 2, 0);
  } else {
    // With one variable neither heading nor matrix is written, but the diagonals must still be
    // kept.
    keepUnreported(run, s.ComponentMeans1.AA, 1, 0);
    keepUnreported(run, s.ComponentMeans1.PP, 2, 0);
  }
  // Only a symmetric block reports its actor-partner matrix here, even with one variable. An
  // asymmetric block gives both of its matrices in summaryCovarianceMatrices, and a half block
  // reports none.
  if (p.DesignType == kSymmetricBlock) {
    dyadicMatrixHeading(out, p, 3, 0);
    // Actors stand in the rows and partners in the columns, so the partner variances are passed
    // first.
    summaryMatrix(run, s.ComponentMeans1.AP, s.TestSums1.AP, w.partner, w.actor, 3, 0);
  }
  if (several) {
    dyadicMatrixHeading(out, p, 4, 0);
    summaryMatrix(run, s.ComponentMeans1.RR, s.TestSums1.RR, w.relationship, w.relationship, 4, 0);
  } else {
    keepUnreported(run, s.ComponentMeans1.RR, 4, 0);
  }
}

// The summary matrices of direction 2 of an asymmetric block.
void summaryDirection2Matrices(BlockRun& run) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  const SummaryVectors& w = s.vectors;
  records::RecordWriter& out = run.units.out;
  if (p.DyadicVariableCount <= 1) {
    // Kinds 1, 2 and 4 are AA, PP and RR. Kind 3, the actor-partner matrix, is left out because
    // summaryCovarianceMatrices reports it for any number of variables.
    for (int kind : {1, 2, 4}) keepUnreported(run, s.ComponentMeans2.kind(kind), kind, 1);
    return;
  }
  dyadicMatrixHeading(out, p, 1, 1);
  summaryMatrix(run, s.ComponentMeans2.AA, s.TestSums2.AA, w.actor, w.actor, 1, 1);
  dyadicMatrixHeading(out, p, 2, 1);
  summaryMatrix(run, s.ComponentMeans2.PP, s.TestSums2.PP, w.partner, w.partner, 2, 1);
  dyadicMatrixHeading(out, p, 4, 1);
  summaryMatrix(run, s.ComponentMeans2.RR, s.TestSums2.RR, w.relationship, w.relationship, 4, 1);
}

// The actor-partner and relationship covariance matrices of the summary.
void summaryCovarianceMatrices(BlockRun& run) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  const SummaryVectors& w = s.vectors;
  records::RecordWriter& out = run.units.out;
  if (p.DesignType == kAsymmetricBlock) {
    dyadicMatrixHeading(out, p, 3, 0);
    summaryMatrix(run, s.ComponentMeans1.AP, s.TestSums1.AP, w.partner, w.actor, 3, 0);
    dyadicMatrixHeading(out, p, 3, 1);
    // The variance vectors are the same as for direction 1; the final 1 marks the direction.
    summaryMatrix(run, s.ComponentMeans2.AP, s.TestSums2.AP, w.partner, w.actor, 3, 1);
  }
  // The relationship covariances are reported once, from the direction 1 tables, for symmetric and
  // asymmetric blocks alike and also with a single variable.
  dyadicMatrixHeading(out, p, 5, 0);
  summaryMatrix(run, s.ComponentMeans1.RPrime, s.TestSums1.RPrime, w.relationship, w.relationship,
                5, 0);
}

// The title line and the end-of-processing line.
void finalLines(BlockRun& run) {
  records::RecordWriter& out = run.units.out;
  out.write("(/,7X,'****',A64,'****',/)", run.problem.Title);
  // The problem's group count chooses the wording, while the number printed is the run's own
  // counter.
  if (run.problem.GroupCount > 1) {
    const std::int32_t groups = run.GroupCounter;
    out.write("(/,21X,'END OF PROCESSING FOR ',I2,' GROUPS')", groups);
  } else {
    out.write("(/,21X,'END OF PROCESSING FOR ONE GROUP')");
  }
}

}  // namespace durmel
