// The block set-file writer against golden set files typed from the record
// layouts, each study entered through the form; each file opened again and
// saved back byte for byte; files the form cannot hold refused, the form as it was.
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

// Enters the symmetric study of symmetric.set.
void symmetric(BlockStudy& t) {
  t.form.TxtProgTitle.userEdit("TEN CHARS!");
  t.sizes("5", "12", "3");
  t.addDyadic("LIKING");
  t.addDyadic("TRUST");
  t.form.TxtGroupFortran.userEdit("(20F3.0)");
}

// Enters the asymmetric study of asymmetric.set.
void asymmetric(BlockStudy& t) {
  TFrm1& f = t.form;
  f.TxtProgTitle.userEdit("ASYM");
  f.RadDesTy1.userClick();
  f.TxtNameSubGroup1.userEdit("BOYS");
  f.TxtNameSubGroup2.userEdit("GIRLS");
  t.sizes("3", "2", "2");
  t.addDyadic("LIKE");
  t.addPersonality("EXTRA");
  f.RadInpPat3.userClick();
  f.RBPerAfterDy.userClick();
  f.TxtGroupFortran.userEdit("(20F3.0" + std::string(12, ' ') + ")");
  f.ChkSecFmt.userClick();
  f.TxtGroup2Fortran.userEdit("(" + std::string(168, '1') + ")");
  f.RadOut3.userClick();
  f.ChkTechOut.userClick();
  f.RadAP1.userClick();
  f.ChkRawData.userClick();
  f.RadRePat6.userClick();
  f.RadReNewSame0.userClick();
  std::string memo;
  for (int r = 1; r <= 12; ++r) memo += std::to_string(r) + "\r\n";
  f.MemoReorder.userEdit(memo);
  f.ChkDropSub.userClick();
  for (int item : {1, 4}) {
    f.CmbDrop.setItemIndex(item);
    f.CmdDrop.userClick();
  }
}

// Enters the half-block study of half-block.set: 28 persons, two lines a record.
void halfBlock(BlockStudy& t) {
  TFrm1& f = t.form;
  f.TxtProgTitle.userEdit("HALF");
  f.RadDesTy2.userClick();
  f.TxtNameSubGroup1.userEdit("ROW");
  f.TxtNameSubGroup2.userEdit("COL");
  t.sizes("14", "14", "1");
  t.addDyadic("A");
  t.addDyadic("B");
  f.ChkReverseVar.userClick();
  f.CmbDyVar.userClick(1);
  f.CmdDyVarRev.userClick();
  f.TxtRevScore.userEdit("8");
  f.TxtGroupFortran.userEdit("(56F2.0)");
  f.RadRePat1.userClick();
  std::string first;
  for (int i = 1; i <= 27; ++i) first += (i < 10 ? " " : "") + std::to_string(i) + (i < 27 ? " " : "");
  f.MemoReorder.userEdit(first + "\r\n28\r\n");
}

const struct {
  const char* golden;
  void (*enter)(BlockStudy&);
} kStudies[] = {{"symmetric.set", symmetric}, {"asymmetric.set", asymmetric}, {"half-block.set", halfBlock}};

using BlockSetFiles = BlockStudy;

TEST_F(BlockSetFiles, EachStudyWritesItsGoldenFileAndReadsBackTheSame) {
  for (const auto& study : kStudies) {
    form.FileNewItem.userClick();
    study.enter(*this);
    EXPECT_TRUE(form.Modified) << study.golden;
    const std::string written = save("study.set");
    EXPECT_EQ(written, golden(study.golden)) << study.golden;
    EXPECT_FALSE(form.Modified) << study.golden;

    // Opened again and saved under another name: the same bytes.
    dialogs.chooseFile((dir / "study.set").string());
    form.FileOpenItem.userClick();
    EXPECT_TRUE(form.OpenedFromFile) << study.golden;
    EXPECT_FALSE(form.Modified) << study.golden;
    EXPECT_EQ(save("again.set"), written) << study.golden;
  }
}

