#include "durmel/construct_means.h"

#include "durmel/construct_results.h"
#include "engine/construct_matrices.h"
#include "engine/report_tables.h"

namespace durmel {

// The group's construct means, to the report or the construct results file.
void groupConstructMeans(BlockRun& run) {
  const Problem& p = run.problem;
  const int out = p.OutputOption;
  if (p.ConstructCount < 1 || !(out == 1 || out == 3 || out == 4)) return;
  const GroupTables& g = run.group;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const numeric::ConstructSetup setup = numeric::constructSetup(p);
  Vector20 first, second;
  numeric::constructMeans(setup, asymmetric ? g.DirectionMeans1 : g.GroupMeans, first);
  if (asymmetric) numeric::constructMeans(setup, g.DirectionMeans2, second);

  if (out == 4) {
    XYZ(run.units, first.data(), p.ConstructCount, 1, 0);
    if (asymmetric) XYZ(run.units, second.data(), p.ConstructCount, 1, 1);
    return;
  }
  numeric::RecordWriter& report = run.units.out;
  report.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
  if (p.DesignType != kSymmetricBlock)
    report.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
  numeric::TED2(report, first.data(), p.ConstructNames.data(), p.ConstructCount);
  if (asymmetric) {
    report.write("(/,/,15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
    numeric::TED2(report, second.data(), p.ConstructNames.data(), p.ConstructCount);
  }
}

// The construct means of the pooled dyadic means.
void summaryConstructMeans(BlockRun& run) {
  const Problem& p = run.problem;
  if (p.ConstructCount < 1) return;
  const SummaryTables& s = run.summary;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const numeric::ConstructSetup setup = numeric::constructSetup(p);
  Vector20 first, second;
  numeric::constructMeans(setup, s.PooledDyadicMeans1, first);

  numeric::RecordWriter& report = run.units.out;
  report.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
  if (p.DesignType != kSymmetricBlock)
    report.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
  numeric::TED2(report, first.data(), p.ConstructNames.data(), p.ConstructCount);
  if (asymmetric) {
    numeric::constructMeans(setup, s.PooledDyadicMeans2, second);
    report.write("(/,15X,A8,' WITH ',A8)", p.SubgroupName2, p.SubgroupName1);
    numeric::TED2(report, second.data(), p.ConstructNames.data(), p.ConstructCount);
  }
}

}  // namespace durmel
