// The group list follows the number of groups typed, corrected into 1 to 999.
#include "form_fixture.h"

namespace winkestav::testing {
namespace {

TEST_F(FormTest, GroupListFollowsTheNumberOfGroups) {
  struct Case {
    const char* typed;
    const char* shown;
    int groups;
  };
  newStudy();
  for (const Case& c : {Case{"4", "4", 4}, Case{"0", "1", 1}, Case{"1000", "999", 999}, Case{"12", "12", 12}}) {
    SCOPED_TRACE(c.typed);
    form.Modified = false;
    form.TxtNumGroups.userEdit(c.typed);
    EXPECT_EQ(form.TxtNumGroups.Text(), c.shown);
    EXPECT_EQ(form.NumGroups, c.groups);
    ASSERT_EQ(form.LstGroups.Count(), c.groups);
    EXPECT_EQ(form.LstGroups.Item(c.groups - 1), "Group " + std::to_string(c.groups));
    EXPECT_EQ(form.LstGroups.ItemIndex(), -1);
    EXPECT_TRUE(form.Modified);
  }
  EXPECT_TRUE(dialogs.boxes.empty());

  // An empty count changes nothing but the mark; a count that is no number is shown as a failure.
  form.TxtNumGroups.userEdit("");
  EXPECT_EQ(form.LstGroups.Count(), 12);
  form.TxtNumGroups.userEdit("x");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "'x' is not a valid integer value");
  EXPECT_EQ(form.NumGroups, 12);
  EXPECT_EQ(form.TxtNumGroups.Text(), "x");
}

TEST_F(FormTest, ChosenGroupShowsTheCommonSize) {
  newStudy();
  form.TxtNumGroups.userEdit("2");
  form.CommonGrpSize = 7;
  form.LstGroups.userClick(1);
  EXPECT_EQ(form.LblGrpSize.Caption(), "Size of all groups:");
  EXPECT_EQ(form.TxtNumInGroup.Text(), "7");
}

}  // namespace
}  // namespace winkestav::testing