TEST_F(BlockSetFiles, TheReaderShowsWhatTheFileHolds) {
  dialogs.chooseFile((std::filesystem::path(WINDURMEL_FIXTURES) / "asymmetric.set").string());
  form.FileOpenItem.userClick();
  EXPECT_EQ(form.TxtNumSubGroup1.Text(), "3");
  EXPECT_EQ(form.TxtNumSubGroup2.Text(), "2");
  EXPECT_EQ(form.TxtProgTitle.Text(), "ASYM");
  EXPECT_EQ(form.TxtNameSubGroup1.Text(), "BOYS");
  EXPECT_EQ(form.TxtNameSubGroup2.Text(), "GIRLS");
  EXPECT_TRUE(form.TxtNameSubGroup1.Visible());
  EXPECT_TRUE(form.RadDesTy1.Checked());
  EXPECT_TRUE(form.RadInpPat3.Checked());
  EXPECT_TRUE(form.RBPerAfterDy.Checked());
  EXPECT_TRUE(form.ChkSecFmt.Checked());
  EXPECT_EQ(form.TxtGroup2Fortran.Text(), "(" + std::string(168, '1') + ")");
  EXPECT_TRUE(form.RadRePat6.Checked());
  EXPECT_TRUE(form.RadReNewSame0.Checked());
  EXPECT_EQ(form.ReorderRecordsNeeded, 12);
  EXPECT_EQ(form.MemoReorder.LineCount(), 12);
  EXPECT_EQ(form.LblNumReor.Caption(), "12 record(s) needed");
  ASSERT_EQ(form.CmbDrop.Count(), 5);
  EXPECT_EQ(form.CmbDrop.Item(1), "Subject2 D");
  EXPECT_EQ(form.CmbDrop.Item(4), "Subject5 D");
  EXPECT_EQ(form.Caption(), "WinDurmel - asymmetric");
}

TEST_F(BlockSetFiles, ReorderLinesOfZeroAreKept) {
  symmetric(*this);
  form.RadRePat4.userClick();  // a row and a column record, the same for every group
  form.MemoReorder.userEdit("0\r\n5 4 3 2 1\r\n");
  const std::string written = save("study.set");
  EXPECT_NE(written.find("(20F3.0)\n0\n5 4 3 2 1\n"), std::string::npos) << written;
  dialogs.chooseFile((dir / "study.set").string());
  form.FileOpenItem.userClick();
  EXPECT_EQ(form.MemoReorder.Lines(), (std::vector<std::string>{"0", "5 4 3 2 1"}));
}

// The read order is kept by the input pattern, not by the design type: a half
// block chosen after "Read After Dyadic Variables" keeps it, and so does the
// same study opened again.
TEST_F(BlockSetFiles, AHalfBlockReadAfterTheDyadicVariablesOpensAsSaved) {
  form.TxtProgTitle.userEdit("HALF");
  sizes("3", "4", "1");
  addDyadic("A");
  addPersonality("P");
  form.RadInpPat3.userClick();
  form.RBPerAfterDy.userClick();
  form.RadDesTy2.userClick();
  ASSERT_TRUE(form.RBPerAfterDy.Checked());
  const std::string written = save("study.set");
  ASSERT_EQ(written.substr(written.find('\n') + 13, 1), "2") << written;
  dialogs.chooseFile((dir / "study.set").string());
  form.FileOpenItem.userClick();
  EXPECT_TRUE(form.RadDesTy2.Checked());
  EXPECT_TRUE(form.RBPerAfterDy.Checked());
  EXPECT_EQ(save("again.set"), written);
}

// A subgroup size that is no number, given up with New or Open, does not stop
// the new study halfway: the count of reorder records is not taken from it.
TEST_F(BlockSetFiles, AStudyWhoseSizeIsNoNumberIsGivenUpWhole) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "Open" : "New");
    symmetric(*this);
    form.TxtNumSubGroup1.userEdit("x");
    dialogs.answer(ctl::Answer::No);
    const std::size_t boxes = dialogs.boxes.size();
    if (open) {
      dialogs.chooseFile((std::filesystem::path(WINDURMEL_FIXTURES) / "half-block.set").string());
      form.FileOpenItem.userClick();
    } else {
      form.FileNewItem.userClick();
    }
    ASSERT_EQ(dialogs.boxes.size(), boxes + 1);
    EXPECT_EQ(dialogs.boxes.back().text, "Changes have been made, do you want to save it?");
    EXPECT_FALSE(form.Modified);
    if (open) {
      EXPECT_EQ(form.TxtProgTitle.Text(), "HALF");
      EXPECT_EQ(form.TxtNumSubGroup1.Text(), "14");
      EXPECT_EQ(form.CmbDyVar.Count(), 2);
      EXPECT_EQ(form.LblNumReor.Caption(), "2 record(s) needed");
    } else {
      EXPECT_EQ(form.TxtProgTitle.Text(), "");
      EXPECT_EQ(form.TxtNumGroups.Text(), "1");
      EXPECT_EQ(form.TxtNumSubGroup1.Text(), "");
      EXPECT_EQ(form.CmbDyVar.Count(), 0);
      EXPECT_EQ(form.TxtGroupFortran.Text(), "");
      EXPECT_EQ(form.LblNumReor.Caption(), "0 record(s) needed");
    }
    if (form.Modified) dialogs.answer(ctl::Answer::No);
    form.FileNewItem.userClick();
  }
  EXPECT_TRUE(dialogs.scriptUsedUp());
}

