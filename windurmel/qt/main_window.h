// The window that draws WinDurmel's main form.
#pragma once

#include "frontend/qt/main_window_base.h"
#include "windurmel/forms/frm_main.h"

namespace windurmel::qt {

class MainWindow : public frontend::qt::MainWindowBase {
 public:
  explicit MainWindow(TFrm1& form);

 private:
  QWidget* basicPage();
  QWidget* dataFormatPage();
  QWidget* outputPage();
  QWidget* reorderPage();

  TFrm1& form_;
};

}  // namespace windurmel::qt
