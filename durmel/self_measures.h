// The self measures and personality variables of a block group: their means, the
// first group's decision which dyadic variables have self data, their covariance
// matrices with each other and with the actor and partner effects, the additions
// to the summary accumulators, and the group's report of them.
#pragma once

#include "durmel/constants.h"
#include "durmel/group_tables.h"
#include "durmel/problem.h"
#include "records/records.h"

namespace durmel {

struct MatrixReports;

// One group's self and personality results. Subgroup 1 holds the values pooled
// over both subgroups in a symmetric block, once the step that forms them has run.
struct SelfPersonalityGroup {
  Vector20 SelfMeans1;  // m1: subgroup 1
  Vector20 SelfMeans2;  // m2: subgroup 2
  Vector20 SelfMeans;   // m: both subgroups
  Vector20 PersonalityMeans1;
  Vector20 PersonalityMeans2;
  Vector20 PersonalityMeans;  // both subgroups, symmetric block
  SubgroupMatrices subgroup1;
  SubgroupMatrices subgroup2;
};

// Self means of each subgroup and of both; adds them to the pooled self means and
// the squared self-dyadic difference to SelfDyadicSquares.
void formSelfMeans(const Problem& problem, const Constants& constants, const GroupTables& group,
                   SelfPersonalityGroup& results, SummaryTables& summary);

// First group: sets SelfDataPresent of every dyadic variable from its self mean (a
// reversed variable whose mean is the limit sum has none). Without any, writes the
// message and switches the self measures off for the run; returns whether any is set.
bool testSelfData(Problem& problem, const SelfPersonalityGroup& results, SummaryTables& summary,
                  records::RecordWriter& out);

// Self-by-self covariances of each subgroup, added to the pooled SS matrices before
// a symmetric block pools them.
void formSelfCovariances(const Problem& problem, const Constants& constants,
                         const GroupTables& group, SelfPersonalityGroup& results,
                         SummaryTables& summary);

// Personality means, personality-by-personality covariances and their covariances
// with the actor and partner effects; a symmetric block pools the two subgroups
// before they are added to the summary.
void formPersonality(const Problem& problem, const Constants& constants, const GroupTables& group,
                     SelfPersonalityGroup& results, SummaryTables& summary);

// Covariances of the self measures with the actor and partner effects, added to
// the pooled SA and SP matrices before a symmetric block pools them.
void formSelfEffects(const Problem& problem, const Constants& constants, const GroupTables& group,
                     SelfPersonalityGroup& results, SummaryTables& summary);

}  // namespace durmel
