/*
 * Turns the toolkit-neutral requests of ctl::Dialogs into modal Qt dialogs and their results back
 * into ctl values. Both kinds of dialog take the active window as parent and block in exec() until
 * the user is done. A file dialog reads its start values from the caller's settings and writes the
 * chosen name back there.
 */
#include "frontend/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace frontend::qt {

namespace {

// Keeps a question without Cancel open until one of its buttons is pressed:
// neither Escape nor the window's close button may answer it.
class AnswerRequired : public QObject {
 public:
  using QObject::QObject;
  // Returning true keeps the event from the box. A key press the focused button does not take is
  // passed up to the box, so Escape is caught here too.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      // Qt hides a window unless its close event is ignored, even when a filter has consumed the
      // event.
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::KeyPress)
      return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    return false;
  }
};

}  // namespace

QMessageBox::Icon QtDialogs::iconOf(ctl::MessageKind kind) {
  switch (kind) {
    case ctl::MessageKind::Question:
      return QMessageBox::Question;
    case ctl::MessageKind::Warning:
      return QMessageBox::Warning;
    case ctl::MessageKind::Critical:
      return QMessageBox::Critical;
    case ctl::MessageKind::Information:
      break;
  }
  return QMessageBox::Information;
}

ctl::Answer QtDialogs::messageBox(const std::string& text, const std::string& caption, ctl::Buttons buttons,
                                  ctl::MessageKind kind) {
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == ctl::Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
  if (buttons == ctl::Buttons::YesNoCancel) shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  const QMessageBox::Icon icon = iconOf(kind);
  QMessageBox box(icon, caption.empty() ? title_ : QString::fromStdString(caption), QString::fromStdString(text),
                  shown, QApplication::activeWindow());
  box.setObjectName("MessageBox");
  AnswerRequired answerRequired;
  // The other button sets need no filter: Escape there gives Cancel, or Ok when that is the only
  // button.
  if (buttons == ctl::Buttons::YesNo) box.installEventFilter(&answerRequired);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return ctl::Answer::Yes;
    case QMessageBox::No:
      return ctl::Answer::No;
    case QMessageBox::Cancel:
      return ctl::Answer::Cancel;
    default:
      return ctl::Answer::Ok;
  }
}

QStringList QtDialogs::nameFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    QString caption = parts[i];
    // Qt reads the patterns from the parentheses, so a caption that already has some is used as it
    // stands and its pattern part is ignored.
    filters << (caption.contains('(') ? caption : caption + " (" + patterns + ")");
  }
  return filters;
}

bool QtDialogs::runFileDialog(ctl::FileDialogKind kind, ctl::FileDialogSettings& settings) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(settings.Title));
  dialog.setObjectName("FileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(kind == ctl::FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A name for a file that does not exist yet can be typed in either dialog.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromStdString(settings.DefaultExt));
  QStringList filters = nameFilters(settings.Filter);
  QString name = QString::fromStdString(settings.FileName);
  // A name with wildcards, such as "*.dat", is a pattern and not a file: it becomes the first
  // filter, the one Qt starts with. Any other name is preselected.
  if (name.contains('*') || name.contains('?'))
    filters.prepend(name);
  else if (!name.isEmpty())
    dialog.selectFile(name);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  // On cancel the settings keep the values they came with.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  settings.FileName = dialog.selectedFiles().first().toStdString();
  return true;
}

}  // namespace frontend::qt
