// A WinKestav main form driven without a display: scripted dialogs, and a set-file
// writer and reader whose outcomes the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/controls/scripted_dialogs.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {

class ScriptedFrm1 : public TFrm1 {
 public:
  using TFrm1::TFrm1;
  bool writeSucceeds = true;
  std::vector<std::string> written;  // the set file names written or attempted

  bool OpenSetFile(const std::string& fileName) override {
    BtnNewSetClick();
    TxtProgTitle.setText("Opened " + fileName);
    return true;
  }

 protected:
  bool WriteSetFile() override {
    written.push_back(TxtSetFile.Text());
    return writeSucceeds;
  }
};

struct FormTest : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  ScriptedFrm1 form{app};

  // A new study, shown and unchanged.
  void newStudy() {
    form.Show();
    form.FileNewItem.userClick();
    ASSERT_FALSE(form.Modified);
  }
  void addDyadic(const std::string& name) {
    form.TxtDyVars.userEdit(name);
    form.CmdDyVarAdd.userClick();
  }
  void addPersonality(const std::string& name) {
    form.TxtPerVars.userEdit(name);
    form.CmdPerVarAdd.userClick();
  }
  std::vector<std::string> dyadicNames() const {
    std::vector<std::string> names;
    for (const auto& v : form.DyVarList) names.push_back(v.name);
    return names;
  }
};

}  // namespace winkestav::testing
