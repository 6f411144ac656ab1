// The plain-text viewer that shows reports, set files and data files when no
// text editor is named: fixed-width font, lines not wrapped, read only; Escape
// or Ctrl+W closes it.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <memory>

class QPlainTextEdit;

namespace winkestav::qt {

class ViewerWindow : public QWidget {
 public:
  ViewerWindow();
  // Shows the file's text; false, with the reason, when it cannot be read.
  bool showFile(const QString& path, QString* failure);
  QPlainTextEdit* text() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

// One viewer window per file, opened again with the file read anew.
class TextViewers {
 public:
  bool open(const QString& path, QString* failure);
  ViewerWindow* window(const QString& path) const;

 private:
  std::map<QString, std::unique_ptr<ViewerWindow>> windows_;
};

}  // namespace winkestav::qt
