// Message boxes and file dialogs drawn by Qt.
#pragma once

#include <QMessageBox>
#include <QString>

#include "frontend/controls/dialogs.h"

namespace frontend::qt {

class QtDialogs : public ctl::Dialogs {
 public:
  explicit QtDialogs(QString applicationTitle) : title_(std::move(applicationTitle)) {}
  ctl::Answer messageBox(const std::string& text, const std::string& caption, ctl::Buttons buttons,
                         ctl::MessageKind kind) override;
  bool runFileDialog(ctl::FileDialogKind kind, ctl::FileDialogSettings& settings) override;
  // Qt's name filters for a filter text such as "Dat Files|*.txt;*.dat".
  static QStringList nameFilters(const std::string& filter);
  // The icon a message box of a kind carries.
  static QMessageBox::Icon iconOf(ctl::MessageKind kind);

 private:
  QString title_;
};

}  // namespace frontend::qt
