// A study entered on the pages and saved through the form: the set file's bytes,
// and the KESTAV run on it to its summary. Three groups of 5, 6 and 5 persons,
// subjects dropped per group, a dyadic and a personality format per group.
#include <algorithm>
#include <filesystem>

#include "engine/tests/support/engine_dir.h"
#include "writer_fixture.h"

namespace winkestav::testing {
namespace {

using Lines = std::vector<std::string>;

std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// True when the report holds the lines of block one after the other.
bool holdsBlock(const Lines& report, const Lines& block) {
  return std::search(report.begin(), report.end(), block.begin(), block.end()) != report.end();
}

// The group's echo from its heading to its number of subjects, as the layouts
// (/,21X,'GROUP BEING PROCESSED:',I4), (/,/,6X,A80), (/,12X,'INPUT FORMAT'),
// (20X,A80), (/,12X,'PERSONALITY VARIABLE FORMAT'),
// (/,/,12X,'FOLLOWING SUBJECTS DROPPED FROM ANALYSIS',/), (15X,I4) or
// (15X,'NONE') and (/,/,12X,'NUMBER OF SUBJECTS ',I2) write them.
Lines groupEcho(int group, const std::string& title, const std::string& format, const std::string& dropped,
                int kept) {
  return {"",
          "                     GROUP BEING PROCESSED:   " + std::to_string(group),
          "",
          "",
          "      " + padded(title, 80),
          "",
          "            INPUT FORMAT",
          std::string(20, ' ') + padded(format, 80),
          "",
          "            PERSONALITY VARIABLE FORMAT",
          std::string(20, ' ') + padded("(2F3.0) ", 80),
          "",
          "",
          "            FOLLOWING SUBJECTS DROPPED FROM ANALYSIS",
          "",
          dropped,
          "",
          "",
          "            NUMBER OF SUBJECTS  " + std::to_string(kept)};
}

struct PagesToKestav : WriterTest {
  void click(ctl::Control& control, int item) { static_cast<ctl::ListBox&>(control).userClick(item); }
  void typeSize(const char* size) {
    form.TxtNumInGroup.userEdit(size);
    form.TxtNumInGroup.userKeyPress(13);
  }
  void dropInGroup(int group, int subject) {
    form.LstGroups.userClick(group - 1);
    form.CmbDrop.userClick(subject - 1);
    form.CmdDrop.userClick();
  }
};

TEST_F(PagesToKestav, ThreeUnequalGroupsWithDropsAndFormatsPerGroupRunToTheSummary) {
  const std::string title = "PROJECT TEAMS, SEPARATE FORMATS PER GROUP";
  form.TxtProgTitle.userEdit(title);
  // Basic page: three groups of 5, 6 and 5, subject 2 of group 1 and 4 of group 2 dropped.
  form.TxtNumGroups.userEdit("3");
  form.ChkVarGrpSize.userClick();
  for (const char* size : {"5", "6", "5"}) typeSize(size);
  form.ChkDropSub.userClick();
  ASSERT_FALSE(form.ChkDropSubSame.Checked());
  dropInGroup(1, 2);
  dropInGroup(2, 4);
  // Variables page: DISTANCE reverse scored on a scale of 1 to 7, self measures.
  for (const char* name : {"LIKING", "TRUST", "DISTANCE"}) addDyadic(name);
  for (const char* name : {"EXTRAVERT", "AGREEABLE"}) addPersonality(name);
  form.ChkSelfM.userClick();
  form.ChkReverseVar.userClick();
  form.TxtRevScore.userEdit("8");
  form.CmbDyVar.userClick(2);
  form.CmdDyVarRev.userClick();
  // Data Format page: one dyadic and one personality format per group, read after the dyadic values.
  form.RBPerAfterDy.userClick();
  form.RadFmtInfo4.userClick();
  const char* dyadic[] = {"(15F3.0)", "(18F3.0)", "(15F3.0)"};
  for (int g = 0; g < 3; ++g) {
    form.LstGrpFmt.userClick(g);
    form.TxtFortran.userEdit(dyadic[g]);
    form.TxtFortranPer.userEdit("(2F3.0)");
  }
  form.LstGrpFmt.userClick(1);  // group 2 shown when the study is saved
  // Output page: multivariate results for every group, effect estimates.
  form.RadOut4.userClick();
  form.RadAP2.userClick();
  EXPECT_TRUE(dialogs.boxes.empty());

  // The set file, record by record from the layouts of the problem record, the
  // group size, names and reverse variable records, and per group its format
  // records (each short record with one blank added) and its drop subjects record.
  EXPECT_EQ(save("teams.set"),
            title + "\n"
                    "   3  30132 21030 020011  2\n"
                    " 5, 6, 5\n"
                    "    LIKING     TRUST  DISTANCE\n"
                    " EXTRAVERT AGREEABLE\n"
                    "00008001\n"
                    "(15F3.0) \n(2F3.0) \n10111\n"
                    "(18F3.0) \n(2F3.0) \n111011\n"
                    "(15F3.0) \n(2F3.0) \n11111\n");
  EXPECT_FALSE(form.Modified);
  EXPECT_TRUE(dialogs.boxes.empty());

  // KESTAV on it, with the person records split into a dyadic and a personality line.
  namespace fs = std::filesystem;
  engine::testing::EngineDir run("winkestav-kestav");
  run.copyIn(dir / "teams.set", "teams.set");
  run.copyIn(fs::path(WINKESTAV_FIXTURES) / "teams.dat", "teams.dat");
  run.write("QJ.IST", "teams.set\nteams.dat\nteams.out\n");
  engine::testing::ProgramRun result = run.run(KESTAV_BINARY);
  EXPECT_EQ(result.status, 0) << result.console << result.errors;
  Lines report = run.lines("teams.out");
  EXPECT_TRUE(holdsBlock(report, groupEcho(1, title, "(15F3.0) ", "                  2", 4)));
  EXPECT_TRUE(holdsBlock(report, groupEcho(2, title, "(18F3.0) ", "                  4", 5)));
  EXPECT_TRUE(holdsBlock(report, groupEcho(3, title, "(15F3.0) ", "               NONE", 5)));
  EXPECT_TRUE(holdsBlock(report, {"", "", "", "     RESULTS FOR THE   3 GROUPS"}));
  EXPECT_TRUE(holdsBlock(report, {"", "                     END OF PROCESSING FOR   3 GROUPS"}));
  for (const std::string& line : report) EXPECT_EQ(line.find("FATAL"), std::string::npos) << line;
}

TEST_F(PagesToKestav, FormatsOfGroupsBeyondALowerCountAreKeptAndNotWritten) {
  // Type 1, five groups, "Group 5" shown, then three groups and four.
  form.RadFmtInfo2.userClick();
  setGroups(5);
  for (int g = 0; g < 5; ++g) {
    form.LstGrpFmt.userClick(g);
    form.TxtFortran.userEdit("(" + std::to_string(g + 1) + "F3.0)");
  }
  setGroups(3);
  setGroups(4);
  EXPECT_EQ(save("four.set"), "\n"
                              " 3 0  40100  0010 000000000\n"
                              "(1F3.0) \n(2F3.0) \n(3F3.0) \n(4F3.0) \n");
  setGroups(5);
  form.LstGrpFmt.userClick(4);
  EXPECT_EQ(form.TxtFortran.Text(), "(5F3.0)");
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PagesToKestav, AGroupWithoutAFormatRefusesTheSave) {
  struct Case {
    const char* what;
    int type;  // 1 or 3
    int emptyGroup;
    bool personalityEmpty;
    const char* reason;
  };
  const Case cases[] = {
      {"combined, group 2 empty", 1, 2, false, "the format text of group 2 is empty"},
      {"separate, personality of group 3 empty", 3, 3, true, "the personality format text of group 3 is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.Modified = false;
    form.FileNewItem.userClick();
    addPersonality("EXTRAVERT");
    setGroups(3);
    (c.type == 1 ? form.RadFmtInfo2 : form.RadFmtInfo4).userClick();
    for (int g = 1; g <= 3; ++g) {
      form.LstGrpFmt.userClick(g - 1);
      form.TxtFortran.userEdit(g == c.emptyGroup && !c.personalityEmpty ? "" : "(20F3.0)");
      if (c.type == 3) form.TxtFortranPer.userEdit(g == c.emptyGroup && c.personalityEmpty ? "" : "(F3.0)");
    }
    dialogs.boxes.clear();
    std::string name = std::string("refused-") + std::to_string(c.type) + ".set";
    EXPECT_EQ(save(name), "");
    EXPECT_FALSE(std::filesystem::exists(dir / name));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "The set file " + (dir / name).string() + " was not saved: " + c.reason + ".");
    EXPECT_TRUE(form.Modified);
  }
}

}  // namespace
}  // namespace winkestav::testing
