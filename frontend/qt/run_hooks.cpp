#include "frontend/qt/run_hooks.h"

#include <QApplication>
#include <QStatusBar>
#include <cstdlib>
#include <memory>

#include "frontend/run/engine_runner.h"

namespace winkestav::qt {

namespace {

// Keeps the window open while the engine runs: a close request then is refused.
class CloseRefused : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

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
      dialogs.messageBox(failure.toStdString(), "", ctl::Buttons::Ok);
  };
  const std::string engine = form.texts().engine;
  auto closeRefused = std::make_shared<CloseRefused>();
  form.EngineRunning = [&window, engine, closeRefused](bool running) {
    window.setEnabled(!running);
    if (running) {
      window.installEventFilter(closeRefused.get());
      QApplication::setOverrideCursor(Qt::WaitCursor);
      window.statusBar()->showMessage(QString::fromStdString("Running " + engine + " ..."));
    } else {
      window.removeEventFilter(closeRefused.get());
      QApplication::restoreOverrideCursor();
      window.statusBar()->clearMessage();
    }
  };
  form.WhileEngineRuns = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

}  // namespace winkestav::qt
