// The Basic page's group sizes and dropped subjects: sizes stored with Enter,
// sizes per group across rebuilds, and drops for every group or per group.
#include <functional>

#include "form_fixture.h"

namespace winkestav::testing {
namespace {

using Items = std::vector<std::string>;
using Drops = std::vector<std::pair<int, int>>;  // (group, subject)

struct GroupsPage : FormTest {
  void SetUp() override { newStudy(); }
  void sizesPerGroup(const char* groups) {
    form.TxtNumGroups.userEdit(groups);
    form.ChkVarGrpSize.userClick();
  }
  void typeSize(const std::string& size) {
    form.TxtNumInGroup.userEdit(size);
    form.BTNentergroup.userClick();
  }
  void dropsOn(bool sameForEach) {
    form.ChkDropSub.userClick();
    if (form.ChkDropSubSame.Checked() != sameForEach) form.ChkDropSubSame.userClick();
  }
  void toggle(int subject) {
    form.CmbDrop.userClick(subject - 1);
    form.CmdDrop.userClick();
  }
  Drops drops() const {
    Drops d;
    for (const auto& e : form.DropList) d.emplace_back(e.group, e.subject);
    return d;
  }
  std::vector<int> sizes() const { return form.GrpSizes ? *form.GrpSizes : std::vector<int>{}; }
};

TEST_F(GroupsPage, StoredSizesAreCorrectedIntoThreeToTwentyFive) {
  struct Case {
    const char* typed;
    const char* shown;
    int stored;
  };
  for (const Case& c : {Case{"30", "25", 25}, Case{"2", "3", 3}, Case{"", "3", 3}, Case{"7", "7", 7}}) {
    SCOPED_TRACE(c.typed);
    typeSize(c.typed);
    EXPECT_EQ(form.TxtNumInGroup.Text(), c.shown);
    EXPECT_EQ(form.CommonGrpSize, c.stored);
  }
  // Enter in the edit stores as the button does, and is not passed on.
  form.TxtNumInGroup.userEdit("9");
  EXPECT_EQ(form.TxtNumInGroup.userKeyPress(13), 0);
  EXPECT_EQ(form.CommonGrpSize, 9);
  EXPECT_EQ(form.TxtNumInGroup.userKeyPress('1'), '1');

  // A stored change marks the study changed; storing the same size does not.
  form.Modified = false;
  typeSize("9");
  EXPECT_FALSE(form.Modified);
  typeSize("10");
  EXPECT_TRUE(form.Modified);

  // A size that is no number is shown as a failure and stores nothing.
  typeSize("x");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "'x' is not a valid integer value");
  EXPECT_EQ(form.CommonGrpSize, 10);
}

// A size typed but not entered counts once the edit is left, and before a
// question about changes: it is stored (corrected) as Enter stores it, without
// moving to the next group, and the study counts as changed.
TEST_F(GroupsPage, ATypedSizeCountsWhenTheEditIsLeftOrTheStudyClosed) {
  const struct {
    bool perGroup;
    const char* typed;
    std::function<void(ScriptedFrm1&)> leave;
    std::vector<int> stored;  // the common size, or the sizes per group
    bool asked;               // the save question
  } cases[] = {
      {false, "7", [](ScriptedFrm1& f) { f.TxtNumInGroup.userExit(); }, {7}, false},
      {false, "30", [](ScriptedFrm1& f) { f.TxtNumInGroup.userExit(); }, {25}, false},
      {false, "7", [](ScriptedFrm1& f) { f.Cancel.userClick(); }, {7}, true},
      {true, "9", [](ScriptedFrm1& f) { f.TxtNumInGroup.userExit(); }, {3, 9, 3}, false},
      {true, "9", [](ScriptedFrm1& f) { f.userClose(); }, {3, 9, 3}, true},
      {false, "x", [](ScriptedFrm1& f) { f.TxtNumInGroup.userExit(); }, {3}, false},  // no number: left as typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.perGroup ? " per group" : ""));
    form.Modified = false;
    form.FileNewItem.userClick();
    if (c.perGroup) {
      sizesPerGroup("3");
      form.LstGroups.userClick(1);
    }
    form.Modified = false;
    dialogs.boxes.clear();
    form.TxtNumInGroup.userEdit(c.typed);
    if (c.asked) dialogs.answer(ctl::Answer::Cancel);  // the study stays
    c.leave(form);
    EXPECT_EQ(c.perGroup ? sizes() : std::vector<int>{form.CommonGrpSize}, c.stored);
    EXPECT_EQ(form.Modified, c.stored != std::vector<int>(c.stored.size(), 3));
    EXPECT_EQ(dialogs.boxes.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(form.LstGroups.ItemIndex() == 1, c.perGroup);  // no move to the next group
    EXPECT_EQ(form.TxtNumInGroup.Text(), std::string(c.typed) == "30" ? "25" : c.typed);
  }
}

TEST_F(GroupsPage, SizesPerGroupMoveToTheNextGroupAndWrapAround) {
  sizesPerGroup("3");
  EXPECT_EQ(form.LstGroups.ItemIndex(), 0);
  EXPECT_EQ(form.LblGrpSize.Caption(), "Number in Group 1");
  EXPECT_EQ(sizes(), (std::vector<int>{3, 3, 3}));
  int selections = form.TxtNumInGroup.selectAllRequests();
  typeSize("5");
  EXPECT_EQ(form.LstGroups.ItemIndex(), 1);
  EXPECT_EQ(form.LblGrpSize.Caption(), "Number in Group 2");
  EXPECT_EQ(form.TxtNumInGroup.Text(), "3");
  EXPECT_TRUE(form.TxtNumInGroup.focused());
  EXPECT_EQ(form.TxtNumInGroup.selectAllRequests(), selections + 1);
  typeSize("30");
  typeSize("4");
  EXPECT_EQ(sizes(), (std::vector<int>{5, 25, 4}));
  EXPECT_EQ(form.LstGroups.ItemIndex(), 0);  // from the last group back to the first
  EXPECT_EQ(form.TxtNumInGroup.Text(), "5");

  // A size typed but not stored is shown as stored again when the selection moves.
  form.TxtNumInGroup.userEdit("12");
  form.LstGroups.userClick(1);
  EXPECT_EQ(form.TxtNumInGroup.Text(), "25");
  form.LstGroups.userClick(0);
  EXPECT_EQ(form.TxtNumInGroup.Text(), "5");
  EXPECT_EQ(sizes(), (std::vector<int>{5, 25, 4}));

  // With no group selected nothing is stored.
  form.TxtNumGroups.userEdit("4");
  form.TxtNumGroups.userEdit("3");
  ASSERT_EQ(form.LstGroups.ItemIndex(), -1);
  typeSize("8");
  EXPECT_EQ(sizes(), (std::vector<int>{5, 25, 4}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GroupsPage, RebuildsKeepTheSizesOfTheGroupsThatRemain) {
  sizesPerGroup("2");
  typeSize("5");
  typeSize("6");
  struct Step {
    const char* groups;
    std::vector<int> sizes;
  };
  for (const Step& s : {Step{"4", {5, 6, 3, 3}}, Step{"1", {5}}, Step{"2", {5, 3}}}) {
    SCOPED_TRACE(s.groups);
    form.TxtNumGroups.userEdit(s.groups);
    EXPECT_EQ(sizes(), s.sizes);
    EXPECT_EQ(form.LstGroups.Count(), static_cast<int>(s.sizes.size()));
  }
  // An empty count rebuilds nothing, and sizes per group still cover every group.
  form.ChkVarGrpSize.userClick();
  form.TxtNumGroups.userEdit("3");
  form.TxtNumGroups.userEdit("");
  form.ChkVarGrpSize.userClick();
  EXPECT_EQ(sizes(), (std::vector<int>{5, 3, 3}));
  form.TxtNumGroups.userEdit("2");

  // Back to one size for all groups: the common size is shown again.
  form.ChkVarGrpSize.userClick();
  EXPECT_EQ(form.LblGrpSize.Caption(), "Size of all groups:");
  EXPECT_EQ(form.TxtNumInGroup.Text(), "3");
  EXPECT_EQ(form.LstGroups.ItemIndex(), 0);
}

TEST_F(GroupsPage, SameForEachGroupFollowsDifferentGroupSizes) {
  struct Case {
    const char* what;
    bool dropsFirst;
  };
  for (const Case& c : {Case{"drops checked first", true}, Case{"sizes checked first", false}}) {
    SCOPED_TRACE(c.what);
    form.Modified = false;
    form.FileNewItem.userClick();
    if (c.dropsFirst) form.ChkDropSub.userClick();
    form.ChkVarGrpSize.userClick();
    if (!c.dropsFirst) form.ChkDropSub.userClick();
    EXPECT_FALSE(form.ChkDropSubSame.Checked());
    EXPECT_FALSE(form.ChkDropSubSame.Enabled());
    EXPECT_TRUE(form.CmbDrop.Enabled());
    form.ChkVarGrpSize.userClick();
    EXPECT_TRUE(form.ChkDropSubSame.Checked());
    EXPECT_TRUE(form.ChkDropSubSame.Enabled());
    form.ChkDropSub.userClick();
    EXPECT_FALSE(form.ChkDropSubSame.Enabled());
    EXPECT_FALSE(form.CmbDrop.Enabled());
    EXPECT_FALSE(form.CmdDrop.Enabled());
    EXPECT_FALSE(form.DropSub.Enabled());
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GroupsPage, DropsForEveryGroup) {
  form.TxtNumGroups.userEdit("5");
  typeSize("6");
  dropsOn(true);
  EXPECT_EQ(form.CmbDrop.Items(),
            (Items{"Subject 1", "Subject 2", "Subject 3", "Subject 4", "Subject 5", "Subject 6"}));
  form.Modified = false;
  toggle(2);
  EXPECT_TRUE(form.Modified);
  toggle(5);
  EXPECT_EQ(form.CmbDrop.Item(1), "Subject 2 D");
  EXPECT_EQ(form.CmbDrop.Item(4), "Subject 5 D");
  toggle(5);
  EXPECT_EQ(form.CmbDrop.Item(4), "Subject 5");
  EXPECT_EQ(drops(), (Drops{{0, 2}}));

  // A smaller size hides the subjects above it but keeps their drops.
  toggle(6);
  typeSize("4");
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1", "Subject 2 D", "Subject 3", "Subject 4"}));
  EXPECT_EQ(drops(), (Drops{{0, 2}, {0, 6}}));

  // Unchecking forgets every drop; checking again shows none.
  form.ChkDropSub.userClick();
  EXPECT_TRUE(form.DropList.empty());
  form.ChkDropSub.userClick();
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1", "Subject 2", "Subject 3", "Subject 4"}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GroupsPage, DropsPerGroupLeaveOtherGroupsAndTheOtherKindAlone) {
  form.TxtNumGroups.userEdit("3");
  dropsOn(false);
  // With no group selected the list is empty and (Un) Drop does nothing.
  EXPECT_EQ(form.CmbDrop.Count(), 0);
  form.CmdDrop.userClick();
  EXPECT_TRUE(form.DropList.empty());

  form.LstGroups.userClick(1);
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1", "Subject 2", "Subject 3"}));
  toggle(1);
  toggle(3);
  form.LstGroups.userClick(0);
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1", "Subject 2", "Subject 3"}));
  toggle(3);
  form.ChkDropSubSame.userClick();
  toggle(3);
  EXPECT_EQ(drops(), (Drops{{2, 1}, {2, 3}, {1, 3}, {0, 3}}));

  // Restoring acts on the entry of its own kind and group only.
  form.ChkDropSubSame.userClick();
  form.LstGroups.userClick(1);
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1 D", "Subject 2", "Subject 3 D"}));
  toggle(3);
  EXPECT_EQ(drops(), (Drops{{2, 1}, {1, 3}, {0, 3}}));

  // Sizes per group list the subjects of each group's stored size.
  form.ChkVarGrpSize.userClick();
  typeSize("5");
  EXPECT_EQ(form.LstGroups.ItemIndex(), 1);
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1 D", "Subject 2", "Subject 3"}));
  form.LstGroups.userClick(0);
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1", "Subject 2", "Subject 3 D", "Subject 4", "Subject 5"}));

  // A new group count leaves no group selected, and no subject listed.
  form.TxtNumGroups.userEdit("4");
  EXPECT_EQ(form.CmbDrop.Count(), 0);
  form.CmdDrop.userClick();
  EXPECT_EQ(drops(), (Drops{{2, 1}, {1, 3}, {0, 3}}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GroupsPage, SubjectsListedAreThoseOfTheStoredSize) {
  sizesPerGroup("2");
  typeSize("5");
  form.LstGroups.userClick(0);
  form.TxtNumInGroup.userEdit("9");  // typed, not entered
  form.ChkDropSub.userClick();
  EXPECT_EQ(form.CmbDrop.Count(), 5);
  EXPECT_EQ(sizes(), (std::vector<int>{5, 3}));
}

TEST_F(GroupsPage, NewShowsGroupOneAndKeepsDropsOnWithNoneDropped) {
  form.TxtNumGroups.userEdit("4");
  typeSize("6");
  dropsOn(true);
  toggle(2);
  form.Modified = false;
  form.FileNewItem.userClick();
  EXPECT_EQ(form.LstGroups.Items(), (Items{"Group 1"}));
  EXPECT_EQ(form.NumGroups, 1);
  EXPECT_EQ(form.CommonGrpSize, 3);
  EXPECT_TRUE(form.ChkDropSub.Checked());
  EXPECT_TRUE(form.ChkDropSubSame.Checked());
  EXPECT_TRUE(form.DropList.empty());
  EXPECT_EQ(form.CmbDrop.Items(), (Items{"Subject 1", "Subject 2", "Subject 3"}));
  EXPECT_FALSE(form.Modified);
}

}  // namespace
}  // namespace winkestav::testing
