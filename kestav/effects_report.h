// What a group's effect estimates give out: the printed actor and partner effects,
// the individual differences records, and the printed relationship effects.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// The group's effect tables as the problem's options ask for them: printed
// estimates (ActorPartnerOption 2-4), individual differences records (5 and above),
// then the relationship effects of every cell (InteractionOption 2 and 3).
void reportEffects(const Problem& problem, Units& units, const GroupSetup& setup,
                   const GroupTables& group, const PooledTables& pooled);

// "EFFECT ESTIMATES" and the person table of the effects; with ActorPartnerOption 4
// each printed effect has its variable's group mean added.
void printEffectEstimates(const Problem& problem, records::RecordWriter& out,
                          const GroupSetup& setup, const GroupTables& group);

// The group's records of the individual differences file: per person its actor,
// partner, self and personality values, six to a record.
void writeIndividualDifferences(const Problem& problem, records::RecordWriter& file,
                                const GroupSetup& setup, const GroupTables& group);

// "INTERACTION EFFECT ESTIMATES" and the cell table of the relationship effects.
void printInteractionEffects(const Problem& problem, records::RecordWriter& out,
                             const GroupSetup& setup, const GroupTables& group,
                             const numeric::Vec<int, kMaxVariables>& SelfDataPresent);

}  // namespace kestav
