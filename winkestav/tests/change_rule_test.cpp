// Which changes mark the study changed: every value that the set file holds,
// and nothing else (file names, list selections, the group format list, pages).
#include <functional>

#include "form_fixture.h"

namespace winkestav::testing {
namespace {

// One row of the table: act makes a single change on a prepared form, setsModified is the value
// Modified must have afterwards, and what names the row in a failure message.
struct Change {
  const char* what;
  std::function<void(ScriptedFrm1&)> act;
  bool setsModified;
};

// Values set by code (setText, setChecked) count as changes just like typed ones. RadInpPat1
// expects false because it is already checked in a new study, so the click alters nothing. The
// LstGrpFmt row enables the list itself, since the format types without per-group formats leave it
// disabled.
const Change kChanges[] = {
    {"TxtProgTitle typed", [](ScriptedFrm1& f) { f.TxtProgTitle.userEdit("Study"); }, true},
    {"ChkDyRec clicked", [](ScriptedFrm1& f) { f.ChkDyRec.userClick(); }, true},
    {"ChkJacknife clicked", [](ScriptedFrm1& f) { f.ChkJacknife.userClick(); }, true},
    {"ChkVarGrpSize clicked", [](ScriptedFrm1& f) { f.ChkVarGrpSize.userClick(); }, true},
    {"ChkDropSub clicked", [](ScriptedFrm1& f) { f.ChkDropSub.userClick(); }, true},
    {"ChkSelfM clicked", [](ScriptedFrm1& f) { f.ChkSelfM.userClick(); }, true},
    {"ChkReverseVar clicked", [](ScriptedFrm1& f) { f.ChkReverseVar.userClick(); }, true},
    {"RadInpPat0 clicked", [](ScriptedFrm1& f) { f.RadInpPat0.userClick(); }, true},
    {"RadInpPat2 clicked", [](ScriptedFrm1& f) { f.RadInpPat2.userClick(); }, true},
    {"RadInpPat1 clicked while checked", [](ScriptedFrm1& f) { f.RadInpPat1.userClick(); }, false},
    {"RBPerAfterDy set", [](ScriptedFrm1& f) { f.RBPerAfterDy.setChecked(true); }, true},
    {"RadFmtInfo3 clicked", [](ScriptedFrm1& f) { f.RadFmtInfo3.userClick(); }, true},
    {"RadOut5 clicked", [](ScriptedFrm1& f) { f.RadOut5.userClick(); }, true},
    {"RadAP6 clicked", [](ScriptedFrm1& f) { f.RadAP6.userClick(); }, true},
    {"RadIE2 clicked", [](ScriptedFrm1& f) { f.RadIE2.userClick(); }, true},
    {"ChkTechOut clicked", [](ScriptedFrm1& f) { f.ChkTechOut.userClick(); }, true},
    {"TxtFortran typed", [](ScriptedFrm1& f) { f.TxtFortran.userEdit("(25F1.0)"); }, true},
    {"TxtFortranPer set", [](ScriptedFrm1& f) { f.TxtFortranPer.setText("(5F2.0)"); }, true},
    {"TxtRevScore set", [](ScriptedFrm1& f) { f.TxtRevScore.setText("8"); }, true},
    {"TxtNumGroups typed", [](ScriptedFrm1& f) { f.TxtNumGroups.userEdit("4"); }, true},
    {"TxtSetFile typed", [](ScriptedFrm1& f) { f.TxtSetFile.userEdit("/d/a.set"); }, false},
    {"TxtDataFile typed", [](ScriptedFrm1& f) { f.TxtDataFile.userEdit("/d/a.txt"); }, false},
    {"TxtOutFile typed", [](ScriptedFrm1& f) { f.TxtOutFile.userEdit("/d/a.out"); }, false},
    {"TxtCoVar set", [](ScriptedFrm1& f) { f.TxtCoVar.setText("/d/c.out"); }, false},
    {"TxtIndDif set", [](ScriptedFrm1& f) { f.TxtIndDif.setText("/d/i.out"); }, false},
    {"TxtDyVars typed", [](ScriptedFrm1& f) { f.TxtDyVars.userEdit("Liking"); }, false},
    {"CmbDyVar item chosen", [](ScriptedFrm1& f) { f.CmbDyVar.userClick(0); }, false},
    {"CmbPerVar item chosen", [](ScriptedFrm1& f) { f.CmbPerVar.userClick(0); }, false},
    {"LstGroups item chosen", [](ScriptedFrm1& f) { f.LstGroups.userClick(0); }, false},
    {"LstGrpFmt item chosen", [](ScriptedFrm1& f) { f.LstGrpFmt.setEnabled(true); f.LstGrpFmt.userClick(0); }, false},
    {"another page chosen", [](ScriptedFrm1& f) { f.PageControl1.userSelectPage(3); }, false},
};

TEST_F(FormTest, ChangeRule) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    // Dialogs, application and form are new for each row, so no row sees what an earlier one
    // changed. Each is declared after the object it uses and therefore destroyed before it.
    ctl::ScriptedDialogs d;
    ctl::Application a{"WinKestav", d};
    ScriptedFrm1 f{a};
    f.Show();
    f.FileNewItem.userClick();
    // Gives CmbDyVar and CmbPerVar one entry each, so the rows that choose item 0 have something
    // to choose.
    f.TxtDyVars.userEdit("Trust");
    f.CmdDyVarAdd.userClick();
    f.TxtPerVars.userEdit("Age");
    f.CmdPerVarAdd.userClick();
    // Cleared after the set-up and directly before act, so that the flag shows the effect of this
    // one change. Without this, a mark left by adding the variables could hide a row that fails to
    // set it, or break one that expects false.
    f.Modified = false;
    change.act(f);
    EXPECT_EQ(f.Modified, change.setsModified);
    // The dialogs also cover the set-up: neither New on the untouched form nor the change itself
    // may show a message.
    EXPECT_TRUE(d.boxes.empty());
  }
}

// Starting a new study over an edited one must restore the defaults and still end with Modified
// false. As ChangeRule shows, values set by code mark the study too, so resetting the controls
// must not leave the flag set.
TEST_F(FormTest, NewAndStartLeaveTheStudyUnchanged) {
  EXPECT_FALSE(form.Modified);
  newStudy();
  form.TxtProgTitle.userEdit("Study");
  form.ChkJacknife.userClick();
  form.RadOut3.userClick();
  // The answer has to be queued before the click, because the edits above have marked the study
  // and the question comes up during New.
  dialogs.answer(ctl::Answer::No);
  form.BtnNewSet.userClick();
  EXPECT_FALSE(form.Modified);
  EXPECT_EQ(form.TxtProgTitle.Text(), "");
  EXPECT_FALSE(form.ChkJacknife.Checked());
  // Both buttons are checked: RadOut1 must be chosen again and RadOut3, clicked above, must be
  // released.
  EXPECT_TRUE(form.RadOut1.Checked());
  EXPECT_FALSE(form.RadOut3.Checked());
}

}  // namespace
}  // namespace winkestav::testing
