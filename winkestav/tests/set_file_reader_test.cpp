// Reopening round-robin set files: each branch of the reader, the form state
// that Open leaves, and files that cannot be read, which leave the study that
// was in the form untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/controls/scripted_dialogs.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {
namespace {

using Names = std::vector<std::string>;
namespace fs = std::filesystem;

struct SetFileReader : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  TFrm1 form{app};
  fs::path dir = fs::temp_directory_path() /
                 ("wk_reader_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override {
    fs::create_directories(dir);
    form.Show();
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string write(const std::string& name, const std::vector<std::string>& lines, const char* end = "\n") {
    std::string path = (dir / name).string();
    std::ofstream out(path, std::ios::binary);
    for (const auto& l : lines) out << l << end;
    return path;
  }
  // Open through the command, with the file chosen in its dialog.
  void open(const std::string& path) {
    dialogs.chooseFile(path);
    form.BtnOpenSet.userClick();
  }
  std::vector<int> constructs() const {
    std::vector<int> numbers;
    for (const auto& v : form.DyVarList) numbers.push_back(v.construct);
    return numbers;
  }
};

// A file as the writer writes it: sizes per group, personality variables after
// the dyadic ones, two constructs with correlated errors, a reversed variable,
// separate formats per group over two records, and drops per group.
TEST_F(SetFileReader, AWrittenFileComesBackWhole) {
  std::string path = write("study.set", {
                                            "Two teams",
                                            "   4  21142 11031 230011  2",
                                            " 5, 6",
                                            "    LIKING     TRUST    WARMTH    CLOSE",
                                            "       AGE",
                                            "01010202",
                                            "01020102",
                                            "      LIKE      NEAR",
                                            "000080001",
                                            "(20F3.0) ",
                                            " ",
                                            "(F3.0) ",
                                            " ",
                                            "01111",
                                            "(21F3.0) ",
                                            " ",
                                            "(2F3.0) ",
                                            " ",
                                            "111101",
                                        });
  open(path);
  ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
  EXPECT_EQ(form.Caption(), "WinKestav - study");
  EXPECT_EQ(form.TxtSetFile.Text(), path);
  EXPECT_FALSE(form.Modified);
  EXPECT_TRUE(form.PageControl1.Visible() && form.Done.Visible() && form.Cancel.Visible());
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 0);
  EXPECT_FALSE(form.BtnRun.Enabled());
  EXPECT_TRUE(form.BtnSaveSet.Enabled());

  EXPECT_EQ(form.TxtProgTitle.Text(), "Two teams");
  EXPECT_TRUE(form.ChkVarGrpSize.Checked());
  EXPECT_EQ(form.NumGroups, 2);
  EXPECT_EQ(*form.GrpSizes, (std::vector<int>{5, 6}));
  EXPECT_EQ(form.LstGroups.ItemIndex(), 0);
  EXPECT_EQ(form.TxtNumInGroup.Text(), "5");
  EXPECT_TRUE(form.ChkJacknife.Checked());
  EXPECT_TRUE(form.RadInpPat1.Checked());
  EXPECT_TRUE(form.RadOut5.Checked());
  EXPECT_TRUE(form.RBPerAfterDy.Checked() && form.GroupBoxPV.Enabled());
  EXPECT_TRUE(form.ChkSelfM.Checked());
  EXPECT_FALSE(form.ChkTechOut.Checked());
  EXPECT_TRUE(form.RadFmtInfo4.Checked());
  EXPECT_TRUE(form.RadAP3.Checked());
  EXPECT_TRUE(form.RadIE0.Checked());
  EXPECT_TRUE(form.ChkDyRec.Checked());
  EXPECT_TRUE(form.ChkReverseVar.Checked() && form.CmdDyVarRev.Enabled());
  EXPECT_TRUE(form.ChkDropSub.Checked());
  EXPECT_FALSE(form.ChkDropSubSame.Checked());

  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"LIKING", "TRUST", "WARMTH", "CLOSE R"}));
  EXPECT_EQ(form.CorAvailVarList.Items(), (Names{"LIKING", "TRUST", "WARMTH", "CLOSE"}));
  EXPECT_EQ(form.CmbPerVar.Items(), (Names{"AGE"}));
  EXPECT_EQ(form.CmbConst.Items(), (Names{"LIKE", "NEAR"}));
  EXPECT_EQ(constructs(), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(form.ConRecInfo.Text(), "01010202");
  EXPECT_EQ(form.CorRecInfo.Text(), "01020102");
  EXPECT_TRUE(form.CorError.TabVisible());
  EXPECT_EQ(form.TxtRevScore.Text(), "00008");

  // The blanks that pad the short records are no part of the texts.
  EXPECT_EQ(*form.GrpDyFormats, (Names{"(20F3.0)", "(21F3.0)"}));
  EXPECT_EQ(*form.GrpPerFormats, (Names{"(F3.0)", "(2F3.0)"}));
  EXPECT_EQ(form.TxtFortran.Text(), "(20F3.0)");
  EXPECT_EQ(form.TxtFortranPer.Text(), "(F3.0)");
  EXPECT_EQ(form.SavedPerFormat, "(F3.0)");
  EXPECT_TRUE(form.PerFmtEnabled && form.PerGrpFmtShown);
  EXPECT_EQ(form.ShownFmtGrp, 0);
  EXPECT_EQ(form.LstGrpFmt.Items(), (Names{"Group 1", "Group 2"}));

  std::vector<std::pair<int, int>> drops;
  for (const auto& d : form.DropList) drops.push_back({d.group, d.subject});
  EXPECT_EQ(drops, (std::vector<std::pair<int, int>>{{1, 1}, {2, 5}}));
  EXPECT_EQ(form.CmbDrop.Items(), (Names{"Subject 1 D", "Subject 2", "Subject 3", "Subject 4", "Subject 5"}));
}

