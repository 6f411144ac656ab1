// The window that draws WinKestav's main form.
#pragma once

#include "winkestav/forms/frm_main.h"
#include "frontend/qt/main_window_base.h"

namespace winkestav::qt {

class MainWindow : public frontend::qt::MainWindowBase {
 public:
  explicit MainWindow(TFrm1& form);

 private:
  QWidget* basicPage();
  QWidget* dataFormatPage();
  QWidget* outputPage();

  TFrm1& form_;
};

}  // namespace winkestav::qt
