// A front end's program: its application object, its forms created once at start
// in this order (the main form, the options form, then the about box), their
// windows, and the start of the message loop.
#pragma once

#include <QApplication>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/forms/about_box.h"
#include "frontend/qt/about_window.h"
#include "frontend/qt/options_window.h"
#include "frontend/qt/qt_dialogs.h"
#include "frontend/qt/run_hooks.h"
#include "frontend/qt/viewer_window.h"

namespace frontend::qt {

template <typename MainForm, typename OptionsForm, typename Window>
struct FrontEndProgram {
  explicit FrontEndProgram(const std::string& title)
      : StartupDir(std::filesystem::current_path().string()),
        dialogs(QString::fromStdString(title)),
        app(title, dialogs),
        Frm1(app),
        FrmOptions(app, Frm1.TxtExeDir, StartupDir),
        AboutBox(app, title, Frm1.texts().designs) {
    mainWindow = std::make_unique<Window>(Frm1);
    optionsWindow = std::make_unique<OptionsWindow>(FrmOptions, mainWindow.get());
    aboutWindow = std::make_unique<AboutWindow>(AboutBox, mainWindow.get());
    Frm1.LoadOptions = [this](bool show) { FrmOptions.LoadOptions(show); };
    Frm1.HelpAboutItemClick = [this] { AboutBox.Show(); };
    AttachRunHooks(Frm1, *mainWindow, viewers);
  }
  std::string StartupDir;
  QtDialogs dialogs;
  ctl::Application app;
  MainForm Frm1;
  OptionsForm FrmOptions;
  TAboutBox AboutBox;
  std::unique_ptr<Window> mainWindow;
  std::unique_ptr<OptionsWindow> optionsWindow;
  TextViewers viewers;
  std::unique_ptr<AboutWindow> aboutWindow;
};

// Starts the program: its main window centred on the desktop, then the message
// loop until the main form closes.
template <typename Program>
int RunFrontEnd(int argc, char** argv, const char* title) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(title);
  QApplication::setQuitOnLastWindowClosed(false);
  Program program;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = program.mainWindow->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    program.mainWindow->move(frame.topLeft());
  }
  program.Frm1.Show();
  return qapp.exec();
}

}  // namespace frontend::qt
