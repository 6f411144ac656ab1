// Starts WinDurmel: the application object, its forms and their windows.
#pragma once

#include "frontend/qt/front_end_program.h"
#include "windurmel/forms/frm_main.h"
#include "windurmel/forms/frm_options.h"
#include "windurmel/qt/main_window.h"

namespace windurmel::qt {

struct WinDurmelProgram : frontend::qt::FrontEndProgram<TFrm1, TFrmOptions, MainWindow> {
  WinDurmelProgram() : FrontEndProgram("WinDurmel") {}
};

int runWinDurmel(int argc, char** argv);

}  // namespace windurmel::qt
