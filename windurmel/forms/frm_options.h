// WinDurmel's options form: the path of durmel, kept in windml.cfg.
#pragma once

#include "frontend/forms/options_form.h"

namespace windurmel {

class TFrmOptions : public frontend::OptionsFormBase {
 public:
  TFrmOptions(ctl::Application& app, ctl::Edit& exeDir, std::string startupDir)
      : OptionsFormBase(app,
                        {"windml.cfg", "dmlpath", "TxtdmlPath", "WinDurmel - Durmel.exe Directory",
                         "Path to durmel.exe", "durmel"},
                        exeDir, std::move(startupDir)) {}
  ctl::Edit& TxtdmlPath = PathEdit;
};

}  // namespace windurmel
