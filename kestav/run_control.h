// KESTAV's run: the pointer file, the files, the banner and title, the problem,
// the group loop, and the end-of-run lines and checks.
#pragma once

#include "kestav/units.h"

namespace kestav {

// Runs one analysis in the working directory. A fault found in the input ends it
// with engine::FatalStop after its message and the fatal lines.
void MAIN(Units& units);

// The next file name of QJ.IST; fatal when the file has none to give.
std::string readPointerLine(Units& units);

}  // namespace kestav
