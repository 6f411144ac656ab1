// The files of one KESTAV run: the instruction-pointer file, the inputs, the
// report and the optional result files, and the console.
#pragma once

#include "engine/pointer_file.h"
#include "engine/run_files.h"
#include "kestav/construct_results.h"
#include "records/records.h"

namespace kestav {

struct Units {
  engine::PointerFile pointerFile;  // QJ.IST
  records::RecordReader setFile;
  records::RecordReader dataFile;
  records::RecordWriter console;
  records::RecordWriter out;                    // the report
  records::RecordWriter constructResults;       // OutputOption 4
  ConstructResultCounters constructResultCounters;  // its record counters, run-wide
  records::RecordWriter individualDifferences;  // ActorPartnerOption 5 or 6
  engine::RunFiles files{console};             // refuses an output that is an input
};

}  // namespace kestav
