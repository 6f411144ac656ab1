// The Variables page: adding, removing, renaming, reverse scoring and moving
// dyadic and personality variables, with DyVarList and the construct and
// correlated indicator records kept in step with the lists.
#include "form_fixture.h"

namespace winkestav::testing {
namespace {

using Names = std::vector<std::string>;

// Each test starts from its own new study, so list positions and record strings can be worked out
// from the adds the test makes itself.
struct VariablesPage : FormTest {
  void SetUp() override { newStudy(); }
  void addFive() {
    for (const char* n : {"V1", "V2", "V3", "V4", "V5"}) addDyadic(n);
  }
};

// The limit is inclusive: the twentieth add raises no box, while the next is refused with one
// warning and changes neither the list nor DyVarList.
TEST_F(VariablesPage, TwentyDyadicVariablesAndNoMore) {
  for (int i = 1; i <= 20; ++i) addDyadic("V" + std::to_string(i));
  EXPECT_EQ(form.CmbDyVar.Count(), 20);
  EXPECT_TRUE(dialogs.boxes.empty());
  addDyadic("V21");
  EXPECT_EQ(form.CmbDyVar.Count(), 20);
  EXPECT_EQ(form.DyVarList.size(), 20u);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "There cannot be more than 20 dyadic variables");
  EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
  EXPECT_EQ(dialogs.boxes[0].buttons, ctl::Buttons::Ok);
  // A refused name stays in the edit, whereas a successful add clears it.
  EXPECT_EQ(form.TxtDyVars.Text(), "V21");
  // The record holds two characters per variable, so 20 variables give 40. A length of 42 would
  // mean the refused add had still written a record.
  EXPECT_EQ(form.CorRecInfo.Text().size(), 40u);
}

TEST_F(VariablesPage, AddTrimsIgnoresBlankNamesAndKeepsRecordsInStep) {
  // Blanks trim down to an empty name, which Add ignores without marking the study as modified.
  form.TxtDyVars.userEdit("   ");
  form.CmdDyVarAdd.userClick();
  EXPECT_EQ(form.CmbDyVar.Count(), 0);
  EXPECT_FALSE(form.Modified);
  addDyadic("  Liking ");
  addDyadic("Trust");
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"Liking", "Trust"}));
  EXPECT_EQ(dyadicNames(), (Names{"Liking", "Trust"}));
  EXPECT_EQ(form.TxtDyVars.Text(), "");
  EXPECT_TRUE(form.TxtDyVars.focused());
  EXPECT_EQ(form.ConRecInfo.Text(), "0000");
  // Both records grow by one two-character pair per add. In CorRecInfo the first variable holds
  // "01" and the second "00", while ConRecInfo holds "00" for both.
  EXPECT_EQ(form.CorRecInfo.Text(), "0100");
  EXPECT_EQ(form.CorAvailVarList.Items(), (Names{"Liking", "Trust"}));
  EXPECT_TRUE(form.Modified);
}

TEST_F(VariablesPage, KeysEnterAddsDeleteRemovesDotIsAName) {
  form.TxtDyVars.userEdit("a.b");
  EXPECT_EQ(form.TxtDyVars.userKeyPress('.'), '.');  // passed on, nothing removed
  // 13 is the Enter character. It triggers the add and is still handed back unchanged.
  EXPECT_EQ(form.TxtDyVars.userKeyPress(13), 13);
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"a.b"}));
  addDyadic("c");
  form.CmbDyVar.userClick(0);
  // The character '.' has code 46, which is also the Windows virtual key code for Delete. A key
  // press must therefore not be treated as a key down, or typing a dot would remove the selected
  // variable.
  form.CmbDyVar.userKeyPress('.');
  EXPECT_EQ(form.CmbDyVar.Count(), 2);
  form.CmbDyVar.userKeyDown(ctl::Key::Delete);
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"c"}));
  EXPECT_EQ(dyadicNames(), (Names{"c"}));
}

TEST_F(VariablesPage, RemoveTheThirdOfFive) {
  addFive();
  // Distinct pairs show which one is cut. Index 2 owns the characters at offsets 4 and 5, so "03"
  // must go and the later pairs close up.
  form.CorRecInfo.setText("0102030405");
  form.CmbDyVar.userClick(2);
  EXPECT_EQ(form.TxtDyVars.Text(), "V3");
  // The adds have already set the flag, so it is cleared here to let the later check prove that
  // the removal sets it.
  form.Modified = false;
  form.CmdDyVarRem.userClick();
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"V1", "V2", "V4", "V5"}));
  EXPECT_EQ(dyadicNames(), (Names{"V1", "V2", "V4", "V5"}));
  EXPECT_EQ(form.CorRecInfo.Text(), "01020405");
  EXPECT_EQ(form.ConRecInfo.Text(), "00000000");
  EXPECT_EQ(form.TxtDyVars.Text(), "");
  EXPECT_TRUE(form.Modified);

  // With nothing selected Remove does nothing.
  form.Modified = false;
  form.CmdDyVarRem.userClick();
  EXPECT_EQ(form.CmbDyVar.Count(), 4);
  EXPECT_FALSE(form.Modified);
}

