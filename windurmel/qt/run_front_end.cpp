/*
 * Runs the shared front end with WinDurmel's program type and name.
 */
#include "windurmel/qt/run_front_end.h"

namespace windurmel::qt {

int runWinDurmel(int argc, char** argv) {
  return winkestav::qt::RunFrontEnd<WinDurmelProgram>(argc, argv, "WinDurmel");
}

}  // namespace windurmel::qt
