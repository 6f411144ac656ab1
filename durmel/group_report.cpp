/*
 * Prints one block group's results from the tables that the estimation has filled: means through
 * TED2, variance partitioning through VARCOM and matrices through DROCO. The design type decides
 * how many directions appear, and the output option decides which of partitioning and matrices are
 * written. formMeans must have run before the means are printed, and formGroupMatrices and then
 * takeVarianceVectors before the rest, because the variance vectors are copies of the matrix
 * diagonals. Nothing here changes the group's tables.
 */
#include "durmel/group_report.h"

#include "durmel/construct_matrices.h"
#include "durmel/matrix_headings.h"
#include "durmel/variance_report.h"
#include "engine/report_tables.h"

namespace durmel {

namespace {

// The group-level VARCOM of one direction: blank marks, no partitioning scale.
void groupVARCOM(BlockRun& run, int direction) {
  const Problem& p = run.problem;
  const Constants& c = run.constants;
  const GroupTables& g = run.group;
  const Marks40 blank;
  Vector40 noScale;
  // The two group-size factors trade places with the direction: direction 1 takes FN2 and then
  // FN1. The variance vectors go in whole, since they hold both directions; variable 3 stands at
  // position 3 for direction 0 and at 23 for direction 1.
  const float H1 = direction == 0 ? c.H1 : c.FN2;
  const float H2 = direction == 0 ? c.H2 : c.FN1;
  VARCOM(run.units.out, g.ActorVariances, g.PartnerVariances, g.RelationshipVariances,
         p.DyadicVariableCount, p.DyadicNames.data(), blank, blank, H1, H2, noScale, direction);
}

}  // namespace

// The group's dyadic means, per direction where the design has two.
void groupMeansReport(BlockRun& run) {
  const Problem& p = run.problem;
  const GroupTables& g = run.group;
  records::RecordWriter& out = run.units.out;
  const int NV = p.DyadicVariableCount;
  out.write("(/,/,6X,'MEANS FOR THE DYADIC VARIABLES',/)");
  // A symmetric block has one table, the mean over both directions. A half block stops after the
  // direction-1 table, as its subgroup-2 rows hold no scores.
  if (p.DesignType == kSymmetricBlock) {
    engine::TED2(out, g.GroupMeans.data(), p.DyadicNames.data(), NV);
    return;
  }
  out.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
  engine::TED2(out, g.DirectionMeans1.data(), p.DyadicNames.data(), NV);
  if (p.DesignType == kAsymmetricBlock) {
    out.write("(/,/,15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
    engine::TED2(out, g.DirectionMeans2.data(), p.DyadicNames.data(), NV);
  }
}

// The group's variance partitioning and matrices, as the output option asks.
void groupReport(BlockRun& run) {
  const Problem& p = run.problem;
  records::RecordWriter& out = run.units.out;
  switch (p.OutputOption) {
    case 1:
    case 3:
      if (p.DesignType != kSymmetricBlock) {
        out.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
      }
      groupVARCOM(run, 0);
      if (p.OutputOption == 3) {
        // With option 3 the sequence itself writes the direction-2 partitioning of an asymmetric
        // block, so the branch below must stay an alternative or that section would appear twice.
        groupMatrixSequence(run, true);
      } else if (p.DesignType == kAsymmetricBlock) {
        out.write("(/,/,15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
        groupVARCOM(run, 1);
      }
      break;
    case 4:
      // Option 4 writes matrices only, with neither headings nor partitioning.
      groupMatrixSequence(run, false);
      break;
    default:
      break;
  }
}

// The group matrices through DROCO, with their headings unless `headings` is false
// (construct results to a file). The direction-2 VARCOM of an asymmetric block
// stands between the two directions.
void groupMatrixSequence(BlockRun& run, bool headings) {
  const Problem& p = run.problem;
  GroupTables& g = run.group;
  records::RecordWriter& out = run.units.out;
  const int NV = p.DyadicVariableCount;
  const records::Name* names = p.DyadicNames.data();
  const bool symmetric = p.DesignType == kSymmetricBlock;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const Matrix20 noT;
  // The column vector comes before the row vector, which matters for kind 3: AP has actors in rows
  // and partners in columns.
  auto matrix = [&](const Matrix20& M, const Vector40& columns, const Vector40& rows, int kind,
                    int direction) {
    if (headings) dyadicMatrixHeading(out, p, kind, direction);
    DROCO(run.reports, M, columns, rows, noT, names, names, NV, NV, 0, kind, direction);
  };

  matrix(g.direction1.AA, g.ActorVariances, g.ActorVariances, 1, 0);
  matrix(g.direction1.PP, g.PartnerVariances, g.PartnerVariances, 2, 0);
  // Kinds run 1, 2, 3, 4, 5 for a symmetric block and 1, 2, 4 for a half block. An asymmetric
  // block gives 1, 2, 4 per direction, then 3 per direction, then 5 once.
  if (symmetric) matrix(g.direction1.AP, g.PartnerVariances, g.ActorVariances, 3, 0);
  matrix(g.direction1.RR, g.RelationshipVariances, g.RelationshipVariances, 4, 0);

  if (asymmetric) {
    if (headings) {
      out.write("(/,/,15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
      groupVARCOM(run, 1);
    }
    matrix(g.direction2.AA, g.ActorVariances, g.ActorVariances, 1, 1);
    matrix(g.direction2.PP, g.PartnerVariances, g.PartnerVariances, 2, 1);
    matrix(g.direction2.RR, g.RelationshipVariances, g.RelationshipVariances, 4, 1);
  }
  // enterComponents fills neither AP nor RPrime for a half block, so the sequence ends here.
  if (p.DesignType == kHalfBlock) return;

  if (asymmetric) {
    matrix(g.direction1.AP, g.PartnerVariances, g.ActorVariances, 3, 0);
    matrix(g.direction2.AP, g.PartnerVariances, g.ActorVariances, 3, 1);
  }
  matrix(g.direction1.RPrime, g.RelationshipVariances, g.RelationshipVariances, 5, 0);
}

}  // namespace durmel