// Names need not be unique, so reversing, renaming and removing must work by list index. A search
// by name would hit the first "Same" instead of the selected one.
TEST_F(VariablesPage, EqualNamesActOnTheSelectedVariable) {
  addDyadic("Same");
  addDyadic("Other");
  addDyadic("Same");
  // This tags the first "Same" so that it can be told from its namesakes at the end.
  form.DyVarList[0].construct = 1;
  form.CmbDyVar.userClick(2);

  form.ChkReverseVar.userClick();
  form.CmbDyVar.userClick(2);
  form.CmdDyVarRev.userClick();
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"Same", "Other", "Same R"}));
  EXPECT_EQ(form.DyVarList[2].reversed, 1);
  EXPECT_EQ(form.DyVarList[0].reversed, 0);
  EXPECT_EQ(form.CmbDyVar.ItemIndex(), -1);  // the replacement loses the selection
  // Reverse scoring has to be off before the rename below, because the rename button is disabled
  // while it is on. Switching it off also strips the " R" from the third item.
  form.ChkReverseVar.userClick();

  form.CmbDyVar.userClick(2);
  form.TxtDyVars.userEdit("Third");
  form.CmdDyVarRename.userClick();
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"Same", "Other", "Third"}));
  EXPECT_EQ(dyadicNames(), (Names{"Same", "Other", "Third"}));

  form.TxtDyVars.userEdit("Same");
  form.CmdDyVarAdd.userClick();
  form.CmbDyVar.userClick(3);
  form.CmdDyVarRem.userClick();
  EXPECT_EQ(dyadicNames(), (Names{"Same", "Other", "Third"}));
  EXPECT_EQ(form.DyVarList[0].construct, 1);  // the first "Same" is untouched
}

TEST_F(VariablesPage, RenameTakesTrimmedAndEmptyNames) {
  addDyadic("Liking");
  form.CmbDyVar.userClick(0);
  form.TxtDyVars.userEdit("  Warmth ");
  form.Modified = false;
  form.CmdDyVarRename.userClick();
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"Warmth"}));
  EXPECT_EQ(form.TxtDyVars.Text(), "");
  EXPECT_TRUE(form.Modified);
  form.CmbDyVar.userClick(0);
  // Unlike Add, Rename accepts an empty name and keeps the variable in the list.
  form.TxtDyVars.userEdit("");
  form.CmdDyVarRename.userClick();
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{""}));
  EXPECT_EQ(dyadicNames(), (Names{""}));
}

TEST_F(VariablesPage, ReverseScoringOnAndOff) {
  addDyadic("A");
  addDyadic("B");
  addDyadic("C");
  EXPECT_FALSE(form.CmdDyVarRev.Enabled());
  EXPECT_FALSE(form.TxtRevScore.Visible());

  form.ChkReverseVar.userClick();
  EXPECT_TRUE(form.CmdDyVarRev.Enabled());
  EXPECT_TRUE(form.LBLRevScore.Visible() && form.TxtRevScore.Visible());
  EXPECT_FALSE(form.CmdDyVarRename.Enabled());
  form.TxtRevScore.userEdit("8");
  for (int i : {0, 2}) {
    // Each toggle replaces the list item and so loses the selection, which is why the variable is
    // picked again every time.
    form.CmbDyVar.userClick(i);
    form.CmdDyVarRev.userClick();
  }
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"A R", "B", "C R"}));
  form.CmbDyVar.userClick(2);
  EXPECT_EQ(form.TxtDyVars.Text(), "C R");
  form.CmdDyVarRev.userClick();  // toggles back
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"A R", "B", "C"}));
  EXPECT_EQ(form.TxtDyVars.Text(), "");

  form.Modified = false;
  // Switching the option off clears every reversed flag and " R" suffix, but the score in
  // TxtRevScore is hidden and not erased.
  form.ChkReverseVar.userClick();
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"A", "B", "C"}));
  for (const auto& v : form.DyVarList) EXPECT_EQ(v.reversed, 0);
  EXPECT_FALSE(form.CmdDyVarRev.Enabled());
  EXPECT_FALSE(form.TxtRevScore.Visible());
  EXPECT_TRUE(form.CmdDyVarRename.Enabled());
  EXPECT_EQ(form.TxtRevScore.Text(), "8");

  form.ChkReverseVar.userClick();  // the marks do not come back
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"A", "B", "C"}));
}

