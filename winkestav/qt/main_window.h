// The window that draws WinKestav's main form.
#pragma once

#include <QMainWindow>

#include "winkestav/forms/frm_main.h"
#include "frontend/qt/binders.h"

class QMenu;

namespace winkestav::qt {

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(TFrm1& form);
  ~MainWindow() override;
  Binding& binding() { return binding_; }

 private:
  void buildMenu(QMenu* menu, ctl::Control& parent);
  QWidget* basicPage();
  QWidget* variablesPage();
  QWidget* dataFormatPage();
  QWidget* outputPage();
  QWidget* constructsPage();
  QWidget* correlatedErrorsPage();
  QWidget* fileNamesPage();

  TFrm1& form_;
  Binding binding_;
};

}  // namespace winkestav::qt
