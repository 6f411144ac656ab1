// Format records: a data format text of 1 + K records of 80 characters, joined and
// blank-padded to 320 characters, each record echoed as it is read.
#pragma once

#include "records/records.h"
#include "records/text.h"

namespace engine {

// Reads 1 + K records (K limited to 0..3) into FMT and echoes each as "(20X,A80)".
// False at the end of the set file; the caller reports it. A text that cannot be
// parsed is a RecordError naming the set file and the records it came from, and
// any of them that holds text beyond column 80, which is not part of the format.
bool readFormatText(records::RecordReader& in, records::RecordWriter& out, records::Text<320>& FMT, int K);

}  // namespace engine