TEST_F(VariablesPage, ArrowsMoveTheVariableWithItsNumbers) {
  addDyadic("A");
  addDyadic("B");
  addDyadic("C");
  // The construct number and the distinct pairs travel with their variables, so a move that
  // reordered the names alone would show up.
  form.DyVarList[0].construct = 1;
  form.CorRecInfo.setText("010203");
  form.ConRecInfo.setText("010002");

  struct Move {
    int selected;
    ctl::UDBtnType arrow;
    Names order;
    const char* cor;
    const char* con;
    int selectedAfter;
  };
  // The rows build on each other, each starting from the order the last one left. In the third, A
  // moves down from index 0 to 1, so the first two pairs swap: "010203" becomes "020103" and
  // "010002" becomes "000102".
  const Move moves[] = {
      {0, ctl::UDBtnType::btNext, {"A", "B", "C"}, "010203", "010002", 0},  // first up: nothing moves
      {2, ctl::UDBtnType::btPrev, {"A", "B", "C"}, "010203", "010002", 2},  // last down: nothing moves
      {0, ctl::UDBtnType::btPrev, {"B", "A", "C"}, "020103", "000102", 1},
      {2, ctl::UDBtnType::btNext, {"B", "C", "A"}, "020301", "000201", 1},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.selected);
    form.CmbDyVar.userClick(m.selected);
    form.Modified = false;
    form.UDDy.userClick(m.arrow);
    // An arrow click marks the study even at the ends of the list, where nothing moves.
    EXPECT_TRUE(form.Modified);
    EXPECT_EQ(form.CmbDyVar.Items(), m.order);
    EXPECT_EQ(dyadicNames(), m.order);
    EXPECT_EQ(form.CorRecInfo.Text(), m.cor);
    EXPECT_EQ(form.ConRecInfo.Text(), m.con);
    EXPECT_EQ(form.CmbDyVar.ItemIndex(), m.selectedAfter);
  }
  // A began at index 0 and ends at index 2, with its construct number still attached.
  EXPECT_EQ(form.DyVarList[2].construct, 1);

  // With nothing selected the arrows move nothing but still mark the study.
  form.CmbDyVar.setItemIndex(-1);
  form.Modified = false;
  form.UDDy.userClick(ctl::UDBtnType::btPrev);
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(dyadicNames(), (Names{"B", "C", "A"}));
}

TEST_F(VariablesPage, PersonalityVariables) {
  EXPECT_FALSE(form.GroupBoxPV.Enabled());
  addPersonality("Age");
  addPersonality("Sex");
  EXPECT_TRUE(form.GroupBoxPV.Enabled() && form.RBPerBeforeDy.Enabled() && form.RBPerAfterDy.Enabled());
  // Personality variables get no entry in DyVarList.
  EXPECT_TRUE(form.DyVarList.empty());

  form.CmbPerVar.userClick(1);
  EXPECT_EQ(form.TxtPerVars.Text(), "Sex");
  form.UDPer.userClick(ctl::UDBtnType::btNext);
  EXPECT_EQ(form.CmbPerVar.Items(), (Names{"Sex", "Age"}));
  EXPECT_EQ(form.CmbPerVar.ItemIndex(), 0);
  form.TxtPerVars.userEdit("Gender");
  form.CmdPerVarRename.userClick();
  EXPECT_EQ(form.CmbPerVar.Items(), (Names{"Gender", "Age"}));

  for (int i = 0; i < 2; ++i) {
    form.CmbPerVar.userClick(0);
    form.CmdPerVarRem.userClick();
    // The group stays enabled while one variable is left and is disabled when the last one goes.
    EXPECT_EQ(form.GroupBoxPV.Enabled(), i == 0);
  }
  EXPECT_FALSE(form.RBPerBeforeDy.Enabled() || form.RBPerAfterDy.Enabled());

  for (int i = 1; i <= 21; ++i) addPersonality("P" + std::to_string(i));
  EXPECT_EQ(form.CmbPerVar.Count(), 20);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "There cannot be more than 20 personality variables");
  EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
}

TEST_F(VariablesPage, NameEditsLimitTypingOnly) {
  EXPECT_FALSE(form.TxtDyVars.userEdit("ElevenChars"));
  EXPECT_EQ(form.TxtDyVars.Text(), "");
  EXPECT_TRUE(form.TxtDyVars.userEdit("TenChars10"));
  // The refused typing leaves "TenChars10" in the edit, so the Add click stores that name instead.
  addDyadic("LongerThanTen");  // typed into the edit it is refused
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"TenChars10"}));
  form.TxtDyVars.setText("LongerThanTen");  // set by code it is kept whole
  form.CmdDyVarAdd.userClick();
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"TenChars10", "LongerThanTen"}));
}

TEST_F(VariablesPage, NewEmptiesThePage) {
  addDyadic("A");
  addPersonality("P");
  form.ChkSelfM.userClick();
  form.ChkReverseVar.userClick();
  form.TxtRevScore.userEdit("6");
  // The answer is queued before the click, since New asks its question while the click is being
  // handled.
  dialogs.answer(ctl::Answer::No);
  form.BtnNewSet.userClick();
  EXPECT_EQ(form.CmbDyVar.Count() + form.CmbPerVar.Count(), 0);
  EXPECT_TRUE(form.DyVarList.empty());
  // The joined text is empty only if all three parts are, so one check covers both records and the
  // score.
  EXPECT_EQ(form.CorRecInfo.Text() + form.ConRecInfo.Text() + form.TxtRevScore.Text(), "");
  EXPECT_FALSE(form.ChkSelfM.Checked() || form.ChkReverseVar.Checked());
  EXPECT_FALSE(form.GroupBoxPV.Enabled());
  EXPECT_TRUE(form.RBPerBeforeDy.Checked());
}

}  // namespace
}  // namespace winkestav::testing
