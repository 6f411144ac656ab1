// WinKestav: builds round-robin studies for KESTAV in a desktop window.
#include "winkestav/qt/run_front_end.h"

int main(int argc, char** argv) { return winkestav::qt::runWinKestav(argc, argv); }
