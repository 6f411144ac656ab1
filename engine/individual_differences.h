// The individual differences file's record, the same in both engines:
// "(I4,I3,I3,1X,A1,6(1X,F10.4))" with the group number, the person number, the
// person's record number, the kind letter (A, P, S or I) and one to six values.
#pragma once

#include "records/records.h"

namespace engine {

// Writes the COUNT values of one kind of one person, six to a record; each record
// takes the person's next record number (RECORDNUMBER counts on over all kinds).
void writeIndividualDifferencesRecords(records::RecordWriter& file, int group, int person,
                                       int& recordNumber, const char* kind, const float* values,
                                       int count);

}  // namespace engine
