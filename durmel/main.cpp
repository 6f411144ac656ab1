// DURMEL: social relations analysis of block designs.
#include <cstdio>
#include <exception>

#include "durmel/problem.h"
#include "durmel/run_control.h"
#include "durmel/units.h"
#include "records/records.h"
#include "engine/report_tables.h"

int main() {
  durmel::Units units;
  units.console.attach(stdout);
  durmel::Problem problem;
  try {
    durmel::MAIN(problem, units);
  } catch (const numeric::FatalStop&) {
    return 1;
  } catch (const numeric::RecordError& e) {
    units.console.flush();
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    units.console.flush();
    std::fprintf(stderr, "durmel: %s\n", e.what());
    return 2;
  }
  return 0;
}
