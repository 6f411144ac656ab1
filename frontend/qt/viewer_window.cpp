#include "frontend/qt/viewer_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace winkestav::qt {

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

ViewerWindow::ViewerWindow() : text_(new QPlainTextEdit) {
  setObjectName("Viewer");
  text_->setObjectName("ViewerText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(fixedFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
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
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (failure) *failure = file.errorString();
    return false;
  }
  QString contents = QString::fromLatin1(file.readAll());
  contents.replace("\r\n", "\n");
  text_->setPlainText(contents);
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

}  // namespace winkestav::qt