TEST_F(SetFileReader, AProblemRecordEndingAfterColumnTwentyTakesTheDefaults) {
  open(write("short.set", {"T", " 5 2  1001   0100  1", "        V1        V2", "(10F2.0)"}, "\r\n"));
  ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
  EXPECT_FALSE(form.ChkVarGrpSize.Checked());
  EXPECT_EQ(form.CommonGrpSize, 5);
  EXPECT_EQ(form.TxtNumInGroup.Text(), "5");
  EXPECT_TRUE(form.RadInpPat0.Checked());
  EXPECT_TRUE(form.RadOut2.Checked());
  EXPECT_TRUE(form.RadAP1.Checked());
  EXPECT_TRUE(form.RadIE0.Checked());
  EXPECT_TRUE(form.ChkDyRec.Checked());
  EXPECT_FALSE(form.ChkReverseVar.Checked() || form.ChkDropSub.Checked());
  EXPECT_TRUE(form.ChkTechOut.Checked());
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"V1", "V2"}));  // CR LF line ends
  EXPECT_EQ(form.TxtFortran.Text(), "(10F2.0)");
  EXPECT_FALSE(form.TxtFortranPer.Enabled());
  EXPECT_TRUE(form.RadFmtInfo1.Checked());
  EXPECT_EQ(form.ConRecInfo.Text() + form.CorRecInfo.Text(), "");
  EXPECT_FALSE(form.CorError.TabVisible());
}

TEST_F(SetFileReader, GroupSizesOverTwoRecords) {
  std::string sizes;
  for (int g = 1; g <= 27; ++g) sizes += (g < 27 ? " 4," : " 5");
  open(write("many.set", {"T", "   1 28", sizes, " 6", "         A", "(F2.0)"}));
  ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
  ASSERT_EQ(form.GrpSizes->size(), 28u);
  EXPECT_EQ((*form.GrpSizes)[25], 4);
  EXPECT_EQ((*form.GrpSizes)[26], 5);
  EXPECT_EQ((*form.GrpSizes)[27], 6);
  EXPECT_EQ(form.LstGroups.Count(), 28);
}

