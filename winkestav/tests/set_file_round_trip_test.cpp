// Every set file the writer's golden tests define opens and saves back byte
// for byte, the blanks that pad the format records of the per-group and
// separate types included. A reopened study of two constructs with correlated errors runs in
// KESTAV as the hand-written original does.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/tests/support/engine_dir.h"
#include "frontend/controls/scripted_dialogs.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::readFile;
using engine::testing::splitLines;

struct Reopened : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  TFrm1 form{app};
  fs::path dir = engine::testing::freshDirectory("winkestav-reopen");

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
  for (const char* golden :
       {"no-variables.set", "eight-names.set", "sixteen-names-27-groups.set", "28-groups-drops-per-group.set",
        "reverse-separate-formats.set", "same-drops-format-per-group.set",
        "constructs-separate-formats-per-group.set"}) {
    SCOPED_TRACE(golden);
    fs::path file = fs::path(WINKESTAV_WRITER_GOLDENS) / golden;
    EXPECT_EQ(reopenAndSave(file, "saved.set"), readFile(file));
  }
}

// Two constructs of one name stay two constructs: a variable names its
// construct by number.
TEST_F(Reopened, ConstructsOfOneNameStayApart) {
  engine::testing::writeFile(dir / "same.set", "T\n 4 2  10100  0000 2\n         A         B\n0102\n0102\n"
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
    engine::testing::EngineDir engine("winkestav-kestav");
    engine.copyIn(set, "study.set");
    engine.copyIn(fs::path(KESTAV_FIXTURES) / "matrix_constructs.dat", "study.dat");
    engine.write("QJ.IST", "study.set\nstudy.dat\nstudy.out\n");
    engine::testing::ProgramRun result = engine.run(KESTAV_BINARY);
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
