// The files of one DURMEL run: the instruction-pointer file, the inputs, the
// report and the optional result files, and the console.
#pragma once

#include "engine/construct_results.h"
#include "engine/pointer_file.h"
#include "records/records.h"

namespace durmel {

struct Units {
  engine::PointerFile pointerFile;  // QJD.IST
  records::RecordReader setFile;
  records::RecordReader dataFile;
  records::RecordWriter console;
  records::RecordWriter out;                    // the report
  records::RecordWriter constructResults;       // OutputOption 4
  engine::ConstructResultCounters constructResultCounters;  // its record counters, run-wide
  records::RecordWriter individualDifferences;  // EffectEstimatesOption 1 or more
};

}  // namespace durmel
