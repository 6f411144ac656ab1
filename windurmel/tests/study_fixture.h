// A WinDurmel main form with its real writer and reader, scripted dialogs and a
// scratch directory for the files it writes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/controls/scripted_dialogs.h"
#include "windurmel/forms/frm_main.h"

namespace windurmel::testing {

// Binary mode keeps CR and LF as written. A file that cannot be opened gives "", just as an empty
// one does.
inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct BlockStudy : ::testing::Test {
  // app is built from dialogs and form from app, so this order must stay.
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinDurmel", dialogs};
  TFrm1 form{app};
  std::filesystem::path dir;

  BlockStudy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "windurmel-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in pattern itself, hence the writable buffer.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    dir = pattern;
    form.Show();
    form.FileNewItem.userClick();
  }
  ~BlockStudy() override {
    std::error_code ec;
    // Rights taken from the directory during a test would stop its removal; the error_code
    // overloads keep file-system errors from throwing out of the destructor.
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
  void sizes(const std::string& n1, const std::string& n2, const std::string& groups) {
    form.TxtNumSubGroup1.userEdit(n1);
    form.TxtNumSubGroup2.userEdit(n2);
    form.TxtNumGroups.userEdit(groups);
  }
  // Saves under name in the scratch directory; the file's bytes, or "" when none.
  std::string save(const std::string& name) {
    form.TxtSetFile.setText((dir / name).string());
    // A refused save leaves an older file of this name in place and its bytes are returned, so a
    // result that is not empty does not prove that the save worked.
    form.FileSaveItem.userClick();
    return ReadWhole(dir / name);
  }
  static std::string golden(const std::string& name) {
    return ReadWhole(std::filesystem::path(WINDURMEL_FIXTURES) / name);
  }
};

}  // namespace windurmel::testing
