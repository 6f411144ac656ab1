// WinKestav's options form: the path of kestav, kept in winksv.cfg.
#pragma once

#include "frontend/forms/options_form.h"

namespace winkestav {

class TFrmOptions : public frontend::OptionsFormBase {
 public:
  TFrmOptions(ctl::Application& app, ctl::Edit& exeDir, std::string startupDir)
      : OptionsFormBase(app,
                        {"winksv.cfg", "ksvpath", "TxtKsvPath", "WinKestav - Kestav.exe Directory",
                         "Path to kestav.exe", "kestav"},
                        exeDir, std::move(startupDir)) {}
  ctl::Edit& TxtKsvPath = PathEdit;
};

}  // namespace winkestav
