// Named vectors and matrices in report form, and the fatal stop.
#pragma once

#include "records/records.h"
#include "numeric/table.h"
#include "records/text.h"

namespace engine {

// Ends a run after a fault the engine has detected; main() catches it, closes the
// files with what was written and exits 1.
struct FatalStop {};

// The first N values of VEC under their NAMES, in blocks of ten.
void TED2(records::RecordWriter& out, const float* VEC, const records::Name* NAMES, int N);
// Rows 1..NR and columns 1..NC of MAT, in blocks of ten columns.
void TEDIO(records::RecordWriter& out, const numeric::Matrix20& MAT, const records::Name* CNAMES,
           const records::Name* RNAMES, int NC, int NR);
// Writes the fatal lines and throws FatalStop.
[[noreturn]] void FINI(records::RecordWriter& out);

}  // namespace engine
