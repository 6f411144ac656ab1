#include "frontend/qt/viewer_window.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace winkestav::qt {

ViewerWindow::ViewerWindow() : text_(new QPlainTextEdit) {
  setObjectName("Viewer");
  text_->setObjectName("ViewerText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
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
