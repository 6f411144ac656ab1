// Every set file the writer's golden tests define opens and saves back as it
// was, apart from the format padding: a short last format record of the
// per-group and separate types gets one more blank each time the text is
// written again (the blank it was given last time is part of the text read
// back). A reopened study of two constructs with correlated errors runs in
// KESTAV as the hand-written original does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/tests/support/engine_dir.h"
#include "frontend/controls/scripted_dialogs.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;
using engine_test::readFile;
using engine_test::splitLines;

struct Reopened : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  TFrm1 form{app};
  fs::path dir = engine_test::freshDirectory("winkestav-reopen");

  void SetUp() override { form.Show(); }
  void TearDown() override { fs::remove_all(dir); }

  // Opens a file, shows every page whose tab is there, and saves it as name.
  std::string reopenAndSave(const fs::path& from, const std::string& name) {
    dialogs.chooseFile(from.string());
    form.BtnOpenSet.userClick();
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
    for (int page = 1; page < static_cast<int>(form.PageControl1.Pages().size()); ++page)
      form.PageControl1.userSelectPage(page);
    form.PageControl1.userSelectPage(0);
    form.TxtSetFile.setText((dir / name).string());
    form.FileSaveItem.userClick();
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text;
    EXPECT_FALSE(form.Modified);
    return readFile(dir / name);
  }
};

TEST_F(Reopened, EveryGoldenSetFileSavesBack) {
  struct Case {
    const char* golden;
    // 1-based lines of format records that come back with more blanks, and how many.
    std::map<int, int> padded;
  };
  const Case cases[] = {
      {"no-variables.set", {}},
      {"eight-names.set", {}},
      {"sixteen-names-27-groups.set", {}},
      {"28-groups-drops-per-group.set", {}},
      // Type 2, K = 1: the dyadic text's short second record gains a blank; the
      // personality text (its record, its blank and the blank record) gains two
      // in its first record, and its second record is one blank again.
      {"reverse-separate-formats.set", {{7, 1}, {8, 2}}},
      // Type 1, K = 1: group 1's second record gains one; each other group's
      // first record takes its blank record's blank and one more.
      {"same-drops-format-per-group.set", {{5, 1}, {7, 2}, {9, 2}, {11, 2}, {13, 2}}},
      // Type 3, K = 0: every record gains one.
      {"constructs-separate-formats-per-group.set", {{9, 1}, {10, 1}, {12, 1}, {13, 1}, {15, 1}, {16, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    fs::path golden = fs::path(WINKESTAV_WRITER_GOLDENS) / c.golden;
    std::vector<std::string> expected = splitLines(readFile(golden));
    for (const auto& [line, blanks] : c.padded) expected[line - 1] += std::string(blanks, ' ');
    std::string saved = reopenAndSave(golden, "saved.set");
    EXPECT_EQ(splitLines(saved), expected);
    if (c.padded.empty()) {
      EXPECT_EQ(saved, readFile(golden));  // byte for byte, line ends included
    }
  }
}

// Two constructs of one name stay two constructs: a variable names its
// construct by number.
TEST_F(Reopened, ConstructsOfOneNameStayApart) {
  engine_test::writeFile(dir / "same.set", "T\n 4 2  10100  0000 2\n         A         B\n0102\n0102\n"
                                           "         K         K\n(2F1.0)\n");
  std::vector<std::string> lines = splitLines(reopenAndSave(dir / "same.set", "saved.set"));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "0102");
  EXPECT_EQ(lines[4], "0102");
  EXPECT_EQ(lines[5], "         K         K");
}

// The construct records of a hand-written file hold blanks where the writer
// writes zeros; reopened, every page shown and saved, the study runs in KESTAV
// without "ERROR IN CONSTRUCT RECORDS", and its report is the original's.
TEST_F(Reopened, TwoConstructsWithCorrelatedErrorsRunInKestav) {
  fs::path original = fs::path(KESTAV_FIXTURES) / "matrix_constructs.set";
  std::string saved = reopenAndSave(original, "saved.set");
  std::vector<std::string> lines = splitLines(saved);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[4], "01010202");
  EXPECT_EQ(lines[5], "01020102");
  EXPECT_EQ(lines[6], "    LIKING     TRUST");

  auto run = [&](const fs::path& set) {
    engine_test::EngineDir engine("winkestav-kestav");
    engine.copyIn(set, "study.set");
    engine.copyIn(fs::path(KESTAV_FIXTURES) / "matrix_constructs.dat", "study.dat");
    engine.write("QJ.IST", "study.set\nstudy.dat\nstudy.out\n");
    engine_test::ProgramRun result = engine.run(KESTAV_BINARY);
    EXPECT_EQ(result.status, 0) << result.errors;
    return engine.lines("study.out");
  };
  std::vector<std::string> fromSaved = run(dir / "saved.set");
  for (const std::string& line : fromSaved) EXPECT_EQ(line.find("ERROR IN CONSTRUCT RECORDS"), std::string::npos);
  EXPECT_GT(fromSaved.size(), 100u);
  EXPECT_EQ(fromSaved, run(original));
}

}  // namespace
}  // namespace winkestav::testing
