// The plain-text viewer that shows reports, set files and data files when no
// text editor is named: fixed-width font, lines not wrapped, read only; Escape
// or Ctrl+W closes it.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <memory>

class QLabel;
class QPlainTextEdit;

namespace frontend::qt {

class ViewerWindow : public QWidget {
 public:
  // The most of a file the viewer holds; of a larger file it shows the beginning
  // with a note of the file's size.
  static constexpr std::size_t kShownBytes = std::size_t(8) << 20;

  ViewerWindow();
  // Shows the file's text; false, with the message that says why, when it cannot
  // be read.
  bool showFile(const QString& path, QString* failure);
  QPlainTextEdit* text() const { return text_; }
  // The note above the text, shown while only the file's beginning is.
  QLabel* note() const { return note_; }

 private:
  QPlainTextEdit* text_;
  QLabel* note_;
};

// One viewer window per file, opened again with the file read anew.
class TextViewers {
 public:
  bool open(const QString& path, QString* failure);
  ViewerWindow* window(const QString& path) const;

 private:
  std::map<QString, std::unique_ptr<ViewerWindow>> windows_;
};

}  // namespace frontend::qt
