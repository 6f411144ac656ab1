// Keys and clicks given while DURMEL runs are discarded, not handled once it ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/qt/testing/input_during_run.h"
#include "frontend/tests/support/scratch_directory.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

namespace fs = std::filesystem;

TEST(InputDuringRun, KeysAndClicksGivenWhileDurmelRunsAreDiscarded) {
  const frontend_test::ScratchCurrentDirectory scratch("windurmel-input");
  const fs::path& dir = scratch.path();
  ScriptedProgram program;
  std::vector<std::string> shown;
  frontend::qt::testing::TypeAndClickWhileTheEngineRuns(program.Frm1, *program.mainWindow, dir, shown);
  EXPECT_EQ(program.Frm1.TxtProgTitle.Text(), "EXAMPLE STUDY");
  EXPECT_FALSE(program.Frm1.Modified);
  EXPECT_TRUE(program.Frm1.PageControl1.Visible()) << "Close ran";
  EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "o.out").string()});
}

}  // namespace
}  // namespace windurmel::qt
