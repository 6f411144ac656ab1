// The person and dyad tables of a group report: an actor and a partner value per
// person and dyadic variable, and an actor-by-partner table per dyadic variable.
#pragma once

#include "kestav/group_tables.h"
#include "records/records.h"
#include "records/text.h"

namespace kestav {

// Actor x partner x dyadic variable, as the dyad table prints it.
using DyadTable = numeric::Cube<float, kMaxPersons, kMaxPersons, kMaxVariables>;

// Prints, for each person 1..N, the ACTOR and PARTNER values of variables 1..V,
// five variables to a block.
void OUTS(records::RecordWriter& out, int V, int N, int group, const PersonTable& ACTOR,
          const PersonTable& PARTNER, const records::Name* NAMES);

// Prints, for each variable 1..V, the N x N table of actors (rows) by partners.
void OUTER(records::RecordWriter& out, int V, int N, int group, const DyadTable& CELLS,
           const records::Name* NAMES);

}  // namespace kestav
