// The round-robin variance partitioning block of the report: absolute and relative
// partitioning, reliability of the effect estimates, reciprocity and self
// correlations, for dyadic variables or constructs.
#pragma once

#include "records/records.h"
#include "records/text.h"

namespace kestav {

// Sixty significance marks, each '*' or blank: 1-20 variances of row k at k, 21-40
// reciprocity covariances at 20 + k, 41-60 self covariances at 40 + k. One string
// holds the actor-side marks (FirstMarks), the other the partner side (SecondMarks).
using SignificanceMarks = records::Text<60>;

// Writes the partitioning block for rows 1..K. The vectors hold row k at index k - 1:
// A, P, R the actor, partner and relationship variances, AP the actor-partner and
// RRPrime the relationship reciprocity covariances, SS, SA, SP the self variances
// and self-actor and self-partner covariances. GroupSize 0 leaves out the
// reliability block (construct rows). A PartitionTotal of 0 or less is set to 100.
void VARCOM(records::RecordWriter& out, const float* A, const float* P, const float* R,
            const float* AP, const float* RRPrime, int K, const records::Name* names,
            const float* SS, const float* SA, const float* SP, int SelfMeasureOption,
            const SignificanceMarks& FirstMarks, const SignificanceMarks& SecondMarks,
            float GroupSize, float* PartitionTotal);

}  // namespace kestav
