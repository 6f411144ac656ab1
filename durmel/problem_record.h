// The block problem record: its reading, its echo with the corrections made in
// the course of it, and its checks.
#pragma once

#include <functional>

#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Opens a result file from the next line of the instruction-pointer file.
struct ResultFileOpeners {
  std::function<void()> constructResults;       // OutputOption 4
  std::function<void()> individualDifferences;  // EffectEstimatesOption 1 or more
};

// Reads, echoes, corrects and checks the problem record; a fault ends the run
// through the fatal stop.
void readProblemRecord(Problem& problem, Units& units, const ResultFileOpeners& open);

// Echoes the fields as read; makes the corrections of the output option and opens
// the result files at their places in the echo.
void echoProblemRecord(Problem& problem, Units& units, const ResultFileOpeners& open);

// Checks the fields after the echo; corrects some and stops on the others.
void checkProblemRecord(Problem& problem, Units& units);

}  // namespace durmel
