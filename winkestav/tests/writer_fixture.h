// A WinKestav main form with its real set-file writer, scripted dialogs and a
// scratch directory for the files it writes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/controls/scripted_dialogs.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {

// The writer's form, with a correlated-error check whose outcomes a test can queue.
class WriterFrm1 : public TFrm1 {
 public:
  using TFrm1::TFrm1;
  std::deque<bool> verifyResults;  // empty: every check passes
  bool VerifyCorrelatedErrors(bool showMessages) override {
    if (verifyResults.empty()) return TFrm1::VerifyCorrelatedErrors(showMessages);
    bool ok = verifyResults.front();
    verifyResults.pop_front();
    return ok;
  }
};

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A new study shown in the form, and an empty scratch directory removed at the end.
struct WriterStudy {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  WriterFrm1 form{app};
  std::filesystem::path dir;

  WriterStudy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "winkestav-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    dir = pattern;
    form.Show();
    form.FileNewItem.userClick();
  }
  ~WriterStudy() {
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir, ec);
  }

  void addDyadic(const std::string& name) {
    form.TxtDyVars.userEdit(name);
    form.CmdDyVarAdd.userClick();
  }
  void addPersonality(const std::string& name) {
    form.TxtPerVars.userEdit(name);
    form.CmdPerVarAdd.userClick();
  }
  // Adds a construct and gives it the first count variables not yet in one.
  void addConstruct(const std::string& name, int count) {
    form.TxtConstruct.userEdit(name);
    form.CmdConstAdd.userClick();
    form.CmbConst.userClick(form.CmbConst.Count() - 1);
    for (int i = 0; i < count; ++i) form.LstVars.userClick(i);
    form.CmdVarsConstAdd.userClick();
  }
  void setGroups(int count) { form.TxtNumGroups.userEdit(std::to_string(count)); }
  // Sizes per group, as "Different Group Sizes" and the Enter button leave them.
  void setSizes(const std::vector<int>& sizes) {
    if (!form.ChkVarGrpSize.Checked()) form.ChkVarGrpSize.userClick();
    form.GrpSizes = sizes;
    form.LstGroupsClick();  // the size edit shows the selected group's size
  }
  void setCommonSize(int size) {
    form.TxtNumInGroup.setText(std::to_string(size));
    form.CommonGrpSize = size;
  }
  // Saves under name in the scratch directory; the file's bytes, or "" when none.
  std::string save(const std::string& name) {
    form.TxtSetFile.setText((dir / name).string());
    form.FileSaveItem.userClick();
    return ReadWhole(dir / name);
  }
  static std::string golden(const std::string& name) {
    return ReadWhole(std::filesystem::path(WINKESTAV_WRITER_GOLDENS) / name);
  }
};

struct WriterTest : ::testing::Test, WriterStudy {};

}  // namespace winkestav::testing
