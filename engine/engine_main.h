// How an engine's run ends: its exit status and the closing of its outputs.
#pragma once

#include <functional>
#include <initializer_list>

#include "records/records.h"

namespace engine {

// Runs body (the engine's MAIN) and ends the run: 0 after a normal end, 1 after
// the fatal stop, 2 after a fault of the record facility or of the system, whose
// message goes to the standard error. Every output is then closed with what was
// written; one that the system does not take in full is reported the same way
// and makes the status 2, whatever stage the run had reached. A console that is
// gone (a closed pipe) neither stops the run nor changes its status.
int runEngine(const char* program, records::RecordWriter& console,
              std::initializer_list<records::RecordWriter*> outputs, const std::function<void()>& body);

}  // namespace engine
