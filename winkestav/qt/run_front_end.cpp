/*
 * Starts WinKestav by handing its program type to the shared RunFrontEnd.
 */
#include "winkestav/qt/run_front_end.h"

namespace winkestav::qt {

using namespace frontend::qt;

int runWinKestav(int argc, char** argv) { return RunFrontEnd<WinKestavProgram>(argc, argv, "WinKestav"); }

}  // namespace winkestav::qt
