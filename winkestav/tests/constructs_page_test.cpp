// The Constructs page: adding, selecting and removing constructs, assigning and
// releasing variables, and the constructs a save gives to lonely variables.
// Variables belong to their construct by number, so equal names never mix up.
#include "form_fixture.h"

namespace winkestav::testing {
namespace {

using Names = std::vector<std::string>;

struct ConstructsPage : FormTest {
  void SetUp() override { newStudy(); }
  void addConstruct(const std::string& name) {
    form.TxtConstruct.userEdit(name);
    form.CmdConstAdd.userClick();
  }
  void select(int construct) { form.CmbConst.userClick(construct); }
  // Puts the variables shown at these places of "Variables Not in a Construct"
  // into the construct shown in the label.
  void assign(std::initializer_list<int> items) {
    for (int i : items) form.LstVars.userClick(i);
    form.CmdVarsConstAdd.userClick();
  }
  std::vector<int> constructs() const {
    std::vector<int> numbers;
    for (const auto& v : form.DyVarList) numbers.push_back(v.construct);
    return numbers;
  }
};

TEST_F(ConstructsPage, AddTrimsRefusesDuplicatesInAnyCaseAndTheTwentyFirst) {
  form.TxtConstruct.userEdit("   ");
  form.CmdConstAdd.userClick();
  EXPECT_EQ(form.CmbConst.Count(), 0);
  EXPECT_FALSE(form.Modified);

  addConstruct(" Warmth ");
  EXPECT_EQ(form.CmbConst.Items(), (Names{"Warmth"}));
  EXPECT_EQ(form.LblConstVar.Caption(), "Warmth");
  EXPECT_EQ(form.TxtConstruct.Text(), "");
  EXPECT_TRUE(form.TxtConstruct.focused());
  EXPECT_EQ(form.CmbConst.ItemIndex(), -1);  // not selected
  EXPECT_FALSE(form.CmdVarsConstAdd.Enabled());
  EXPECT_FALSE(form.CorError.TabVisible());
  EXPECT_TRUE(form.Modified);

  form.Modified = false;
  addConstruct("WARMTH");
  EXPECT_EQ(form.CmbConst.Count(), 1);
  EXPECT_EQ(form.TxtConstruct.Text(), "WARMTH");  // silently ignored
  EXPECT_FALSE(form.Modified);

  form.TxtConstruct.Clear();
  form.TxtConstruct.userKeyPress(13);  // Enter with an empty name: nothing
  form.TxtConstruct.userEdit("Dominance");
  EXPECT_EQ(form.TxtConstruct.userKeyPress('.'), '.');  // a "." is part of a name
  form.TxtConstruct.userKeyPress(13);
  EXPECT_EQ(form.CmbConst.Items(), (Names{"Warmth", "Dominance"}));
  EXPECT_TRUE(form.CorError.TabVisible());
  addConstruct("Third");
  EXPECT_TRUE(form.CorError.TabVisible());

  for (int i = 4; i <= 21; ++i) addConstruct("C" + std::to_string(i));
  EXPECT_EQ(form.CmbConst.Count(), 20);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "There cannot be more than 20 constructs");
  EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
}

TEST_F(ConstructsPage, AssignAndReleaseVariables) {
  for (const char* n : {"A1", "A2", "B1", "B2"}) addDyadic(n);
  addConstruct("A");
  addConstruct("B");
  select(0);
  EXPECT_EQ(form.LblConstVar.Caption(), "A");
  EXPECT_TRUE(form.CmdVarsConstAdd.Enabled() && form.CmdVarsConstRem.Enabled());
  EXPECT_EQ(form.LstVars.Items(), (Names{"A1", "A2", "B1", "B2"}));
  form.Modified = false;
  assign({0, 1});
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(form.LstVars.Items(), (Names{"B1", "B2"}));
  EXPECT_EQ(form.LstVarsConst.Items(), (Names{"A1", "A2"}));
  select(1);
  EXPECT_EQ(form.LstVarsConst.Items(), (Names{}));
  assign({0, 1});
  EXPECT_EQ(constructs(), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(form.ConRecInfo.Text(), "01010202");
  EXPECT_EQ(form.CorRecInfo.Text(), "00000000");  // a change of membership clears the construct's correlations

  form.CorRecInfo.setText("01020102");
  select(0);
  form.LstVarsConst.userClick(1);
  form.CmdVarsConstRem.userClick();
  EXPECT_EQ(constructs(), (std::vector<int>{1, 0, 2, 2}));
  EXPECT_EQ(form.CorRecInfo.Text(), "00000102");
  EXPECT_EQ(form.ConRecInfo.Text(), "01000202");
  EXPECT_EQ(form.LstVars.Items(), (Names{"A2"}));
  EXPECT_EQ(form.LstVarsConst.Items(), (Names{"A1"}));
}

TEST_F(ConstructsPage, EqualNamesAreDifferentVariables) {
  addDyadic("Same");
  addDyadic("Same");
  addConstruct("K");
  select(0);
  form.LstVars.userClick(1);  // the second "Same"
  form.CmdVarsConstAdd.userClick();
  EXPECT_EQ(constructs(), (std::vector<int>{0, 1}));
  EXPECT_EQ(form.LstVars.Items(), (Names{"Same"}));
  form.LstVarsConst.userClick(0);
  form.CmdVarsConstRem.userClick();
  EXPECT_EQ(constructs(), (std::vector<int>{0, 0}));
}

// Remove acts on the selected construct, even when the label names another
// (the construct added last); later constructs move down by one.
TEST_F(ConstructsPage, RemoveTakesTheSelectedConstructOnly) {
  for (const char* n : {"A1", "B1", "C1"}) addDyadic(n);
  for (const char* c : {"A", "B", "C"}) {
    addConstruct(c);
    select(form.CmbConst.Count() - 1);
    assign({0});
  }
  EXPECT_EQ(form.ConRecInfo.Text(), "010203");
  form.CorRecInfo.setText("010203");
  addConstruct("D");
  select(1);  // B
  form.Modified = false;
  form.CmdConstRem.userClick();
  EXPECT_EQ(form.CmbConst.Items(), (Names{"A", "C", "D"}));
  EXPECT_EQ(constructs(), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(form.ConRecInfo.Text(), "010002");
  EXPECT_EQ(form.CorRecInfo.Text(), "010003");
  EXPECT_EQ(form.LblConstVar.Caption(), "none selected");
  EXPECT_FALSE(form.CmdVarsConstAdd.Enabled() || form.CmdVarsConstRem.Enabled());
  EXPECT_EQ(form.LstVars.Items(), (Names{"B1"}));
  EXPECT_TRUE(form.CorError.TabVisible());
  EXPECT_TRUE(form.Modified);

  form.CmdConstRem.userClick();  // nothing selected now: nothing removed
  EXPECT_EQ(form.CmbConst.Count(), 3);
  select(2);
  form.CmbConst.userKeyDown(ctl::Key::Delete);
  select(0);
  form.CmdConstRem.userClick();
  EXPECT_EQ(form.CmbConst.Items(), (Names{"C"}));
  EXPECT_EQ(constructs(), (std::vector<int>{0, 0, 1}));
  EXPECT_FALSE(form.CorError.TabVisible());
}

TEST_F(ConstructsPage, ChoosingAPageRefillsTheLists) {
  addDyadic("A1");
  addConstruct("A");
  select(0);
  addDyadic("A2");  // added on the Variables page meanwhile
  form.PageControl1.userSelectPage(4);
  EXPECT_EQ(form.LstVars.Items(), (Names{"A1", "A2"}));
}

// A save gives every lonely variable a construct of its own, also when it is
// named like an existing construct; choosing a page afterwards keeps it there.
TEST_F(ConstructsPage, LonelyVariablesGetConstructsOfTheirOwn) {
  form.FillMissingConstructs();  // no constructs: nothing to do
  EXPECT_EQ(form.CmbConst.Count(), 0);
  for (const char* n : {"A", "X", "A2"}) addDyadic(n);
  addConstruct("A");
  select(0);
  assign({2});  // A2 into A
  form.FillMissingConstructs();
  EXPECT_EQ(form.CmbConst.Items(), (Names{"A", "A", "X"}));
  EXPECT_EQ(constructs(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(form.ConRecInfo.Text(), "020301");
  EXPECT_TRUE(form.CorError.TabVisible());
  form.PageControl1.userSelectPage(5);
  form.PageControl1.userSelectPage(4);
  EXPECT_EQ(form.ConRecInfo.Text(), "020301");
  EXPECT_EQ(form.LstVarsConst.Items(), (Names{"A2"}));
}

TEST_F(ConstructsPage, NewForgetsTheConstructs) {
  addDyadic("A1");
  addConstruct("A");
  addConstruct("B");
  select(0);
  assign({0});
  dialogs.answer(ctl::Answer::No);
  form.BtnNewSet.userClick();
  EXPECT_EQ(form.CmbConst.Count() + form.LstVars.Count() + form.LstVarsConst.Count(), 0);
  EXPECT_EQ(form.LblConstVar.Caption(), "none selected");
  EXPECT_FALSE(form.CorError.TabVisible());
  addDyadic("Z");
  form.CmdVarsConstAdd.userClick();  // no construct is edited
  EXPECT_EQ(form.DyVarList[0].construct, 0);
}

}  // namespace
}  // namespace winkestav::testing
