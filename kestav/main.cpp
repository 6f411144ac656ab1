// KESTAV: social relations analysis of round-robin designs.
#include "engine/engine_main.h"
#include "kestav/run_control.h"
#include "kestav/units.h"

int main() {
  kestav::Units units;
  return engine::runEngine("kestav", units.console,
                           {&units.out, &units.constructResults, &units.individualDifferences},
                           [&] { kestav::MAIN(units); });
}
