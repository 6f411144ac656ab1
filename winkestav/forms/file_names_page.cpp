// The Output page's result-file options and the File Names page's Run rule.
#include "winkestav/forms/frm_main.h"

namespace winkestav {

// Enables the optional result file names that the chosen options ask for.
void TFrm1::CheckOptFiles() {
  ShowResultFileNames(RadOut5.Checked(), RadAP5.Checked() || RadAP6.Checked());
}

// Run is possible once every file the chosen options need has a name; blanks are none.
void TFrm1::FileNameChangeCallback() {
  auto named = [](const ctl::Edit& edit) { return !FileNameIn(edit).empty(); };
  bool ready = named(TxtSetFile) && named(TxtDataFile) && named(TxtOutFile) &&
               (!RadOut5.Checked() || named(TxtCoVar)) &&
               (!(RadAP5.Checked() || RadAP6.Checked()) || named(TxtIndDif));
  GenInstr.setEnabled(ready);
  BtnRun.setEnabled(ready);
}

}  // namespace winkestav
