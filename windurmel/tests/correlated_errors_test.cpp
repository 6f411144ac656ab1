// Correlate and Uncorrelate act on the pair chosen on the Correlated Errors
// page, also after a variable was moved on the Variables page.
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

using CorrelatedErrors = BlockStudy;

// A B C D E with X = (A, E) and Y = (C, D); A and C chosen, then D moved up.
TEST_F(CorrelatedErrors, ButtonsActOnTheChosenPairAfterAVariableMoved) {
  for (bool correlate : {true, false}) {
    SCOPED_TRACE(correlate ? "Correlate" : "Uncorrelate");
    form.Modified = false;
    form.FileNewItem.userClick();
    for (const char* name : {"A", "B", "C", "D", "E"}) addDyadic(name);
    for (const char* name : {"X", "Y"}) {
      form.TxtConstruct.userEdit(name);
      form.CmdConstAdd.userClick();
    }
    form.CmbConst.userClick(0);
    form.LstVars.userClick(0);
    form.LstVars.userClick(4);
    form.CmdVarsConstAdd.userClick();
    form.CmbConst.userClick(1);
    form.LstVars.userClick(1);
    form.LstVars.userClick(2);
    form.CmdVarsConstAdd.userClick();
    if (!correlate) form.CorRecInfo.setText("0102010303");  // A with C, D with E

    const int corPage = form.CorError.pageIndex();
    form.PageControl1.userSelectPage(corPage);
    form.CorAvailVarList.userClick(0);
    ctl::ListBox& partners = correlate ? form.CorMapVarList : form.CorVarList;
    ASSERT_EQ(partners.Item(0), "C");
    partners.userClick(0);
    form.PageControl1.userSelectPage(form.Variables.pageIndex());
    form.CmbDyVar.userClick(3);
    form.UDDy.userClick(ctl::UDBtnType::btNext);
    form.PageControl1.userSelectPage(corPage);
    (correlate ? form.PBCorConnect : form.PBCorDisconnect).userClick();
    // A B D C E: A with C (and D with E paired by the check), or C alone uncorrelated.
    EXPECT_EQ(form.CorRecInfo.Text(), correlate ? "0102030103" : "0102030003");
    EXPECT_TRUE(dialogs.boxes.empty());
  }
}

}  // namespace
}  // namespace windurmel::testing
