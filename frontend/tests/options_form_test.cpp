// The options form and its configuration file: what a first line configures,
// what Save writes, and that Cancel writes nothing.
#include "frontend/forms/options_form.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/controls/scripted_dialogs.h"

namespace frontend {
namespace {

// The tests below count on the first text as the file's name, the second as the key that begins
// its line and the last as the name the Browse dialog starts with.
const OptionsTexts kTexts{"winksv.cfg", "ksvpath", "TxtKsvPath", "WinKestav - Kestav.exe Directory",
                          "Path to kestav.exe", "kestav"};

// The form writes to TxtExeDir, which belongs to another form, so it is declared last and
// destroyed before the controls it refers to.
struct Options : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  ctl::Form main{app, "Frm1", "WinKestav", true};
  ctl::Edit TxtExeDir{&main, "TxtExeDir"};
  std::filesystem::path dir;
  std::unique_ptr<OptionsFormBase> form;

  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so pattern holds the real directory name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "options-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    form = std::make_unique<OptionsFormBase>(app, kTexts, TxtExeDir, dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void writeConfiguration(const std::string& contents) {
    // The temporary stream closes at the end of the statement, so the contents are in the file
    // before LoadOptions reads it; binary mode keeps a CR LF as given.
    std::ofstream(dir / "winksv.cfg", std::ios::binary) << contents;
  }
  // A missing file gives an empty string just as an empty one does, so a test that needs the
  // difference must ask for the file's existence.
  std::string configuration() const {
    std::ifstream in(dir / "winksv.cfg", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(Options, FirstLineOfTheConfigurationFile) {
  struct Case {
    const char* contents;  // nullptr: no file
    const char* path;
    const char* directory;
  };
  // 1 + 260 + 7 = 268 characters, which makes a line of 276 with the key and its separator, beyond
  // the limit of 254.
  const std::string longPath = "/" + std::string(260, 'd') + "/kestav";
  // The path begins after eight characters, the seven of the key and one of any kind, so
  // "ksvpath=/opt/bin/kestav" gives "/opt/bin/kestav". The key must open the very first line: a
  // blank or an empty line before it configures nothing.
  const Case cases[] = {
      {"ksvpath /opt/social relations/bin/kestav\n", "/opt/social relations/bin/kestav", "/opt/social relations/bin"},
      {"ksvpath kestav\n", "kestav", "kestav"},                  // no directory: the whole path
      {"ksvpath=/opt/bin/kestav\n", "/opt/bin/kestav", "/opt/bin"},  // the eighth character is skipped
      {"ksvpath /opt/bin/kestav\r\nmore\n", "/opt/bin/kestav", "/opt/bin"},
      {"ksvpath /opt/bin/kestav", "/opt/bin/kestav", "/opt/bin"},  // no line end
      {"dmlpath /opt/bin/durmel\n", "", ""},
      {" ksvpath /opt/bin/kestav\n", "", ""},
      {"\nksvpath /opt/bin/kestav\n", "", ""},
      {"", "", ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents ? c.contents : "no file");
    // Without this the row with no file would read what the row before it wrote.
    std::filesystem::remove(dir / "winksv.cfg");
    if (c.contents) writeConfiguration(c.contents);
    // Both fields are emptied so that a path left by the previous row cannot pass for this row's
    // result.
    form->PathEdit.Clear();
    TxtExeDir.Clear();
    form->LoadOptions(false);
    EXPECT_EQ(form->PathEdit.Text(), c.path);
    EXPECT_EQ(TxtExeDir.Text(), c.directory);
    EXPECT_FALSE(form->Visible());
  }
  // A line is read up to 254 characters.
  writeConfiguration("ksvpath " + longPath + "\n");
  form->LoadOptions(true);
  // Of the 254 characters read, 8 are key and separator, which leaves the first 246 of the path.
  EXPECT_EQ(form->PathEdit.Text(), longPath.substr(0, 254 - 8));
  EXPECT_TRUE(form->Visible());
}

TEST_F(Options, SaveWritesTheKeyAndThePathAndCancelWritesNothing) {
  form->LoadOptions(true);
  form->PathEdit.userEdit("/opt/bin/kestav");
  form->CmdOptCancel.userClick();
  EXPECT_FALSE(form->Visible());
  // Asks for the file itself, since configuration() could not tell an unwritten file from an empty
  // one.
  EXPECT_FALSE(std::filesystem::exists(dir / "winksv.cfg"));
  EXPECT_EQ(TxtExeDir.Text(), "");

  form->LoadOptions(true);
  form->PathEdit.userEdit("/opt/bin/kestav");
  form->CmdOptSave.userClick();
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(configuration(), "ksvpath /opt/bin/kestav\n");
  EXPECT_EQ(TxtExeDir.Text(), "/opt/bin");

  // An empty path leaves an empty file, which configures nothing.
  form->LoadOptions(true);
  form->PathEdit.userEdit("");
  form->CmdOptSave.userClick();
  EXPECT_EQ(configuration(), "");
  // Saving an empty path leaves the directory of the previous save in place for the session.
  EXPECT_EQ(TxtExeDir.Text(), "/opt/bin");
  form->LoadOptions(false);
  EXPECT_EQ(form->PathEdit.Text(), "");
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Options, AFileThatCannotBeWrittenIsReportedAndThePathHoldsForTheSession) {
  // The directory "missing" is never created, so opening the file for writing fails, while the
  // main form's field is still set.
  OptionsFormBase elsewhere(app, kTexts, TxtExeDir, (dir / "missing").string());
  elsewhere.LoadOptions(true);
  elsewhere.PathEdit.userEdit("/opt/bin/kestav");
  elsewhere.CmdOptSave.userClick();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "The configuration file " + (dir / "missing").string() +
                                       "/winksv.cfg was not written: No such file or directory. The path holds "
                                       "until the program ends.");
  EXPECT_EQ(dialogs.boxes[0].kind, ctl::MessageKind::Warning);
  EXPECT_EQ(TxtExeDir.Text(), "/opt/bin");
  EXPECT_FALSE(elsewhere.Visible());
}

TEST_F(Options, BrowseChoosesTheProgram) {
  form->LoadOptions(true);
  dialogs.chooseFile("/opt/bin/kestav");
  form->Button1.userClick();
  EXPECT_EQ(form->PathEdit.Text(), "/opt/bin/kestav");
  ASSERT_EQ(dialogs.fileRuns.size(), 1u);
  EXPECT_EQ(dialogs.fileRuns[0].settings.FileName, "kestav");
  EXPECT_EQ(dialogs.fileRuns[0].settings.DefaultExt, "");
  // No file chosen stands for a cancelled dialog, which must leave the path of the first choice.
  dialogs.chooseFile(std::nullopt);
  form->Button1.userClick();
  EXPECT_EQ(form->PathEdit.Text(), "/opt/bin/kestav");
}

}  // namespace
}  // namespace frontend
