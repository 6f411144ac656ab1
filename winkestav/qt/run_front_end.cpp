#include "winkestav/qt/run_front_end.h"

#include <QApplication>
#include <QScreen>
#include <filesystem>

#include "frontend/qt/run_hooks.h"

namespace winkestav::qt {

WinKestavProgram::WinKestavProgram() : StartupDir(std::filesystem::current_path().string()) {
  mainWindow = std::make_unique<MainWindow>(Frm1);
  optionsWindow = std::make_unique<OptionsWindow>(FrmOptions, mainWindow.get());
  aboutWindow = std::make_unique<AboutWindow>(AboutBox, mainWindow.get());
  Frm1.LoadOptions = [this](bool show) { FrmOptions.LoadOptions(show); };
  Frm1.HelpAboutItemClick = [this] { AboutBox.Show(); };
  AttachRunHooks(Frm1, *mainWindow, viewers);
}

int runWinKestav(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("WinKestav");
  QApplication::setQuitOnLastWindowClosed(false);
  WinKestavProgram program;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = program.mainWindow->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    program.mainWindow->move(frame.topLeft());
  }
  program.Frm1.Show();
  return qapp.exec();
}

}  // namespace winkestav::qt
