// The Data Format page: the four format-record types, the personality format
// put aside by the combined types, and the per-group formats across group
// switches and changes of the group count.
#include "form_fixture.h"

namespace winkestav::testing {
namespace {

using Texts = std::vector<std::string>;

struct DataFormatPage : FormTest {
  void SetUp() override { newStudy(); }
  ctl::RadioButton& type(int t) {
    ctl::RadioButton* radios[] = {&form.RadFmtInfo1, &form.RadFmtInfo2, &form.RadFmtInfo3, &form.RadFmtInfo4};
    return *radios[t];
  }
  void showGroup(int g) { form.LstGrpFmt.userClick(g - 1); }
  // Types a format for each group in turn, "(Gg)" and, for type 3, "(Pg)".
  void typeEachGroup(int groups, bool personality) {
    for (int g = 1; g <= groups; ++g) {
      showGroup(g);
      form.TxtFortran.userEdit("(G" + std::to_string(g) + ")");
      if (personality) form.TxtFortranPer.userEdit("(P" + std::to_string(g) + ")");
    }
  }
  Texts shownTexts() { return {form.TxtFortran.Text(), form.TxtFortranPer.Text()}; }
};

TEST_F(DataFormatPage, TypesSwitchTheGroupListAndThePersonalityEdit) {
  struct Case {
    int type;
    bool perGroup;
    bool personality;
  };
  form.TxtNumGroups.userEdit("3");
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{0, false, false}}) {
    SCOPED_TRACE(c.type);
    form.Modified = false;
    type(c.type).userClick();
    EXPECT_TRUE(form.Modified);
    EXPECT_EQ(form.FormatRecordType(), c.type);
    EXPECT_EQ(form.PerGrpFmtShown, c.perGroup);
    EXPECT_EQ(form.LstGrpFmt.Enabled(), c.perGroup);
    EXPECT_EQ(form.DFLabelGrp.Enabled(), c.perGroup);
    EXPECT_EQ(form.LstGrpFmt.Items(), c.perGroup ? (Texts{"Group 1", "Group 2", "Group 3"}) : Texts{});
    EXPECT_EQ(form.PerFmtEnabled, c.personality);
    EXPECT_EQ(form.TxtFortranPer.Enabled(), c.personality);
    EXPECT_EQ(form.DFLabelPersonFmt.Enabled(), c.personality);
  }
}

TEST_F(DataFormatPage, PersonalityFormatIsPutAsideByCombinedTypes) {
  type(2).userClick();
  form.TxtFortranPer.userEdit("(2F3.0)");
  type(0).userClick();
  EXPECT_EQ(form.TxtFortranPer.Text(), "");
  EXPECT_EQ(form.SavedPerFormat, "(2F3.0)");
  type(2).userClick();
  EXPECT_EQ(form.TxtFortranPer.Text(), "(2F3.0)");

  form.Modified = false;
  form.FileNewItem.userClick();
  type(2).userClick();
  EXPECT_EQ(form.TxtFortranPer.Text(), "");
}

TEST_F(DataFormatPage, EachGroupKeepsItsFormats) {
  form.TxtNumGroups.userEdit("3");
  type(1).userClick();
  form.TxtFortran.userEdit("(A)");
  showGroup(2);
  EXPECT_EQ(form.TxtFortran.Text(), "");  // each group starts with the text shown when the type was chosen
  form.TxtFortran.userEdit("(B)");
  form.Modified = false;
  showGroup(1);
  EXPECT_EQ(form.TxtFortran.Text(), "(A)");
  EXPECT_FALSE(form.Modified);
  showGroup(2);
  EXPECT_EQ(form.TxtFortran.Text(), "(B)");

  // To a type for all groups and back: the formats are kept, the edit keeps its text.
  type(0).userClick();
  EXPECT_EQ(form.TxtFortran.Text(), "(B)");
  type(1).userClick();
  EXPECT_EQ(form.LstGrpFmt.Items(), (Texts{"Group 1", "Group 2", "Group 3"}));
  EXPECT_EQ(form.LstGrpFmt.ItemIndex(), 1);
  EXPECT_EQ(form.TxtFortran.Text(), "(B)");
  showGroup(1);
  EXPECT_EQ(form.TxtFortran.Text(), "(A)");
  EXPECT_EQ(*form.GrpDyFormats, (Texts{"(A)", "(B)", ""}));
}

