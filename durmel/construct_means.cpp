#include "durmel/construct_means.h"

#include "durmel/construct_results.h"
#include "engine/construct_matrices.h"
#include "engine/report_tables.h"

namespace durmel {

namespace {

// The construct means of the dyadic means DYADIC1 and, in an asymmetric block,
// DYADIC2, under their heading and subgroup names; SECONDNAMES is the layout of
// the second direction's name line, which differs between the group reports and
// the summary.
void reportConstructMeans(BlockRun& run, const Vector20& dyadic1, const Vector20& dyadic2,
                          std::string_view secondNames) {
  const Problem& p = run.problem;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const engine::ConstructSetup setup = engine::constructSetup(p);
  records::RecordWriter& report = run.units.out;
  Vector20 means;
  engine::constructMeans(setup, dyadic1, means);
  report.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
  if (p.DesignType != kSymmetricBlock)
    report.write("(15X,A8,' WITH ',A8)", p.SubgroupName1, p.SubgroupName2);
  engine::TED2(report, means.data(), p.ConstructNames.data(), p.ConstructCount);
  if (!asymmetric) return;
  engine::constructMeans(setup, dyadic2, means);
  report.write(secondNames, p.SubgroupName2, p.SubgroupName1);
  engine::TED2(report, means.data(), p.ConstructNames.data(), p.ConstructCount);
}

}  // namespace

// The group's construct means, to the report or the construct results file.
void groupConstructMeans(BlockRun& run) {
  const Problem& p = run.problem;
  const int out = p.OutputOption;
  if (p.ConstructCount < 1 || !(out == 1 || out == 3 || out == 4)) return;
  const GroupTables& g = run.group;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const Vector20& direction1 = asymmetric ? g.DirectionMeans1 : g.GroupMeans;
  if (out != 4) {
    reportConstructMeans(run, direction1, g.DirectionMeans2, "(/,/,15X,A8,' WITH ',A8)");
    return;
  }
  const engine::ConstructSetup setup = engine::constructSetup(p);
  Vector20 means;
  engine::constructMeans(setup, direction1, means);
  XYZ(run.units, means.data(), p.ConstructCount, 1, 0);
  if (!asymmetric) return;
  engine::constructMeans(setup, g.DirectionMeans2, means);
  XYZ(run.units, means.data(), p.ConstructCount, 1, 1);
}

// The construct means of the pooled dyadic means.
void summaryConstructMeans(BlockRun& run) {
  if (run.problem.ConstructCount < 1) return;
  const SummaryTables& s = run.summary;
  reportConstructMeans(run, s.PooledDyadicMeans1, s.PooledDyadicMeans2,
                       "(/,15X,A8,' WITH ',A8)");
}

}  // namespace durmel
