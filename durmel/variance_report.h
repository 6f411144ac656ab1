// The block variance partitioning with the reliabilities of the effect estimates,
// and the reciprocity and self correlations.
#pragma once

#include "durmel/group_tables.h"
#include "records/records.h"
#include "records/text.h"

namespace durmel {

// Absolute and relative variance partitioning of N rows of one direction, and the
// reliabilities when H1 + H2 is not 0. Sets a PartitionTotal entry at or below 0
// to 1.
void VARCOM(records::RecordWriter& out, const Vector40& actor, const Vector40& partner,
            const Vector40& relationship, int N, const records::Name* names,
            const Marks40& actorMarks, const Marks40& partnerMarks, float H1, float H2,
            Vector40& PartitionTotal, int direction);


// Reciprocity correlations (none for a half block) and, with self measures, the
// self correlations of N rows.
void ACTPA(records::RecordWriter& out, const SummaryVectors& in, int N,
           const records::Name* names, const records::Text<8>& SubgroupName1,
           const records::Text<8>& SubgroupName2, int SelfMeasureOption, int DesignType);

}  // namespace durmel
