#include "frontend/qt/viewer_window.h"

#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "frontend/forms/file_beginning.h"
#include "frontend/qt/run_hooks.h"

namespace frontend::qt {

namespace {

// A font whose characters all have one width, so that a report's columns line up:
// the system's fixed font, or else the first installed family that is fixed-pitch
// (some systems name a font as their fixed one that does not say it is).
QFont fixedFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(font).fixedPitch()) return font;
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isFixedPitch(family)) continue;
    QFont candidate(family, font.pointSize());
    if (QFontInfo(candidate).fixedPitch()) return candidate;
  }
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace

ViewerWindow::ViewerWindow() : text_(new QPlainTextEdit), note_(new QLabel) {
  setObjectName("Viewer");
  text_->setObjectName("ViewerText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(fixedFont());
  note_->setObjectName("ViewerNote");
  note_->setWordWrap(true);
  note_->setMargin(6);
  note_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(note_);
  layout->addWidget(text_);
  // The viewer closes from the keyboard as a desktop user expects: Escape or Ctrl+W.
  auto* closing = new QAction(this);
  closing->setObjectName("ViewerClose");
  closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
  closing->setShortcutContext(Qt::WindowShortcut);
  connect(closing, &QAction::triggered, this, &QWidget::close);
  addAction(closing);
  resize(900, 640);
}

bool ViewerWindow::showFile(const QString& path, QString* failure) {
  FileBeginning file;
  std::string why = ReadFileBeginning(path.toStdString(), kShownBytes, file);
  if (!why.empty()) {
    if (failure) *failure = QString::fromStdString(why);
    return false;
  }
  const qulonglong shown = file.text.size();
  QString contents = QString::fromLatin1(file.text.data(), static_cast<qsizetype>(shown));
  file.text = std::string();
  contents.replace("\r\n", "\n");
  text_->setPlainText(contents);
  if (file.whole) {
    note_->hide();
  } else {
    QLocale locale;
    note_->setText(QString("%1 holds %2 bytes, more than the viewer shows: these are its first %3 bytes. "
                           "A text editor named in %4 shows the whole file.")
                       .arg(path, locale.toString(static_cast<qulonglong>(file.size)),
                            locale.toString(shown), kTextEditorVariable));
    note_->show();
  }
  setWindowTitle(QFileInfo(path).fileName() + " - " + QFileInfo(path).absolutePath());
  show();
  raise();
  activateWindow();
  return true;
}

bool TextViewers::open(const QString& path, QString* failure) {
  auto& window = windows_[path];
  if (!window) window = std::make_unique<ViewerWindow>();
  return window->showFile(path, failure);
}

ViewerWindow* TextViewers::window(const QString& path) const {
  auto it = windows_.find(path);
  return it == windows_.end() ? nullptr : it->second.get();
}

}  // namespace frontend::qt
