// DURMEL: social relations analysis of block designs.
#include "durmel/problem.h"
#include "durmel/run_control.h"
#include "durmel/units.h"
#include "engine/engine_main.h"

int main() {
  durmel::Units units;
  // Done first, because runEngine is given this console.
  units.console.attach(stdout);
  durmel::Problem problem;
  // The lambda holds problem and units by reference; both live in main until runEngine returns.
  return engine::runEngine("durmel", units.console,
                           {&units.out, &units.constructResults, &units.individualDifferences},
                           [&] { durmel::MAIN(problem, units); });
}
