// Starts WinKestav: the application object, its forms and their windows.
#pragma once

#include "frontend/qt/front_end_program.h"
#include "winkestav/forms/frm_main.h"
#include "winkestav/forms/frm_options.h"
#include "winkestav/qt/main_window.h"

namespace winkestav::qt {

struct WinKestavProgram : frontend::qt::FrontEndProgram<TFrm1, TFrmOptions, MainWindow> {
  WinKestavProgram() : FrontEndProgram("WinKestav") {}
};

int runWinKestav(int argc, char** argv);

}  // namespace winkestav::qt
