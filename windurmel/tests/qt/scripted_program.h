// WinDurmel's program with its message boxes and file dialogs answered from a
// script, so that no test waits for a modal window; every box shown is recorded.
#pragma once

#include <gtest/gtest.h>

#include "frontend/controls/scripted_dialogs.h"
#include "windurmel/qt/run_front_end.h"

namespace windurmel::qt {

struct ScriptedProgram : WinDurmelProgram {
  ScriptedProgram() { app.dialogsSlot() = &scripted; }
  ~ScriptedProgram() {
    for (const auto& box : scripted.boxes) ADD_FAILURE() << "unexpected message: " << box.text;
  }
  ctl::ScriptedDialogs scripted;
};

}  // namespace windurmel::qt
