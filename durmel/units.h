// The files of one DURMEL run: the instruction-pointer file, the inputs, the
// report and the optional result files, and the console.
#pragma once

#include "engine/construct_results.h"
#include "engine/pointer_file.h"
#include "records/records.h"

namespace durmel {

struct Units {
  numeric::PointerFile pointerFile;  // QJD.IST
  numeric::RecordReader setFile;
  numeric::RecordReader dataFile;
  numeric::RecordWriter console;
  numeric::RecordWriter out;                    // the report
  numeric::RecordWriter constructResults;       // OutputOption 4
  numeric::ConstructResultCounters constructResultCounters;  // its record counters, run-wide
  numeric::RecordWriter individualDifferences;  // EffectEstimatesOption 1 or more
};

}  // namespace durmel
