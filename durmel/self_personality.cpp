/*
 * Carries out the self and personality analysis of one group and reports it. PS calls the form
 * steps, which fill a result object made anew for each group and add to the summary, then passes
 * that object to the report functions. Self means are reported right after they are formed, while
 * the matrices wait until all of them exist, because the technical self regression needs several
 * at once. OutputOption decides between printed tables and records, and the design type decides
 * whether subgroup 2 gets matrices of its own.
 */
#include "durmel/self_personality.h"

#include <memory>

#include "durmel/construct_matrices.h"
#include "durmel/construct_results.h"
#include "durmel/self_measures.h"
#include "durmel/self_regression.h"
#include "engine/construct_matrices.h"
#include "engine/report_tables.h"

namespace durmel {

namespace {

// Construct means of the self measures: DM-like vectors per direction, printed with
// OutputOption 1 and 3, written as SM records with OutputOption 4.
void groupConstructSelfMeans(BlockRun& run, const SelfPersonalityGroup& r) {
  const Problem& problem = run.problem;
  records::RecordWriter& out = run.units.out;
  const int option = problem.OutputOption;
  const int NC = problem.ConstructCount;
  // This function does its own option check, because reportSelfMeans calls it whatever the output
  // option is.
  if (NC < 1 || !(option == 1 || option == 3 || option == 4)) return;
  const bool asymmetric = problem.DesignType == kAsymmetricBlock;
  const auto setup = engine::constructSetup(problem);
  Vector20 means1, means2;
  engine::constructMeans(setup, asymmetric ? r.SelfMeans1 : r.SelfMeans, means1);
  if (asymmetric) engine::constructMeans(setup, r.SelfMeans2, means2);
  if (option == 4) {
    // The 2 selects the SM records, where the personality means pass 3 for IM records. The last
    // argument tells the subgroups apart, 0 for the first and 1 for the second.
    XYZ(run.units, means1.data(), NC, 2, 0);
    if (asymmetric) XYZ(run.units, means2.data(), NC, 2, 1);
    return;
  }
  out.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
  if (problem.DesignType != kSymmetricBlock) out.write("(15X,A8,/)", problem.SubgroupName1);
  engine::TED2(out, means1.data(), problem.ConstructNames.data(), NC);
  if (!asymmetric) return;
  out.write("(/,/,15X,A8,/)", problem.SubgroupName2);
  engine::TED2(out, means2.data(), problem.ConstructNames.data(), NC);
}

// The group's self means, printed with OutputOption 1 and 3, and their construct
// means.
void reportSelfMeans(BlockRun& run, const SelfPersonalityGroup& r) {
  const Problem& problem = run.problem;
  records::RecordWriter& out = run.units.out;
  const int V = problem.DyadicVariableCount;
  // Option 4 prints nothing here but still reaches the construct means below, which it writes as
  // records. In a half block the self means of both subgroups are printed.
  if (problem.OutputOption == 1 || problem.OutputOption == 3) {
    out.write("(/,/,6X,'MEANS FOR THE SELF MEASURES',/)");
    if (problem.DesignType == kSymmetricBlock) {
      engine::TED2(out, r.SelfMeans.data(), problem.DyadicNames.data(), V);
    } else {
      out.write("(15X,A8,/)", problem.SubgroupName1);
      engine::TED2(out, r.SelfMeans1.data(), problem.DyadicNames.data(), V);
      out.write("(/,/,15X,A8,/)", problem.SubgroupName2);
      engine::TED2(out, r.SelfMeans2.data(), problem.DyadicNames.data(), V);
    }
  }
  groupConstructSelfMeans(run, r);
}

// A heading of the group's matrices, not written with OutputOption 4.
void heading(BlockRun& run, std::string_view format) {
  // Only the captions are dropped with option 4; the DROCO calls that follow them are still made.
  if (run.problem.OutputOption != 4) run.units.out.write(format);
}

// The subgroup-name line under a heading, not written with OutputOption 4.
void nameLine(BlockRun& run, const records::Text<8>& name) {
  if (run.problem.OutputOption != 4) run.units.out.write("(15X,A8,/)", name);
}

// The self matrices of one subgroup: SS, the self regression with technical
// output, SA and SP. DIRECTION 0 subgroup 1, 1 subgroup 2.
void reportSelfMatrices(BlockRun& run, const SubgroupMatrices& m, int direction) {
  const Problem& problem = run.problem;
  const GroupTables& g = run.group;
  const int V = problem.DyadicVariableCount;
  const auto* names = problem.DyadicNames.data();
  const bool named = problem.DesignType != kSymmetricBlock;
  const auto& subgroupName = direction == 0 ? problem.SubgroupName1 : problem.SubgroupName2;
  const int offset = direction == 0 ? 0 : kDirectionOffset;
  Vector40 self;
  // The diagonal of SS holds the self variances. They are stored from place 1 for subgroup 1 and
  // from kDirectionOffset + 1 for subgroup 2, and DROCO gets the vector together with the
  // direction. A variable without self data has a zero row in SS and so a variance of zero.
  for (int v = 1; v <= V; ++v) self(v + offset) = m.SS(v, v);

  heading(run, "(/,/,12X,'SELF MEASURES BY SELF MEASURES')");
  if (named) nameLine(run, subgroupName);
  DROCO(run.reports, m.SS, self, self, m.SS, names, names, V, V, 0, 6, direction);
  if (problem.TechnicalOption == 1) {
    // The actor and partner matrices of the subgroup's own persons: a subgroup-1
    // person is an actor of direction 1 and a partner of direction 2.
    const DirectionMatrices& own = direction == 0 ? g.direction1 : g.direction2;
    const DirectionMatrices& other = direction == 0 ? g.direction2 : g.direction1;
    // For subgroup 1 of an asymmetric block, AA and AP come from direction 1 and PP from direction
    // 2; for subgroup 2 it is the other way round. A symmetric block is reported once, with
    // direction 0, and takes all three from direction 1.
    const Matrix20& PP = problem.DesignType == kSymmetricBlock ? g.direction1.PP : other.PP;
    SELFY(run, m.SA, m.SP, m.SS, own.AA, PP, own.AP, subgroupName, direction);
  }
  heading(run, "(/,/,12X,'SELF MEASURE(ROW) BY ACTOR(COLUMN)')");
  if (named) nameLine(run, subgroupName);
  // Actor variances belong to the columns and self variances to the rows, matching the heading.
  // Swapping the two vectors would pair each covariance with the wrong variances.
  DROCO(run.reports, m.SA, g.ActorVariances, self, m.SA, names, names, V, V, 0, 8, direction);
  heading(run, "(/,/,12X,'SELF MEASURE(ROW) BY PARTNER(COLUMN)')");
  if (named) nameLine(run, subgroupName);
  DROCO(run.reports, m.SP, g.PartnerVariances, self, m.SP, names, names, V, V, 0, 9, direction);
}

// The personality means and matrices of one subgroup. DIRECTION 0 subgroup 1, 1
// subgroup 2.
void reportPersonalityMatrices(BlockRun& run, const SubgroupMatrices& m, int direction) {
  const Problem& problem = run.problem;
  const GroupTables& g = run.group;
  const int V = problem.DyadicVariableCount;
  const int NP = problem.PersonalityVariableCount;
  const bool named = problem.DesignType != kSymmetricBlock;
  const auto& subgroupName = direction == 0 ? problem.SubgroupName1 : problem.SubgroupName2;
  const int offset = direction == 0 ? 0 : kDirectionOffset;
  const auto* dyadic = problem.DyadicNames.data();
  const auto* personality = problem.PersonalityNames.data();
  Vector40 variances;
  // Same layout as the self variances: subgroup 2's values start after kDirectionOffset. In a
  // symmetric block the diagonal is already pooled.
  for (int j = 1; j <= NP; ++j) variances(j + offset) = m.II(j, j);

  // With a single personality variable and no technical output this heading is left out, but the
  // name line and the DROCO call below do not depend on that test.
  if (problem.TechnicalOption == 1 || NP != 1)
    heading(run, "(/,/,12X,'PERSONALITY VARIABLES BY PERSONALITY VARIABLES')");
  if (named) nameLine(run, subgroupName);
  DROCO(run.reports, m.II, variances, variances, m.II, personality, personality, NP, NP, 0, 10,
        direction);
  heading(run, "(/,/,12X,'PERSONALITY VARIABLES(ROW) WITH ACTOR(COL)')");
  if (named) nameLine(run, subgroupName);
  // The matrix has NP rows and V columns, and the arguments give the column side first: actor
  // variances before personality variances, dyadic names before personality names, V before NP.
  DROCO(run.reports, m.IA, g.ActorVariances, variances, m.IA, dyadic, personality, V, NP, 0, 11,
        direction);
  heading(run, "(/,/,12X,'PERSONALITY VARIABLES(ROW) WITH PARTNER(COL)')");
  if (named) nameLine(run, subgroupName);
  DROCO(run.reports, m.IP, g.PartnerVariances, variances, m.IP, dyadic, personality, V, NP, 0, 12,
        direction);
}

// The group's personality means: printed with OutputOption 3, IM records with 4.
void reportPersonalityMeans(BlockRun& run, const SelfPersonalityGroup& r) {
  const Problem& problem = run.problem;
  records::RecordWriter& out = run.units.out;
  const int NP = problem.PersonalityVariableCount;
  const bool symmetric = problem.DesignType == kSymmetricBlock;
  // PersonalityMeans is filled in a symmetric block alone, so the other designs must take subgroup
  // 1's own means.
  const Vector20& means1 = symmetric ? r.PersonalityMeans : r.PersonalityMeans1;
  if (problem.OutputOption == 4) {
    XYZ(run.units, means1.data(), NP, 3, 0);
    // Records for subgroup 2 are written in an asymmetric block only, whereas the printed report
    // below shows its means in a half block too.
    if (problem.DesignType == kAsymmetricBlock)
      XYZ(run.units, r.PersonalityMeans2.data(), NP, 3, 1);
    return;
  }
  out.write("(/,/,6X,'MEANS FOR THE PERSONALITY VARIABLES',/)");
  if (symmetric) {
    engine::TED2(out, means1.data(), problem.PersonalityNames.data(), NP);
    return;
  }
  out.write("(15X,A8,/)", problem.SubgroupName1);
  engine::TED2(out, means1.data(), problem.PersonalityNames.data(), NP);
  out.write("(/,/,15X,A8,/)", problem.SubgroupName2);
  engine::TED2(out, r.PersonalityMeans2.data(), problem.PersonalityNames.data(), NP);
}

}  // namespace

// The group's self and personality analysis, its report and its share of the summary.
void PS(BlockRun& run) {
  Problem& problem = run.problem;
  // One object serves the whole group, since later steps read what earlier ones stored in it: the
  // covariances need the means, and the reports need both.
  auto results = std::make_unique<SelfPersonalityGroup>();
  SelfPersonalityGroup& r = *results;
  bool self = problem.SelfMeasureOption != 0;
  if (self) {
    formSelfMeans(problem, run.constants, run.group, r, run.summary);
    reportSelfMeans(run, r);
    // The decision is made once, in the first group, after its means have been reported and added
    // to the summary. If no variable has self data, the local flag stops the remaining self steps
    // of this group, and the cleared SelfMeasureOption stops those of the later groups.
    if (run.GroupCounter == 1) self = testSelfData(problem, r, run.summary, run.units.out);
  }
  if (self) formSelfCovariances(problem, run.constants, run.group, r, run.summary);
  const bool personality = problem.PersonalityVariableCount != 0;
  if (personality) formPersonality(problem, run.constants, run.group, r, run.summary);
  // Has to come before the reports below, because the self regression inside reportSelfMatrices
  // reads SA and SP before their own tables are printed.
  if (self) formSelfEffects(problem, run.constants, run.group, r, run.summary);

  // The return stands after all the form steps, so the summary receives this group's share even
  // when the group's matrices are not reported.
  if (problem.OutputOption != 3 && problem.OutputOption != 4) return;
  const bool asymmetric = problem.DesignType == kAsymmetricBlock;
  if (self) {
    reportSelfMatrices(run, r.subgroup1, 0);
    // A symmetric block has its pooled matrices in subgroup 1, so one report covers both
    // subgroups. In a half block subgroup 2's matrices are formed but not reported here.
    if (asymmetric) reportSelfMatrices(run, r.subgroup2, 1);
  }
  if (personality) {
    reportPersonalityMeans(run, r);
    reportPersonalityMatrices(run, r.subgroup1, 0);
    if (asymmetric) reportPersonalityMatrices(run, r.subgroup2, 1);
  }
}

}  // namespace durmel
