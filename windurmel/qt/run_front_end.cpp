/*
 * Hands the command line to RunFrontEnd, instantiated with WinDurmelProgram's forms and window.
 */
#include "windurmel/qt/run_front_end.h"

namespace windurmel::qt {

int runWinDurmel(int argc, char** argv) {
  return frontend::qt::RunFrontEnd<WinDurmelProgram>(argc, argv, "WinDurmel");
}

}  // namespace windurmel::qt
