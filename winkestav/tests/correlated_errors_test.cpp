// The Correlated Errors page and the check of the correlated indicator record:
// which partners are offered, what Correlate and Uncorrelate write, and how the
// check pairs, dissolves, refuses and renumbers.
#include <functional>

#include "form_fixture.h"

namespace winkestav::testing {
namespace {

using Names = std::vector<std::string>;

struct CorrelatedErrors : FormTest {
  void SetUp() override { newStudy(); }
  // Variables with the given construct numbers (names V1, V2, ..., or A, B, ...) and as many
  // constructs as the largest number, set as a set file would leave them.
  void study(const std::vector<int>& constructs, const std::string& cor, bool letters = false) {
    int count = 0;
    for (int c : constructs) count = std::max(count, c);
    for (int c = 1; c <= count; ++c) {
      form.TxtConstruct.userEdit("C" + std::to_string(c));
      form.CmdConstAdd.userClick();
    }
    for (std::size_t k = 0; k < constructs.size(); ++k)
      addDyadic(letters ? std::string(1, static_cast<char>('A' + k)) : "V" + std::to_string(k + 1));
    for (std::size_t k = 0; k < constructs.size(); ++k) form.DyVarList[k].construct = constructs[k];
    form.RebuildConstructRecord();
    form.CorRecInfo.setText(cor);
    dialogs.boxes.clear();
  }
  void choose(int variable) { form.CorAvailVarList.userClick(variable); }
  void correlateWith(int partnerItem) {
    form.CorMapVarList.userClick(partnerItem);
    form.PBCorConnect.userClick();
  }
};

TEST_F(CorrelatedErrors, TwoConstructsOfTwoPairTheSecondIndicatorsThemselves) {
  study({1, 1, 2, 2}, "01020304");
  choose(0);
  EXPECT_EQ(form.CorSelectedVar, "V1");
  EXPECT_EQ(form.CorMapVarList.Items(), (Names{"V3", "V4"}));
  EXPECT_EQ(form.CorVarList.Items(), (Names{}));
  form.CorMapVarList.userClick(0);
  EXPECT_EQ(form.CorPartnerVar, "V3");
  EXPECT_TRUE(form.PBCorConnect.Enabled());
  EXPECT_FALSE(form.PBCorDisconnect.Enabled());
  form.Modified = false;
  form.PBCorConnect.userClick();
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(form.CorVarList.Items(), (Names{"V3"}));
  EXPECT_EQ(form.CorMapVarList.Items(), (Names{}));
  // The check after Correlate leaves the second indicators one way to pair.
  EXPECT_EQ(form.CorRecInfo.Text(), "01020102");
  EXPECT_TRUE(form.PBCorConnect.Enabled());
  choose(1);
  EXPECT_EQ(form.CorVarList.Items(), (Names{"V4"}));
  EXPECT_FALSE(form.PBCorConnect.Enabled() || form.PBCorDisconnect.Enabled());  // no stale partner
  form.PBCorConnect.userClick();
  EXPECT_EQ(form.CorRecInfo.Text(), "01020102");

  // Before the automatic pairing, the second indicators are the only candidates.
  form.CorRecInfo.setText("01020104");
  choose(1);
  EXPECT_EQ(form.CorMapVarList.Items(), (Names{"V4"}));
  EXPECT_TRUE(form.VerifyCorrelatedErrors(true));
  EXPECT_EQ(form.CorRecInfo.Text(), "01020102");
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(CorrelatedErrors, PartnerListsLeaveOutWhatCannotBePaired) {
  // C1 {V1,V2}, C2 {V3,V4}, C3 {V5,V6,V7}, C4 {V8}.
  study({1, 1, 2, 2, 3, 3, 3, 4}, "0102030405060708");
  choose(7);  // a single indicator
  EXPECT_EQ(form.CorMapVarList.Count() + form.CorVarList.Count(), 0);
  choose(4);  // no other construct has three indicators
  EXPECT_EQ(form.CorMapVarList.Count() + form.CorVarList.Count(), 0);
  choose(0);
  EXPECT_EQ(form.CorMapVarList.Items(), (Names{"V3", "V4"}));

  // A reversed partner is listed with its mark.
  form.ChkReverseVar.userClick();
  form.CmbDyVar.userClick(2);
  form.CmdDyVarRev.userClick();
  form.CorRecInfo.setText("0102010405060708");
  choose(0);
  EXPECT_EQ(form.CorVarList.Items(), (Names{"V3 R"}));
  // Two indicators of one construct never keep one number: the shown variable's wins.
  form.CorRecInfo.setText("0101010405060708");
  choose(0);
  EXPECT_EQ(form.CorRecInfo.Text(), "0100010405060708");
}

TEST_F(CorrelatedErrors, CorrelateJoinsNumbersAndUncorrelateFreesOne) {
  struct Case {
    const char* before;
    int partner;  // item of CorMapVarList for V1
    const char* after;
  };
  // Both numbered: the smaller wins everywhere; one "00": it takes the other's;
  // both "00": the smallest free number.
  const Case cases[] = {
      {"03020104050607", 0, "01020102030405"},
      {"00020004050607", 0, "01020102030405"},
      {"01020004050607", 1, "01020201030405"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    form.CmbConst.Clear();
    form.CmbDyVar.Clear();
    form.DyVarList.clear();
    form.CorRecInfo.Clear();
    study({1, 1, 2, 2, 3, 4, 5}, c.before);
    choose(0);
    correlateWith(c.partner);
    EXPECT_EQ(form.CorRecInfo.Text(), c.after);
  }

  choose(0);
  form.CorVarList.userClick(0);
  EXPECT_TRUE(form.PBCorDisconnect.Enabled());
  EXPECT_FALSE(form.PBCorConnect.Enabled());
  form.Modified = false;
  form.PBCorDisconnect.userClick();
  EXPECT_TRUE(form.Modified);
  EXPECT_FALSE(form.PBCorConnect.Enabled() || form.PBCorDisconnect.Enabled());
  EXPECT_EQ(form.CorRecInfo.Text(), "01020200030405");
}

TEST_F(CorrelatedErrors, CheckOfTheRecord) {
  struct Case {
    const char* what;
    std::vector<int> constructs;
    const char* before;
    bool ok;
    const char* after;    // the record after the check
    const char* message;  // why the save is refused, on failure
  };
  const Case cases[] = {
      {"pairs the second indicators", {1, 1, 2, 2}, "01020103", true, "01020102", ""},
      {"unnumbered variables get numbers of their own", {1, 1, 2, 2}, "00000000", true, "01020304", ""},
      {"renumbers in order of first use", {1, 1, 2, 2}, "07050705", true, "01020102", ""},
      {"short record: missing entries unnumbered", {1, 1, 2}, "03", true, "010203", ""},
      {"three against two: the smaller construct is dissolved", {1, 1, 1, 2, 2}, "0102030102", true, "0102030405",
       ""},
      {"two against three: refused", {1, 1, 2, 2, 2}, "0102010203", false, "0102010203",
       "Construct 1 and 2 have different number of variables."},
      {"two of one construct", {1, 1, 2}, "010103", false, "010103", "Variables 1 and 2 cannot be correlated."},
      {"two unpaired indicators", {1, 1, 1, 2, 2, 2}, "010203010506", false, "010203010506",
       "Construct 1 has more than one unspecified variables."},
      {"a single indicator's fix stays after a later failure", {2, 2, 1, 3}, "01010103", false, "01010203",
       "Variables 1 and 2 cannot be correlated."},
      {"a construct the pairing leaves unpaired is refused", {1, 1, 2, 2}, "01020101", false, "01020101",
       "Variables 3 and 4 cannot be correlated."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.CmbConst.Clear();
    form.CmbDyVar.Clear();
    form.DyVarList.clear();
    form.CorRecInfo.Clear();
    study(c.constructs, c.before);
    EXPECT_EQ(form.VerifyCorrelatedErrors(true), c.ok);
    EXPECT_EQ(form.CorRecInfo.Text(), c.after);
    if (c.ok) {
      EXPECT_TRUE(dialogs.boxes.empty());
      // The writer checks twice: a record that passed passes again unchanged.
      EXPECT_TRUE(form.VerifyCorrelatedErrors(false));
      EXPECT_EQ(form.CorRecInfo.Text(), c.after);
    } else {
      ASSERT_EQ(dialogs.boxes.size(), 1u);
      EXPECT_EQ(dialogs.boxes[0].text, "The set file was not saved: " + std::string(c.message));
      EXPECT_EQ(dialogs.boxes[0].caption, "");
    }
  }
}

TEST_F(CorrelatedErrors, CheckWithoutMessagesAndWithoutConstructs) {
  addDyadic("A");
  addDyadic("B");
  form.CorRecInfo.setText("0101");
  EXPECT_TRUE(form.VerifyCorrelatedErrors(true));  // no constructs: nothing to check
  EXPECT_EQ(form.CorRecInfo.Text(), "0101");
  study({1, 1}, "0101");
  EXPECT_FALSE(form.VerifyCorrelatedErrors(false));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(CorrelatedErrors, RemovingAVariableKeepsThePairs) {
  study({1, 1, 3, 2, 2}, "0102050102");
  form.CmbDyVar.userClick(2);
  form.CmdDyVarRem.userClick();
  EXPECT_EQ(form.CorRecInfo.Text(), "01020102");
  form.CorRecInfo.setText("03040304");
  EXPECT_TRUE(form.VerifyCorrelatedErrors(true));
  EXPECT_EQ(form.CorRecInfo.Text(), "01020102");
}

// The pair chosen on the Correlated Errors page is the pair Correlate and
// Uncorrelate act on, also after a variable was moved or removed on the
// Variables page: A B C D E with X = (A, E) and Y = (C, D), A and C chosen.
TEST_F(CorrelatedErrors, ButtonsActOnTheChosenPairAfterTheVariablesChanged) {
  const struct {
    const char* what;
    std::function<void(TFrm1&)> change;
    const char* correlated;    // after Correlate, from no correlations
    const char* uncorrelated;  // after Uncorrelate, from A with C and D with E
  } cases[] = {
      {"D moved up",
       [](TFrm1& f) {
         f.CmbDyVar.userClick(3);
         f.UDDy.userClick(ctl::UDBtnType::btNext);
       },
       "0102030103", "0102030003"},
      {"B removed",
       [](TFrm1& f) {
         f.CmbDyVar.userClick(1);
         f.CmdDyVarRem.userClick();
       },
       "01010202", "01000303"},
  };
  for (bool correlate : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (correlate ? ", Correlate" : ", Uncorrelate"));
      form.Modified = false;
      form.FileNewItem.userClick();
      study({1, 0, 2, 2, 1}, correlate ? "0102030405" : "0102010303", true);
      const int corPage = form.CorError.pageIndex();
      form.PageControl1.userSelectPage(corPage);
      choose(0);
      if (correlate) {
        ASSERT_EQ(form.CorMapVarList.Items(), (Names{"C", "D"}));
        form.CorMapVarList.userClick(0);
      } else {
        ASSERT_EQ(form.CorVarList.Items(), (Names{"C"}));
        form.CorVarList.userClick(0);
      }
      form.PageControl1.userSelectPage(form.Variables.pageIndex());
      c.change(form);
      form.PageControl1.userSelectPage(corPage);
      (correlate ? form.PBCorConnect : form.PBCorDisconnect).userClick();
      EXPECT_EQ(form.CorRecInfo.Text(), correlate ? c.correlated : c.uncorrelated);
      EXPECT_TRUE(dialogs.boxes.empty());
    }
  }
}

}  // namespace
}  // namespace winkestav::testing
