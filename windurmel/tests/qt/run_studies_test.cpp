// Symmetric, asymmetric and half-block studies entered through the main form,
// saved with Save and run with Run in the durmel beside the program: each report
// is shown in the viewer, ends with its summary, and is the report that durmel
// writes for the same study's reference set file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "frontend/tests/support/scratch_directory.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Study {
  const char* name;          // the reference set and data files in durmel's fixtures
  const char* summaryLine;   // the report's last line
  std::function<void(TFrm1&)> enter;
};

void addVariables(TFrm1& f, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    f.TxtDyVars.userEdit(name);
    f.CmdDyVarAdd.userClick();
  }
}

void subgroups(TFrm1& f, const char* n1, const char* n2, const char* groups) {
  f.TxtNumGroups.userEdit(groups);
  f.TxtNumSubGroup1.userEdit(n1);
  f.TxtNumSubGroup2.userEdit(n2);
}

const Study kStudies[] = {
    {"symmetric", "                     END OF PROCESSING FOR  3 GROUPS",
     [](TFrm1& f) {
       f.TxtProgTitle.userEdit("BLOCK STUDY SYMMETRIC");
       subgroups(f, "4", "5", "3");
       addVariables(f, {"VAR1", "VAR2"});
     }},
    {"asymmetric", "                     END OF PROCESSING FOR  5 GROUPS",
     [](TFrm1& f) {
       f.TxtProgTitle.userEdit("BLOCK STUDY ASYMMETRIC");
       f.RadDesTy1.userClick();
       f.TxtNameSubGroup1.userEdit("MOTHERS");
       f.TxtNameSubGroup2.userEdit("CHILDREN");
       f.ChkSelfM.userClick();  // the design type checked it; these data hold no self ratings
       subgroups(f, "4", "6", "5");
       addVariables(f, {"VAR1", "VAR2"});
     }},
    {"halfblock", "                     END OF PROCESSING FOR ONE GROUP",
     [](TFrm1& f) {
       f.TxtProgTitle.userEdit("BLOCK STUDY HALFBLOCK");
       f.RadDesTy2.userClick();
       f.TxtNameSubGroup1.userEdit("MOTHERS");
       f.TxtNameSubGroup2.userEdit("CHILDREN");
       subgroups(f, "3", "4", "1");
       addVariables(f, {"VAR1"});
     }},
};

struct RunStudies : ::testing::TestWithParam<Study> {
  frontend::testing::ScratchCurrentDirectory scratch{"windurmel-run"};
  const fs::path dir = scratch.path();
  // durmel's report for the reference set file, run by hand in a directory of its own.
  std::string referenceReport(const std::string& name) {
    const fs::path ref = dir / "reference";
    fs::create_directories(ref);
    const fs::path fixtures = fs::path(DURMEL_FIXTURES) / "estimation";
    fs::copy_file(fixtures / (name + ".set"), ref / "study.set");
    fs::copy_file(fixtures / (name + ".dat"), ref / "study.dat");
    std::ofstream(ref / "qjd.ist") << "study.set\nstudy.dat\nstudy.out\n";
    std::string command = "cd '" + ref.string() + "' && '" + DURMEL_BINARY + "' > console.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return contents(ref / "study.out");
  }
};

TEST_P(RunStudies, EnteredSavedAndRunInDurmelToItsSummary) {
  const Study& study = GetParam();
  ScriptedProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  f.FileNewItem.userClick();
  study.enter(f);
  f.RadInpPat2.userClick();  // block with person input, partners fastest moving
  f.RadOut1.userClick();     // univariate, every group and summary
  f.TxtGroupFortran.userEdit("(10F6.1)");
  fs::create_directories(dir / "my study");
  fs::copy_file(fs::path(DURMEL_FIXTURES) / "estimation" / (std::string(study.name) + ".dat"),
                dir / "my study" / "study.dat");
  f.TxtSetFile.userEdit((dir / "my study" / "study.set").string());
  f.TxtDataFile.userEdit((dir / "my study" / "study.dat").string());
  f.TxtOutFile.userEdit((dir / "my study" / "study.out").string());

  f.Done.userClick();
  ASSERT_FALSE(f.Modified);
  ASSERT_TRUE(fs::exists(dir / "my study" / "study.set"));
  ASSERT_TRUE(f.GenInstr.Enabled());
  f.GenInstr.userClick();

  EXPECT_EQ(contents(dir / "my study" / "qjd.ist"), "study.set\nstudy.dat\nstudy.out\n");
  const std::string report = contents(dir / "my study" / "study.out");
  EXPECT_NE(report.find(std::string(study.summaryLine) + "\r\n"), std::string::npos) << report;
  EXPECT_EQ(report, referenceReport(study.name));
  frontend::qt::ViewerWindow* viewer =
      program.viewers.window(QString::fromStdString((dir / "my study" / "study.out").string()));
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->text()->toPlainText().contains(study.summaryLine));
}

// The result files follow the saved set file: construct results with output option
// 4, effect estimates with effect estimates 1 or 2; durmel writes both.
TEST_F(RunStudies, TheResultFilesTheSavedStudyAsksForAreNamedInThePointerFileAndWritten) {
  ScriptedProgram program;
  TFrm1& f = program.Frm1;
  f.Show();
  f.FileNewItem.userClick();
  kStudies[1].enter(f);
  f.TxtConstruct.userEdit("BOTH");
  f.CmdConstAdd.userClick();
  f.CmbConst.userClick(0);
  f.LstVars.userClick(0);
  f.LstVars.userClick(1);
  f.CmdVarsConstAdd.userClick();
  ASSERT_EQ(f.ConRecInfo.Text(), "0101");
  f.RadInpPat2.userClick();
  f.RadOut4.userClick();
  f.RadAP1.userClick();
  f.TxtGroupFortran.userEdit("(10F6.1)");
  fs::copy_file(fs::path(DURMEL_FIXTURES) / "estimation" / "asymmetric.dat", dir / "study.dat");
  f.TxtSetFile.userEdit((dir / "study.set").string());
  f.TxtDataFile.userEdit("study.dat");
  f.TxtOutFile.userEdit("study.out");
  f.TxtCoVar.userEdit("constructs.out");
  f.TxtIndDif.userEdit("effects.out");
  f.Done.userClick();
  ASSERT_FALSE(f.Modified);
  f.GenInstr.userClick();

  EXPECT_EQ(contents(dir / "qjd.ist"), "study.set\nstudy.dat\nstudy.out\nconstructs.out\neffects.out\n");
  EXPECT_NE(contents(dir / "study.out").find(kStudies[1].summaryLine), std::string::npos)
      << contents(dir / "study.out");
  EXPECT_FALSE(contents(dir / "constructs.out").empty());
  EXPECT_FALSE(contents(dir / "effects.out").empty());
}

INSTANTIATE_TEST_SUITE_P(Designs, RunStudies, ::testing::ValuesIn(kStudies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace windurmel::qt
