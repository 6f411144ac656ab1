// The files of one KESTAV run: the instruction-pointer file, the inputs, the
// report and the optional result files, and the console.
#pragma once

#include "engine/pointer_file.h"
#include "engine/run_files.h"
#include "kestav/construct_results.h"
#include "records/records.h"

namespace kestav {

struct Units {
  numeric::PointerFile pointerFile;  // QJ.IST
  numeric::RecordReader setFile;
  numeric::RecordReader dataFile;
  numeric::RecordWriter console;
  numeric::RecordWriter out;                    // the report
  numeric::RecordWriter constructResults;       // OutputOption 4
  ConstructResultCounters constructResultCounters;  // its record counters, run-wide
  numeric::RecordWriter individualDifferences;  // ActorPartnerOption 5 or 6
  numeric::RunFiles files{console};             // refuses an output that is an input
};

}  // namespace kestav
