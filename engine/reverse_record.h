// The reverse variable record: the scale's lower plus upper limit and one digit
// per dyadic variable, 1 reverse-scoring it.
#pragma once

#include <cstdint>

#include "records/records.h"
#include "records/text.h"

namespace engine {

// Reads the record with "(F5.0,74I1)" into LimitSum and `count` flags; false at
// the end of the file.
bool readReverseRecord(records::RecordReader& in, int count, float& limitSum, std::int32_t* flags);

// Echoes the record: "NO VARIABLES REVERSED" when every flag is 0; otherwise the
// limit (when not 0), the heading, and the names of the variables flagged 1.
void echoReverseRecord(records::RecordWriter& out, const records::Name* names, const std::int32_t* flags,
                       int count, float limitSum);

}  // namespace engine
