// The files of one KESTAV run: the instruction-pointer file, the inputs, the
// report and the optional result files, and the console.
#pragma once

#include "numeric/records.h"

namespace kestav {

struct Units {
  numeric::RecordReader pointerFile;  // QJ.IST
  numeric::RecordReader setFile;
  numeric::RecordReader dataFile;
  numeric::RecordWriter console;
  numeric::RecordWriter out;                    // the report
  numeric::RecordWriter constructResults;       // OutputOption 4
  numeric::RecordWriter individualDifferences;  // ActorPartnerOption 5 or 6
};

}  // namespace kestav
