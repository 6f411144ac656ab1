// The problem record: its reading, its echo under the banner, its checks and
// corrections, and the group-size check.
#pragma once

#include "kestav/problem.h"
#include "kestav/units.h"
#include "records/records.h"

namespace kestav {

// Reads the problem record, writes the title and the echo (reading the result
// files' names from the pointer file on the way), then checks and corrects the
// fields. Every fault found is fatal except the corrections, which go on.
void readProblemRecord(Problem& problem, Units& units);

// Checks group size N against ReciprocityOption RECIP and JackknifeOption JACK;
// ERR is 1 after a message was written, else 0.
void JKK(records::RecordWriter& out, int N, int RECIP, int JACK, int& ERR);

}  // namespace kestav
