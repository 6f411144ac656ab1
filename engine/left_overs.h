// The end-of-run checks for records that no stage of the run read: warnings only.
#pragma once

#include "records/records.h"

namespace engine {

// One more line of the data file: "DATA STILL REMAIN AT THE END OF DATA FILE".
void checkLeftOverData(records::RecordReader& data, records::RecordWriter& out);
// One more record of the set file: "RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE".
void checkLeftOverRecords(records::RecordReader& set, records::RecordWriter& out);

}  // namespace engine
