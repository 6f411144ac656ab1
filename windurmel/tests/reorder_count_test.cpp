// The number of reorder records a block study needs, and what the Reorder page
// shows of it while the user chooses and types.
#include <gtest/gtest.h>

#include "frontend/controls/scripted_dialogs.h"
#include "windurmel/forms/frm_main.h"

namespace windurmel {
namespace {

TEST(ReorderCount, ByPatternAndChoice) {
  // One set of records is 0 for pattern 0, 1 for patterns 1 to 3, 2 for pattern 4, one per person
  // for 5 and one more than the persons for 6. With same false it is multiplied by the groups:
  // pattern 6 with 2 groups of 10 gives 2 * (10 + 1) = 22.
  const struct {
    int pattern;
    bool same;
    int groups, persons, records;
  } cases[] = {
      {0, true, 3, 9, 0},  {0, false, 3, 9, 0},  {1, true, 3, 9, 1},   {2, false, 3, 9, 3},
      {3, false, 3, 9, 3}, {4, true, 3, 9, 2},   {4, false, 3, 9, 6},  {5, true, 3, 9, 9},
      {5, false, 3, 9, 27}, {6, true, 3, 9, 10}, {6, false, 3, 9, 30}, {6, false, 2, 10, 22},
      {5, true, 1, 10, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frontend::BlockReorderRecordCount(c.pattern, c.same, c.groups, c.persons), c.records)
        << "pattern " << c.pattern << (c.same ? " same" : " new") << ", " << c.groups << " groups of " << c.persons;
}

struct Form : ::testing::Test {
  // The order of these members matters: dialogs is passed to app and app to form, so each must be
  // built before the next.
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinDurmel", dialogs};
  TFrm1 form{app};
  void SetUp() override {
    form.Show();
    form.BtnNewSetClick();
  }
};

TEST_F(Form, TheLabelCountsAndTheMemoIsHeldAgainstIt) {
  form.TxtNumSubGroup1.setText("4");
  form.TxtNumSubGroup2.setText("5");
  form.TxtNumGroups.setText("3");
  // Pattern 5 needs a record per person, 4 + 5 = 9. New records for every group then make it 3 * 9
  // = 27.
  form.RadRePat5.userClick();
  EXPECT_TRUE(form.GroupBox17.Visible());
  EXPECT_TRUE(form.MemoReorder.Visible());
  EXPECT_EQ(form.LblNumReor.Caption(), "9 record(s) needed");
  form.RadReNewSame0.userClick();
  EXPECT_EQ(form.LblNumReor.Caption(), "27 record(s) needed");
  form.RadReNewSame1.userClick();

  // A size changed alone changes nothing until a choice or the group count moves.
  form.TxtNumSubGroup2.setText("6");
  EXPECT_EQ(form.LblNumReor.Caption(), "9 record(s) needed");
  // The changed group count brings in the size typed before it, 4 + 6 = 10. The 2 groups do not
  // double it, as one set serves them all.
  form.TxtNumGroups.setText("2");
  EXPECT_EQ(form.LblNumReor.Caption(), "10 record(s) needed");

  // Ten lines, just as many as needed, so the label must not warn yet.
  std::string nine;
  for (int i = 0; i < 10; ++i) nine += "1 2 3 4 5 6 7 8 9 10\r\n";
  form.MemoReorder.setText(nine);
  EXPECT_EQ(form.LblNumReor.Caption(), "10 record(s) needed");
  // The eleventh line holds only two numbers and still tips the count, as lines are counted and
  // not their contents.
  form.MemoReorder.setText(nine + "1 2\r\n");
  EXPECT_EQ(form.LblNumReor.Caption(), "Perhaps you have too many record(s)");
  form.MemoReorder.setText(nine);
  EXPECT_EQ(form.LblNumReor.Caption(), "10 record(s) needed");

  form.RadRePat0.userClick();
  EXPECT_FALSE(form.GroupBox17.Visible());
  EXPECT_EQ(form.LblNumReor.Caption(), "0 record(s) needed");
}

// A group of more than 27 persons writes each reorder record on two lines; the
// count is of lines, so that the memo check and the reader agree with DURMEL.
TEST_F(Form, RecordsOfMoreThan27PersonsCountTwoLines) {
  // 14 + 14 = 28 persons, one over the limit. Pattern 1 needs 1 record, so 2 lines; pattern 6
  // needs 29 records, so 58.
  form.TxtNumSubGroup1.setText("14");
  form.TxtNumSubGroup2.setText("14");
  form.RadRePat1.userClick();
  EXPECT_EQ(form.LblNumReor.Caption(), "2 record(s) needed");
  form.RadRePat6.userClick();
  EXPECT_EQ(form.LblNumReor.Caption(), "58 record(s) needed");
}

TEST_F(Form, DesignTypesShowTheNamesAndSetTheSelfMeasures) {
  form.RadDesTy1.userClick();
  EXPECT_TRUE(form.TxtNameSubGroup1.Visible());
  EXPECT_TRUE(form.ChkSelfM.Checked());
  // The name must survive the change from type 1 to type 2, which both use names; type 0 hides the
  // edit and empties it.
  form.TxtNameSubGroup1.setText("BOYS");
  form.RadDesTy2.userClick();
  EXPECT_FALSE(form.ChkSelfM.Checked());
  EXPECT_FALSE(form.ChkSelfM.Enabled());
  EXPECT_EQ(form.TxtNameSubGroup1.Text(), "BOYS");
  form.RadDesTy1.userClick();
  EXPECT_TRUE(form.ChkSelfM.Checked());
  form.RadDesTy0.userClick();
  EXPECT_FALSE(form.TxtNameSubGroup1.Visible());
  EXPECT_EQ(form.TxtNameSubGroup1.Text(), "");
  EXPECT_TRUE(form.Modified);
}

TEST_F(Form, SubjectsOfBothSubgroupsAreListedAndDropped) {
  form.TxtNumSubGroup1.setText("5");
  form.TxtNumSubGroup2.setText("4");
  form.ChkDropSub.userClick();
  ASSERT_EQ(form.CmbDrop.Count(), 9);
  EXPECT_EQ(form.CmbDrop.Item(0), "Subject1");
  EXPECT_EQ(form.CmbDrop.Item(8), "Subject9");
  // Subjects are numbered on through both subgroups, so index 8 is Subject9, the last of the
  // second one.
  form.CmbDrop.setItemIndex(8);
  form.CmdDropClick();
  EXPECT_EQ(form.CmbDrop.Item(8), "Subject9 D");
  form.TxtNumSubGroup2.setText("3");
  form.UpdateDropped();
  EXPECT_EQ(form.CmbDrop.Count(), 8);
  ASSERT_EQ(form.DropList.size(), 1u);
  // The drop outlives its subject: the list now ends at Subject8 while DropList still holds 9. Its
  // subject numbers count from 1 and may lie beyond CmbDrop, so check them before using them as an
  // index.
  EXPECT_EQ(form.DropList[0].subject, 9);

  // Choosing pattern 0 must undo the choice of RBPerAfterDy made under pattern 3.
  form.RadInpPat3.userClick();
  form.RBPerAfterDy.setChecked(true);
  form.RadInpPat0.userClick();
  EXPECT_TRUE(form.RBPerBeforeDy.Checked());
}

}  // namespace
}  // namespace windurmel
