// KESTAV: social relations analysis of round-robin designs.
#include <cstdio>
#include <exception>

#include "kestav/run_control.h"
#include "kestav/units.h"
#include "records/records.h"
#include "engine/report_tables.h"

int main() {
  kestav::Units units;
  int status = 0;
  try {
    kestav::MAIN(units);
  } catch (const numeric::FatalStop&) {
    status = 1;
  } catch (const numeric::RecordError& e) {
    units.console.flush();
    std::fprintf(stderr, "%s\n", e.what());
    status = 2;
  } catch (const std::exception& e) {
    units.console.flush();
    std::fprintf(stderr, "kestav: %s\n", e.what());
    status = 2;
  }
  units.closeAll();
  return status;
}