// The sizes and the number of groups open as the numbers DURMEL reads from
// their columns, blanks inside a field ignored, so that the form can count with them.
TEST_F(BlockSetFiles, SizeAndGroupFieldsOpenAsTheirNumbers) {
  const std::string good = golden("symmetric.set");
  const struct {
    const char *size1, *groups;  // columns 1-2 and 7-9
    const char *size1Text, *groupsText;
  } cases[] = {
      {" 5", "  3", "5", "3"}, {"05", "  3", "5", "3"}, {"12", "  3", "12", "3"}, {"5 ", "3  ", "5", "3"},
      {" 5", "003", "5", "003"}, {" 5", " 3 ", "5", "3"}, {" 5", "1 2", "5", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size1) + "|" + c.groups);
    std::string text = good;
    const std::size_t problem = text.find('\n') + 1;
    text.replace(problem, 2, c.size1);
    text.replace(problem + 6, 3, c.groups);
    std::ofstream(dir / "file.set", std::ios::binary) << text;
    const std::size_t boxes = dialogs.boxes.size() + (form.Modified ? 1 : 0);  // the save question
    if (form.Modified) dialogs.answer(ctl::Answer::No);
    dialogs.chooseFile((dir / "file.set").string());
    form.FileOpenItem.userClick();
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(form.TxtNumSubGroup1.Text(), c.size1Text);
    EXPECT_EQ(form.TxtNumGroups.Text(), c.groupsText);
    EXPECT_EQ(form.CmbDyVar.Count(), 2);
    EXPECT_EQ(form.TxtGroupFortran.Text(), "(20F3.0)");
    EXPECT_FALSE(form.Modified);
  }
  EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(BlockSetFiles, FilesTheFormCannotHoldAreRefusedAndTheStudyStays) {
  symmetric(*this);
  const std::string good = ReadWhole(std::filesystem::path(WINDURMEL_FIXTURES) / "symmetric.set");
  const struct {
    std::string problem;  // the second line
    const char* message;
  } cases[] = {
      {" 512 2  30000  00200 000010", "column 18 of the problem record (second format) holds 2"},
      {" 512 2  39000  00000 000010", "column 10 of the problem record (design type) holds 9"},
      {" 512 2  30600  00000 000010", "column 11 of the problem record (input pattern) holds 6"},
      {" 512 2  30000  00000 000710", "column 25 of the problem record (reorder pattern) holds 7"},
      {" 512 2  30002  00000 000010", "column 13 of the problem record (personality variables) holds 2"},
      {" x12 2  30000  00000 000010", "columns 1-2 of the problem record (subgroup 1 size)"},
      {" 512 2   0000  00000 000010", "columns 7-9 of the problem record (groups) are blank"},
  };
  for (const auto& c : cases) {
    std::string text = good;
    text.replace(text.find('\n') + 1, 27, c.problem);
    std::ofstream(dir / "bad.set", std::ios::binary) << text;
    dialogs.chooseFile((dir / "bad.set").string());
    if (form.Modified) dialogs.answer(ctl::Answer::No);  // the unsaved study is not saved
    form.FileOpenItem.userClick();
    ASSERT_FALSE(dialogs.boxes.empty());
    EXPECT_NE(dialogs.boxes.back().text.find("Cannot read " + (dir / "bad.set").string() + ", line 2: "),
              std::string::npos)
        << dialogs.boxes.back().text;
    EXPECT_NE(dialogs.boxes.back().text.find(c.message), std::string::npos) << dialogs.boxes.back().text;
    EXPECT_EQ(form.TxtProgTitle.Text(), "TEN CHARS!");
    EXPECT_EQ(form.CmbDyVar.Count(), 2);
  }
}

}  // namespace
}  // namespace windurmel::testing
