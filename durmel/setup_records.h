// The block set-up records that hold for the whole problem: the title record,
// the names records, the construct records and the reverse variable record.
#pragma once

#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Reads the title record with the two subgroup names; false when the set file is empty.
bool readTitleRecord(Problem& problem, Units& units);

// Reads, echoes and checks the names, construct and reverse variable records.
void readSetupRecords(Problem& problem, Units& units);

// The dyadic and personality variable names.
void readVariableNames(Problem& problem, Units& units);
// The construct designation, correlated indicator and construct names records,
// their echo and the pair tables; only with constructs.
void readConstructRecords(Problem& problem, Units& units);
// The reverse variable record and its echo; without it no variable is reversed.
void readReverseRecord(Problem& problem, Units& units);

}  // namespace durmel
