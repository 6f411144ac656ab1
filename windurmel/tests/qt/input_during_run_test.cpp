// Keys and clicks given while DURMEL runs are discarded, not handled once it ends.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "frontend/qt/testing/input_during_run.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

namespace fs = std::filesystem;

TEST(InputDuringRun, KeysAndClicksGivenWhileDurmelRunsAreDiscarded) {
  const fs::path before = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "windurmel-input-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  fs::current_path(dir);
  {
    ScriptedProgram program;
    std::vector<std::string> shown;
    winkestav::qt::testing::TypeAndClickWhileTheEngineRuns(program.Frm1, *program.mainWindow, dir, shown);
    EXPECT_EQ(program.Frm1.TxtProgTitle.Text(), "EXAMPLE STUDY");
    EXPECT_FALSE(program.Frm1.Modified);
    EXPECT_TRUE(program.Frm1.PageControl1.Visible()) << "Close ran";
    EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "o.out").string()});
  }
  fs::current_path(before);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace windurmel::qt
