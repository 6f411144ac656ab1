// A block study that cannot be saved (a value that does not fit its columns, a
// directory that is not there) says why, leaves the old file exactly as it was and
// stays marked changed, so that New still asks before it is discarded; and every
// value the set file holds marks the study changed.
#include <functional>

#include "study_fixture.h"

namespace windurmel::testing {
namespace {

void validStudy(BlockStudy& t) {
  t.form.TxtProgTitle.userEdit("BLOCK");
  t.sizes("5", "4", "2");
  t.addDyadic("LIKING");
  t.form.TxtGroupFortran.userEdit("(9F2.0)");
}

using SaveFailure = BlockStudy;

TEST_F(SaveFailure, RefusedSavesLeaveTheOldFileAndTheStudyChanged) {
  const struct {
    const char* what;
    std::function<void(BlockStudy&)> spoil;
    const char* reason;
  } cases[] = {
      {"1000 groups", [](BlockStudy& t) { t.form.TxtNumGroups.userEdit("1000"); }, "the number of groups"},
      {"a subgroup of 100", [](BlockStudy& t) { t.form.TxtNumSubGroup1.setText("100"); }, "the size of subgroup 1"},
      {"no subgroup size", [](BlockStudy& t) { t.form.TxtNumSubGroup2.userEdit(""); },
       "the size of subgroup 2 \"\" is not a whole number"},
      {"a title of 65 characters", [](BlockStudy& t) { t.form.TxtProgTitle.setText(std::string(65, 'T')); },
       "is longer than 64 characters"},
      {"a name of 9 characters",
       [](BlockStudy& t) {
         t.form.RadDesTy1.userClick();
         t.form.TxtNameSubGroup1.setText("NINE CHAR");
       },
       "the name of subgroup 1 \"NINE CHAR\" is longer than 8 characters"},
      {"a format of 321 characters", [](BlockStudy& t) { t.form.TxtGroupFortran.setText(std::string(321, 'F')); },
       "320"},
      {"a second format of 321 characters",
       [](BlockStudy& t) {
         t.form.ChkSecFmt.userClick();
         t.form.TxtGroup2Fortran.setText(std::string(321, 'F'));
       },
       "320"},
      {"a missing directory", [](BlockStudy& t) { t.form.TxtSetFile.setText((t.dir / "none" / "s.set").string()); },
       "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(form.Modified);  // the last case's study was given up
    validStudy(*this);
    const std::string old = save("study.set");
    ASSERT_FALSE(old.empty());
    form.TxtProgTitle.userEdit("BLOCK, CHANGED");
    c.spoil(*this);
    const std::size_t boxes = dialogs.boxes.size();
    if (form.TxtSetFile.Text().find("none") == std::string::npos) form.TxtSetFile.setText((dir / "study.set").string());
    form.FileSaveItem.userClick();
    ASSERT_EQ(dialogs.boxes.size(), boxes + 1);
    EXPECT_NE(dialogs.boxes.back().text.find("was not saved"), std::string::npos) << dialogs.boxes.back().text;
    EXPECT_NE(dialogs.boxes.back().text.find(c.reason), std::string::npos) << dialogs.boxes.back().text;
    EXPECT_EQ(ReadWhole(dir / "study.set"), old);
    EXPECT_TRUE(form.Modified);
    // New asks before the study is discarded; Cancel keeps it.
    dialogs.answer(ctl::Answer::Cancel);
    form.FileNewItem.userClick();
    EXPECT_EQ(dialogs.boxes.back().text, "Changes have been made, do you want to save it?");
    EXPECT_EQ(form.CmbDyVar.Count(), 1);
    dialogs.answer(ctl::Answer::No);
    form.FileNewItem.userClick();
  }
  EXPECT_TRUE(dialogs.scriptUsedUp());
}

// Save As that fails keeps the set file name and the caption; one that succeeds
// names the window after the new file.
TEST_F(SaveFailure, SaveAsKeepsTheNameWhenItFailsAndNamesTheWindowWhenItSaves) {
  validStudy(*this);
  save("a.set");
  EXPECT_EQ(form.Caption(), "WinDurmel - a");
  form.TxtProgTitle.userEdit("BLOCK, CHANGED");
  dialogs.chooseFile((dir / "none" / "b.set").string());
  form.SaveSetFileAs1.userClick();
  EXPECT_NE(dialogs.boxes.back().text.find("was not saved"), std::string::npos);
  EXPECT_EQ(form.TxtSetFile.Text(), (dir / "a.set").string());
  EXPECT_EQ(form.Caption(), "WinDurmel - a");
  EXPECT_TRUE(form.Modified);
  dialogs.chooseFile((dir / "b.set").string());
  form.SaveSetFileAs1.userClick();
  EXPECT_EQ(form.TxtSetFile.Text(), (dir / "b.set").string());
  EXPECT_EQ(form.Caption(), "WinDurmel - b");
  EXPECT_EQ(ReadWhole(dir / "b.set").rfind("BLOCK, CHANGED", 0), 0u);
  EXPECT_FALSE(form.Modified);
}

// Correlated errors that refuse the save name the file not saved, on one line;
// those the save drops are named.
TEST_F(SaveFailure, CorrelatedErrorsRefusedOrDroppedAreSaid) {
  const struct {
    int firstConstruct;  // of V1..V5: the first so many in C1, the rest in C2
    const char* record;
    const char* after;  // the message after "The set file <name> "
  } cases[] = {
      {2, "0102010203", "was not saved: Construct 1 and 2 have different number of variables."},
      {3, "0102030102",
       "was saved without the correlated errors of V1 with V4, V2 with V5: correlated constructs must have "
       "equally many variables, at least two each."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    form.Modified = false;
    form.FileNewItem.userClick();
    validStudy(*this);
    form.CmbDyVar.userClick(0);
    form.CmdDyVarRem.userClick();
    for (const char* name : {"V1", "V2", "V3", "V4", "V5"}) addDyadic(name);
    for (int k = 1; k <= 2; ++k) {
      form.TxtConstruct.userEdit("C" + std::to_string(k));
      form.CmdConstAdd.userClick();
      form.CmbConst.userClick(k - 1);
      for (int i = 0; i < (k == 1 ? c.firstConstruct : 5 - c.firstConstruct); ++i) form.LstVars.userClick(i);
      form.CmdVarsConstAdd.userClick();
    }
    form.CorRecInfo.setText(c.record);
    dialogs.boxes.clear();
    save("study.set");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "The set file " + (dir / "study.set").string() + " " + c.after);
  }
}

using ChangeRule = BlockStudy;

// Every value the writer writes marks the study changed, those the Part leaves
// unmarked included, since a study must not be lost unasked.
TEST_F(ChangeRule, EveryValueTheSetFileHoldsMarksTheStudyChanged) {
  validStudy(*this);
  form.ChkDropSub.userClick();
  save("study.set");
  const struct {
    const char* what;
    std::function<void(TFrm1&)> change;
  } changes[] = {
      {"subgroup size", [](TFrm1& f) { f.TxtNumSubGroup1.userEdit("6"); }},
      {"subgroup name",
       [](TFrm1& f) {
         f.RadDesTy1.userClick();
         f.Modified = false;
         f.TxtNameSubGroup2.userEdit("TEAM");
       }},
      {"format", [](TFrm1& f) { f.TxtGroupFortran.userEdit("(9F3.0)"); }},
      {"technical output", [](TFrm1& f) { f.ChkTechOut.userClick(); }},
      {"raw data", [](TFrm1& f) { f.ChkRawData.userClick(); }},
      {"reorder memo",
       [](TFrm1& f) {
         f.RadRePat1.userClick();
         f.Modified = false;
         f.MemoReorder.userEdit("5 4 3 2 1 9 8 7 6\r\n");
       }},
      {"a drop",
       [](TFrm1& f) {
         f.CmbDrop.setItemIndex(0);
         f.CmdDrop.userClick();
       }},
  };
  for (const auto& c : changes) {
    form.Modified = false;
    c.change(form);
    EXPECT_TRUE(form.Modified) << c.what;
  }
  // The subject list follows a size as it is typed, without a message on the way.
  const std::size_t boxes = dialogs.boxes.size();
  form.TxtNumSubGroup2.userEdit("");
  EXPECT_EQ(form.CmbDrop.Count(), 0);
  form.TxtNumSubGroup2.userEdit("7");
  EXPECT_EQ(form.CmbDrop.Count(), 13);
  EXPECT_EQ(dialogs.boxes.size(), boxes);
}

}  // namespace
}  // namespace windurmel::testing
