// Name records: 10-character names, 8 to a record, read by format reversion.
#pragma once

#include "records/records.h"
#include "records/text.h"

namespace engine {

// Reads `count` names with one "(8A10)" read statement, taking as many records as
// they need; a count of 0 still takes one record. False at the end of the file.
bool readNames(records::RecordReader& in, records::Name* names, int count);

}  // namespace engine
