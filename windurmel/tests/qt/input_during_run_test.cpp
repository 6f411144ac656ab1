// Keys and clicks given while DURMEL runs are discarded, not handled once it ends.
#include <gtest/gtest.h>

#include "frontend/qt/testing/input_during_run.h"
#include "frontend/tests/support/scratch_directory.h"
#include "windurmel/tests/qt/scripted_program.h"

namespace windurmel::qt {
namespace {

TEST(InputDuringRun, KeysAndClicksGivenWhileDurmelRunsAreDiscarded) {
  const frontend::testing::ScratchCurrentDirectory scratch("windurmel-input");
  ScriptedProgram program;
  frontend::qt::testing::ExpectInputWhileTheEngineRunsDiscarded(program.Frm1, *program.mainWindow, scratch.path());
}

}  // namespace
}  // namespace windurmel::qt
