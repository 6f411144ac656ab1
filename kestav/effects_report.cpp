/*
 * Prints a group's actor and partner effects or writes them to a file, and prints what the scores
 * hold beyond those effects. reportEffects chooses by two independent options, so the relationship
 * table can follow either form. The group's tables come in as const and stay unchanged. The
 * effects and the means must be complete before the call.
 */
#include "kestav/effects_report.h"

#include <memory>

#include "engine/individual_differences.h"
#include "kestav/person_tables.h"

namespace kestav {

void reportEffects(const Problem& problem, Units& units, const GroupSetup& setup,
                   const GroupTables& group, const PooledTables& pooled) {
  const int option = problem.ActorPartnerOption;
  // Values below 2 do neither, 2 to 4 print and 5 upward write records, so no value does both.
  if (option >= 2 && option <= 4) printEffectEstimates(problem, units.out, setup, group);
  if (option >= 5) writeIndividualDifferences(problem, units.individualDifferences, setup, group);
  if (problem.InteractionOption == 2 || problem.InteractionOption == 3)
    printInteractionEffects(problem, units.out, setup, group, pooled.SelfDataPresent);
}

void printEffectEstimates(const Problem& problem, records::RecordWriter& out,
                          const GroupSetup& setup, const GroupTables& group) {
  const int V = problem.DyadicVariableCount;
  out.write("(/,/,10X,'EFFECT ESTIMATES')");
  if (problem.ActorPartnerOption != 4) {
    OUTS(out, V, setup.n, problem.GroupCounter, group.ActorEffects, group.PartnerEffects,
         problem.DyadicNames.data());
    return;
  }
  // The group means are added to printed copies, so that the tables keep the
  // deviations the covariances with the effects are formed from.
  auto actor = std::make_unique<PersonTable>(group.ActorEffects);
  auto partner = std::make_unique<PersonTable>(group.PartnerEffects);
  // A group mean of 5 and an actor effect of -0.5 print as 4.5.
  for (int v = 1; v <= V; ++v)
    for (int i = 1; i <= setup.n; ++i) {
      (*actor)(i, v) += group.GrandMeans(v);
      (*partner)(i, v) += group.GrandMeans(v);
    }
  OUTS(out, V, setup.n, problem.GroupCounter, *actor, *partner, problem.DyadicNames.data());
}

void writeIndividualDifferences(const Problem& problem, records::RecordWriter& file,
                                const GroupSetup& setup, const GroupTables& group) {
  const int V = problem.DyadicVariableCount;
  const int Q = problem.PersonalityVariableCount;
  const bool withMeans = problem.ActorPartnerOption >= 6;
  const int g = problem.GroupCounter;
  for (int i = 1; i <= setup.n; ++i) {
    float A[kMaxVariables], P[kMaxVariables], S[kMaxVariables], I[kMaxVariables];
    for (int v = 1; v <= V; ++v) {
      const float self = group.RoundRobinScores(i, i, v);
      // Effects are deviations already and gain the mean to become levels, while self scores are
      // stored as levels and lose the mean to become deviations. A self score of 6 with mean 5
      // goes out as 6 or as 1.
      if (withMeans) {
        A[v - 1] = group.ActorEffects(i, v) + group.GrandMeans(v);
        P[v - 1] = group.PartnerEffects(i, v) + group.GrandMeans(v);
        S[v - 1] = self;
      } else {
        A[v - 1] = group.ActorEffects(i, v);
        P[v - 1] = group.PartnerEffects(i, v);
        S[v - 1] = self - group.SelfMeans(v);
      }
    }
    for (int p = 1; p <= Q; ++p)
      I[p - 1] = withMeans ? group.PersonalityScores(i, p)
                           : group.PersonalityScores(i, p) - group.PersonalityMeans(p);

    int recordNumber = 0;
    using engine::writeIndividualDifferencesRecords;
    writeIndividualDifferencesRecords(file, g, i, recordNumber, "A", A, V);
    writeIndividualDifferencesRecords(file, g, i, recordNumber, "P", P, V);
    // selfMeasures may have set this option to 0 in the first group, which drops the S records.
    if (problem.SelfMeasureOption != 0)
      writeIndividualDifferencesRecords(file, g, i, recordNumber, "S", S, V);
    if (Q != 0) writeIndividualDifferencesRecords(file, g, i, recordNumber, "I", I, Q);
  }
}

void printInteractionEffects(const Problem& problem, records::RecordWriter& out,
                             const GroupSetup& setup, const GroupTables& group,
                             const numeric::Vec<int, kMaxVariables>& SelfDataPresent) {
  const int V = problem.DyadicVariableCount;
  const int n = setup.n;
  out.write("(/,/,10X,'INTERACTION EFFECT ESTIMATES')");
  auto effects = std::make_unique<DyadTable>();
  DyadTable& e = *effects;
  // A score of 7 with actor effect 1, partner effect -0.5 and mean 5 leaves 1.5. Self cells are
  // treated alike when the variable has self data, and are set to 0 when it has none.
  for (int v = 1; v <= V; ++v)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        e(i, j, v) = j == i && SelfDataPresent(v) == 0
                         ? 0.0f
                         : group.RoundRobinScores(i, j, v) - group.ActorEffects(i, v) -
                               group.PartnerEffects(j, v) - group.GrandMeans(v);
  OUTER(out, V, n, problem.GroupCounter, e, problem.DyadicNames.data());
}

}  // namespace kestav
