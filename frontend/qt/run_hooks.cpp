#include "frontend/qt/run_hooks.h"

#include <QApplication>
#include <QStatusBar>
#include <cstdlib>

#include "frontend/run/engine_runner.h"

namespace winkestav::qt {

void AttachRunHooks(MainFormBase& form, QMainWindow& window, TextViewers& viewers) {
  form.DefaultEngineDir = RunningProgramDirectory();
  form.StartTextEditor = [&form, &viewers](const std::string& file) {
    const char* editor = std::getenv(kTextEditorVariable);
    ctl::Dialogs& dialogs = form.application()->dialogs();
    if (editor && *editor) {
      std::string failure = StartDetached(editor, file);
      if (!failure.empty())
        dialogs.messageBox("The text editor " + std::string(editor) + " (" + kTextEditorVariable +
                               ") could not be started: " + failure + ".",
                           "", ctl::Buttons::Ok);
      return;
    }
    QString failure;
    if (!viewers.open(QString::fromStdString(file), &failure))
      dialogs.messageBox("Cannot show " + file + ": " + failure.toStdString() + ".", "", ctl::Buttons::Ok);
  };
  const std::string engine = form.texts().engine;
  form.EngineRunning = [&window, engine](bool running) {
    window.setEnabled(!running);
    if (running) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      window.statusBar()->showMessage(QString::fromStdString("Running " + engine + " ..."));
    } else {
      QApplication::restoreOverrideCursor();
      window.statusBar()->clearMessage();
    }
  };
  form.WhileEngineRuns = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

}  // namespace winkestav::qt
