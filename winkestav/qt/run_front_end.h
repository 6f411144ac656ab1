// Starts WinKestav: the application object, its forms and their windows.
#pragma once

#include <memory>

#include "frontend/forms/about_box.h"
#include "winkestav/forms/frm_main.h"
#include "winkestav/forms/frm_options.h"
#include "frontend/qt/options_window.h"
#include "frontend/qt/viewer_window.h"
#include "frontend/qt/about_window.h"
#include "winkestav/qt/main_window.h"
#include "frontend/qt/qt_dialogs.h"

namespace winkestav::qt {

// The program's forms and windows, created once at start in this order: the
// main form, the options form, then the about box.
struct WinKestavProgram {
  WinKestavProgram();
  std::string StartupDir;
  QtDialogs dialogs{"WinKestav"};
  ctl::Application app{"WinKestav", dialogs};
  TFrm1 Frm1{app};
  TFrmOptions FrmOptions{app, Frm1.TxtExeDir, StartupDir};
  TAboutBox AboutBox{app, "WinKestav"};
  std::unique_ptr<MainWindow> mainWindow;
  std::unique_ptr<OptionsWindow> optionsWindow;
  TextViewers viewers;
  std::unique_ptr<AboutWindow> aboutWindow;
};

int runWinKestav(int argc, char** argv);

}  // namespace winkestav::qt
