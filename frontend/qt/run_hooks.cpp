#include "frontend/qt/run_hooks.h"

#include <QApplication>
#include <QStatusBar>
#include <cstdlib>
#include <memory>

#include "frontend/run/engine_runner.h"

namespace frontend::qt {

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

// Discards what the user types or clicks while the engine runs, in every window
// of the program. Input that was only held back would be delivered once the
// window takes input again, to the study as it is after the run.
class InputDropped : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
        return true;
      default:
        return false;
    }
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
                           "", ctl::Buttons::Ok, ctl::MessageKind::Critical);
      return;
    }
    QString failure;
    if (!viewers.open(QString::fromStdString(file), &failure))
      dialogs.messageBox(failure.toStdString(), "", ctl::Buttons::Ok, ctl::MessageKind::Warning);
  };
  const std::string engine = form.texts().engine;
  auto closeRefused = std::make_shared<CloseRefused>();
  auto inputDropped = std::make_shared<InputDropped>();
  form.EngineRunning = [&window, engine, closeRefused, inputDropped](bool running) {
    if (running) {
      window.setEnabled(false);
      window.installEventFilter(closeRefused.get());
      qApp->installEventFilter(inputDropped.get());
      QApplication::setOverrideCursor(Qt::WaitCursor);
      window.statusBar()->showMessage(QString::fromStdString("Running " + engine + " ..."));
    } else {
      // What came in since the last look is discarded before the window takes input.
      QCoreApplication::processEvents();
      qApp->removeEventFilter(inputDropped.get());
      window.removeEventFilter(closeRefused.get());
      QApplication::restoreOverrideCursor();
      window.statusBar()->clearMessage();
      window.setEnabled(true);
    }
  };
  // Input is taken in as it comes, and discarded, so that none waits for the end of the run.
  form.WhileEngineRuns = [] { QCoreApplication::processEvents(); };
}

}  // namespace frontend::qt
