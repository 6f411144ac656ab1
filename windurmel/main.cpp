// WinDurmel: builds block-design studies for DURMEL in a desktop window.
#include "windurmel/qt/run_front_end.h"

int main(int argc, char** argv) { return windurmel::qt::runWinDurmel(argc, argv); }
