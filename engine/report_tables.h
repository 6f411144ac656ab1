// Named vectors and matrices in report form, and the fatal stop.
#pragma once

#include "records/records.h"
#include "numeric/table.h"
#include "records/text.h"

namespace numeric {

// Ends a run after a fault the engine has detected; main() catches it, closes the
// files with what was written and exits 1.
struct FatalStop {};

// The first N values of VEC under their NAMES, in blocks of ten.
void TED2(RecordWriter& out, const float* VEC, const Name* NAMES, int N);
// Rows 1..NR and columns 1..NC of MAT, in blocks of ten columns.
void TEDIO(RecordWriter& out, const Matrix20& MAT, const Name* CNAMES, const Name* RNAMES, int NC,
           int NR);
// Writes the fatal lines and throws FatalStop.
[[noreturn]] void FINI(RecordWriter& out);

}  // namespace numeric
