// The Output page's result-file options and the File Names page's Run rule.
#include "winkestav/forms/frm_main.h"

namespace winkestav {

// Enables the optional result file names that the chosen options ask for.
void TFrm1::CheckOptFiles() {
  ShowResultFileNames(RadOut5.Checked(), RadAP5.Checked() || RadAP6.Checked());
}

// Run is possible once every file the chosen options need has a name.
void TFrm1::FileNameChangeCallback() {
  bool ready = !TxtSetFile.Text().empty() && !TxtDataFile.Text().empty() && !TxtOutFile.Text().empty() &&
               (!RadOut5.Checked() || !TxtCoVar.Text().empty()) &&
               (!(RadAP5.Checked() || RadAP6.Checked()) || !TxtIndDif.Text().empty());
  GenInstr.setEnabled(ready);
  BtnRun.setEnabled(ready);
}

}  // namespace winkestav