TEST_F(SetFileReader, DropRecordsByKindAndFormatType) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool same;
    std::vector<std::pair<int, int>> drops;
    Names formats;  // GrpDyFormats, or TxtFortran's text alone
  };
  const Case cases[] = {
      // Same for each group with per-group formats: group 1's record is followed
      // by group 2's format records.
      {"type 1, same for each group",
       {"T", " 4 1  20100  0010  00002  2", "         A", "(A)", "1011", "(B)"},
       true,
       {{0, 2}},
       {"(A)", "(B)"}},
      // Drop signal 2 with sizes per group is read as a record per group.
      {"drop signal 2, sizes per group",
       {"T", "   1  20100  0000  00002  2", " 3, 4", "         A", "(A)", "110", "1110"},
       false,
       {{1, 3}, {2, 4}},
       {"(A)"}},
      // One format, drops per group after it; a short record or a blank drops, as
      // the engine reads it.
      {"type 0, per group",
       {"T", " 3 1  20100  0000  00001  3", "         A", "(A)", "10", "1 1"},
       false,
       {{1, 2}, {1, 3}, {2, 2}},
       {"(A)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.Modified = false;
    open(write("drops.set", c.lines));
    ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
    EXPECT_TRUE(form.ChkDropSub.Checked());
    EXPECT_EQ(form.ChkDropSubSame.Checked(), c.same);
    std::vector<std::pair<int, int>> drops;
    for (const auto& d : form.DropList) drops.push_back({d.group, d.subject});
    EXPECT_EQ(drops, c.drops);
    if (c.formats.size() > 1)
      EXPECT_EQ(*form.GrpDyFormats, c.formats);
    else
      EXPECT_EQ(form.TxtFortran.Text(), c.formats[0]);
  }
}

TEST_F(SetFileReader, FieldsReadAsTheLayoutSays) {
  // Construct count " 2" is 2; a name field of 10 blanks is an empty name; a
  // format line is taken to its 80th column; a personality signal without
  // personality variables skips the one names record the engine reads.
  std::string longFormat = "(" + std::string(78, ' ') + ")IGNORED";
  open(write("fields.set", {"T", " 4 3  10101 00000 2", "         A          " + std::string(8, ' ') + "C",
                            "(this record is read and skipped)", "010202", "030102", "        K1        K2",
                            longFormat}));
  ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
  EXPECT_EQ(form.CmbDyVar.Items(), (Names{"A", "", "C"}));
  EXPECT_EQ(form.CmbConst.Items(), (Names{"K1", "K2"}));
  EXPECT_EQ(constructs(), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(form.CmbPerVar.Count(), 0);
  EXPECT_TRUE(form.RBPerBeforeDy.Checked() && form.RBPerBeforeDy.Enabled());
  EXPECT_EQ(form.TxtFortran.Text(), longFormat.substr(0, 80));
}

// A file that cannot be read says why and where, and the study in the form
// stays exactly as it was: its caption, its file names, its unsaved changes.
TEST_F(SetFileReader, BrokenFilesLeaveThePreviousStudy) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;  // after "Cannot read <file>"
  };
  const Case cases[] = {
      {"a letter in the problem record",
       {"T", " 4 1  1x", "         A", "(A)"},
       ", line 2: column 8 of the problem record (jackknife) holds \"x\", not a digit"},
      {"a problem record ending before column 7", {"T", " 4 1  "}, ", line 2: the problem record ends before column 7"},
      {"a file that ends early",
       {"T", " 4 3  1", "         A         B"},
       ", line 4: the file ends before the format record"},
      {"an empty file", {}, ", line 1: the file ends before the title record"},
      {"a construct number out of range",
       {"T", " 4 2  10100  0000 2", "         A         B", "0103", "0102", "         K         L", "(A)"},
       ", line 4: dyadic variable 2 (B) belongs to construct 3, but there are constructs 1 to 2"},
      {"a construct count above twenty",
       {"T", " 4 2  10100  00003 ", "         A         B"},
       ", line 2: the problem record asks for 30 constructs; there can be 0 to 20"},
      {"a group size that is not a number",
       {"T", "   1  2", " 5,x6", "         A", "(A)"},
       ", line 3: the size of group 2 is \"x6\", not a number"},
  };
  form.FileNewItem.userClick();
  form.TxtProgTitle.userEdit("Kept");
  form.TxtDataFile.userEdit("kept.dat");
  form.TxtSetFile.userEdit("kept.set");
  form.setCaption("WinKestav - kept");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.boxes.clear();
    std::string path = write("broken.set", c.lines);
    dialogs.answer(ctl::Answer::No);  // the save question: the changes are not saved
    open(path);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].text, "Cannot read " + path + c.message);
    EXPECT_EQ(form.TxtProgTitle.Text(), "Kept");
    EXPECT_EQ(form.TxtSetFile.Text(), "kept.set");
    EXPECT_EQ(form.TxtDataFile.Text(), "kept.dat");
    EXPECT_EQ(form.Caption(), "WinKestav - kept");
    EXPECT_TRUE(form.Modified);
  }
  dialogs.boxes.clear();
  dialogs.answer(ctl::Answer::No);
  open((dir / "missing.set").string());
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, "Cannot read " + (dir / "missing.set").string() + ": No such file or directory");
  EXPECT_EQ(form.TxtProgTitle.Text(), "Kept");
}

}  // namespace
}  // namespace winkestav::testing