TEST_F(DataFormatPage, SeparatePerGroupFormatsKeepTheirGroupThroughACombinedType) {
  addPersonality("Extra");
  form.TxtNumGroups.userEdit("2");
  type(3).userClick();
  typeEachGroup(2, true);
  // Combined per group, another group shown, back to separate per group.
  type(1).userClick();
  EXPECT_EQ(form.TxtFortranPer.Text(), "");
  showGroup(1);
  type(3).userClick();
  EXPECT_EQ(shownTexts(), (Texts{"(G1)", "(P1)"}));
  showGroup(2);
  EXPECT_EQ(shownTexts(), (Texts{"(G2)", "(P2)"}));
}

TEST_F(DataFormatPage, GroupCountChangesRebuildTheListAndKeepEveryFormat) {
  // Type 1, five groups, "Group 5" shown, then three groups and four: every
  // group of the count can be shown and no text is lost.
  type(1).userClick();
  form.TxtNumGroups.userEdit("5");
  EXPECT_EQ(form.LstGrpFmt.Count(), 5);
  typeEachGroup(5, false);
  ASSERT_EQ(form.ShownFmtGrp, 4);
  form.TxtNumGroups.userEdit("3");
  EXPECT_EQ(form.LstGrpFmt.Items(), (Texts{"Group 1", "Group 2", "Group 3"}));
  EXPECT_EQ(form.ShownFmtGrp, 2);
  EXPECT_EQ(form.LstGrpFmt.ItemIndex(), 2);
  EXPECT_EQ(form.TxtFortran.Text(), "(G3)");
  EXPECT_EQ(*form.GrpDyFormats, (Texts{"(G1)", "(G2)", "(G3)", "(G4)", "(G5)"}));
  form.TxtNumGroups.userEdit("4");
  EXPECT_EQ(form.LstGrpFmt.Count(), 4);
  showGroup(4);
  EXPECT_EQ(form.TxtFortran.Text(), "(G4)");
  form.TxtNumGroups.userEdit("7");
  showGroup(7);
  EXPECT_EQ(form.TxtFortran.Text(), "");
  showGroup(5);
  EXPECT_EQ(form.TxtFortran.Text(), "(G5)");
  EXPECT_EQ(form.GrpDyFormats->size(), 7u);

  // Groups added while a type for all groups is chosen get their slots too.
  type(0).userClick();
  form.TxtNumGroups.userEdit("9");
  EXPECT_EQ(form.LstGrpFmt.Count(), 0);
  EXPECT_EQ(form.GrpDyFormats->size(), 9u);
  type(1).userClick();
  EXPECT_EQ(form.LstGrpFmt.Count(), 9);
  showGroup(9);
  EXPECT_EQ(form.TxtFortran.Text(), "");
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DataFormatPage, GroupWithoutAFormatIsNamed) {
  struct Case {
    const char* what;
    int type;
    bool personalityVariable;
    Texts dyadic;  // typed for groups 1, 2, 3
    Texts personality;
    std::string fault;
  };
  const Case cases[] = {
      {"one format for all groups", 0, true, {"", "", ""}, {"", "", ""}, ""},
      {"every group has one", 1, false, {"(A)", "(B)", "(C)"}, {}, ""},
      {"group 2 empty", 1, false, {"(A)", "", "(C)"}, {}, "the format text of group 2 is empty"},
      {"group 3 blank", 1, false, {"(A)", "(B)", "   "}, {}, "the format text of group 3 is empty"},
      {"personality of group 1 empty", 3, true, {"(A)", "(B)", "(C)"}, {"", "(Q)", "(R)"},
       "the personality format text of group 1 is empty"},
      {"no personality variables", 3, false, {"(A)", "(B)", "(C)"}, {"", "", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.Modified = false;
    form.FileNewItem.userClick();
    if (c.personalityVariable) addPersonality("Extra");
    form.TxtNumGroups.userEdit("3");
    type(c.type).userClick();
    for (int g = 1; g <= 3 && form.PerGrpFmtShown; ++g) {
      showGroup(g);
      form.TxtFortran.userEdit(c.dyadic[g - 1]);
      if (c.type == 3) form.TxtFortranPer.userEdit(c.personality[g - 1]);
    }
    EXPECT_EQ(form.GroupFormatFault(), c.fault);
  }
}

}  // namespace
}  // namespace winkestav::testing
