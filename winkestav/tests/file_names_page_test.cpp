// The Output page's result-file options, the Run rule of the File Names page,
// the browse buttons and the commands that show a file in the text editor.
#include <functional>

#include "form_fixture.h"

namespace winkestav::testing {
namespace {

// Starts every test from a new study and replaces the form's text editor hook with one that
// records the path in shown. No editor is started, and a test can check which files were handed
// over and in what order.
struct FileNamesPage : FormTest {
  std::vector<std::string> shown;  // files handed to the text editor
  void SetUp() override {
    newStudy();
    form.StartTextEditor = [this](const std::string& file) { shown.push_back(file); };
  }
  // These three names are enough for Run while no option asks for a further result file. They go
  // in through userEdit, as typed text.
  void nameRequiredFiles() {
    form.TxtSetFile.userEdit("/d/a.set");
    form.TxtDataFile.userEdit("/d/a.txt");
    form.TxtOutFile.userEdit("/d/a.out");
  }
  // Each call also checks that GenInstr and BtnRun agree, so callers compare one value. The EXPECT
  // doesn't stop the test, and GenInstr's state is what is returned.
  bool runEnabled() {
    EXPECT_EQ(form.GenInstr.Enabled(), form.BtnRun.Enabled());
    return form.GenInstr.Enabled();
  }
};

// The rows are steps of one study, not separate cases: each acts on the options and names the rows
// before it left, so reordering them changes the expected values.
TEST_F(FileNamesPage, OptionsEnableTheirResultFilesAndRunNeedsEveryName) {
  struct Case {
    const char* what;
    std::function<void(ScriptedFrm1&)> act;
    // The expected enabled states: covariances for the TxtCoVar edit with its label and button,
    // differences for the TxtIndDif trio, run for GenInstr and BtnRun.
    bool covariances, differences, run;
  };
  // A result file counts towards Run just while its option is on. RadOut5 turns Run off until
  // TxtCoVar is named, but RadAP6 keeps it on because "/d/i.out" is still there from RadAP5.
  // Clearing TxtIndDif under RadAP2 changes nothing until RadAP5 is chosen again.
  const Case cases[] = {
      {"set, data and output file named", [](ScriptedFrm1&) {}, false, false, true},
      {"construct results to a file", [](ScriptedFrm1& f) { f.RadOut5.userClick(); }, true, false, false},
      {"... and its file named", [](ScriptedFrm1& f) { f.TxtCoVar.userEdit("/d/c.out"); }, true, false, true},
      {"individual differences", [](ScriptedFrm1& f) { f.RadAP5.userClick(); }, true, true, false},
      {"... and its file named", [](ScriptedFrm1& f) { f.TxtIndDif.userEdit("/d/i.out"); }, true, true, true},
      {"individual differences with means", [](ScriptedFrm1& f) { f.RadAP6.userClick(); }, true, true, true},
      {"back to multivariate output", [](ScriptedFrm1& f) { f.RadOut4.userClick(); }, false, true, true},
      {"output file name cleared", [](ScriptedFrm1& f) { f.TxtOutFile.userEdit(""); }, false, true, false},
      {"output file named again", [](ScriptedFrm1& f) { f.TxtOutFile.userEdit("/d/b.out"); }, false, true, true},
      {"effects without a file", [](ScriptedFrm1& f) { f.RadAP2.userClick(); }, false, false, true},
      {"differences file name cleared", [](ScriptedFrm1& f) { f.TxtIndDif.userEdit(""); }, false, false, true},
      {"differences again, unnamed", [](ScriptedFrm1& f) { f.RadAP5.userClick(); }, false, true, false},
  };
  // With no file named Run must be off, so the true in the first row comes from the three names.
  EXPECT_FALSE(runEnabled());
  nameRequiredFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act(form);
    // The controls have different types, and a braced list in a range-for needs one common element
    // type, hence the casts.
    for (ctl::Control* control : {static_cast<ctl::Control*>(&form.TxtCoVar), static_cast<ctl::Control*>(&form.LblCoVar),
                                  static_cast<ctl::Control*>(&form.CmdCoVar)})
      EXPECT_EQ(control->Enabled(), c.covariances) << control->name();
    for (ctl::Control* control : {static_cast<ctl::Control*>(&form.TxtIndDif),
                                  static_cast<ctl::Control*>(&form.LblIndDif), static_cast<ctl::Control*>(&form.CmdIndDif)})
      EXPECT_EQ(control->Enabled(), c.differences) << control->name();
    EXPECT_EQ(runEnabled(), c.run);
  }
  // The names stay while their options are off; the run menu item is never disabled.
  EXPECT_EQ(form.TxtCoVar.Text(), "/d/c.out");
  // The last row left Run off, so being enabled here shows that this item doesn't follow the rule.
  EXPECT_TRUE(form.ExecuteWinKestav1.Enabled());
}

// Each button is clicked twice, first cancelled and then answered with a path, and the settings
// are read from the second run.
TEST_F(FileNamesPage, BrowseButtonsSetTheSharedOpenDialog) {
  struct Case {
    ctl::Button* button;
    ctl::Edit* edit;
    const char* title;
    const char* defaultExt;
    const char* fileName;
    const char* filter;  // as the dialog is opened
  };
  // Button2 comes twice on purpose. It leaves the filter alone, so it first shows "All files" and,
  // after Button1 has run, the "Dat Files" filter left in the shared dialog.
  const Case cases[] = {
      {&form.Button2, &form.TxtSetFile, "Choose The Set File", "set", "*.set *.SET", "All files (*.*)|*.*"},
      {&form.Button1, &form.TxtDataFile, "Choose The Data File", "txt", "", "Dat Files|*.dat;*.DAT;*.txt"},
      {&form.Button2, &form.TxtSetFile, "Choose The Set File", "set", "*.set *.SET", "Dat Files|*.dat;*.DAT;*.txt"},
      {&form.Button3, &form.TxtOutFile, "Choose The Output File Name", "", "*.out", "Output Files|*.out"},
      {&form.CmdCoVar, &form.TxtCoVar, "Choose The Output File Name", "", "*.*", "Output Files|*.out"},
      {&form.CmdIndDif, &form.TxtIndDif, "Choose The Output File Name", "", "*.*", "Output Files|*.out"},
  };
  // These two options enable CmdCoVar and CmdIndDif for the last two rows. Modified is reset after
  // them, so the check below the loop covers the browsing alone.
  form.RadOut5.userClick();
  form.RadAP6.userClick();
  form.Modified = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->name());
    // Answers are taken in the order queued: the cancel by the first click, the path by the
    // second.
    dialogs.chooseFile(std::nullopt);
    dialogs.chooseFile("/d/" + c.button->name());
    c.button->userClick();
    EXPECT_EQ(c.edit->Text(), "");  // cancelled: nothing changes
    c.button->userClick();
    // A fatal check, because back() on an empty vector is undefined.
    ASSERT_FALSE(dialogs.fileRuns.empty());
    const auto& run = dialogs.fileRuns.back();
    // The buttons for output names are expected to run the open dialog as well.
    EXPECT_EQ(run.kind, ctl::FileDialogKind::Open);
    EXPECT_EQ(run.settings.Title, c.title);
    EXPECT_EQ(run.settings.DefaultExt, c.defaultExt);
    EXPECT_EQ(run.settings.FileName, c.fileName);
    EXPECT_EQ(run.settings.Filter, c.filter);
    EXPECT_EQ(c.edit->Text(), "/d/" + c.button->name());
    // TxtSetFile is used by two rows, and the cancelled click of the later one expects an empty
    // edit.
    c.edit->Clear();
  }
  EXPECT_FALSE(form.Modified);
  // Six rows queue twelve answers, and none may be left over.
  EXPECT_TRUE(dialogs.scriptUsedUp());
  EXPECT_TRUE(shown.empty());
}

TEST_F(FileNamesPage, DataAndSetFilesAreShownInTheTextEditor) {
  struct Case {
    // A null item makes the loop click BtnOpenData.
    ctl::MenuItem* item;  // or the tool-bar button when null
    const char* defaultExt;
    const char* fileName;
    const char* filter;
  };
  dialogs.chooseFile(std::nullopt);
  form.Button3.userClick();  // leaves its title and filter behind
  // This cancel is for the BtnOpenData click before the loop; the three paths then go to the rows
  // in order.
  dialogs.chooseFile(std::nullopt);
  dialogs.chooseFile("/d/study.dat");
  dialogs.chooseFile("/d/study.set");
  dialogs.chooseFile("/d/other.txt");
  form.BtnOpenData.userClick();
  const Case cases[] = {
      {&form.Open1, "txt", "", "dat files|*.dat;*.DAT;*.txt"},
      {&form.OpeninNotepad1, "set", "*.set *.SET", "dat files|*.dat;*.DAT;*.txt"},
      {nullptr, "txt", "", "dat files|*.dat;*.DAT;*.txt"},
  };
  EXPECT_TRUE(shown.empty());
  for (const Case& c : cases) {
    if (c.item)
      c.item->userClick();
    else
      form.BtnOpenData.userClick();
    const auto& run = dialogs.fileRuns.back();
    // The title is still the one Button3 set, whereas its "Output Files" filter has been replaced
    // by the time a row runs.
    EXPECT_EQ(run.settings.Title, "Choose The Output File Name");
    EXPECT_EQ(run.settings.DefaultExt, c.defaultExt);
    EXPECT_EQ(run.settings.FileName, c.fileName);
    EXPECT_EQ(run.settings.Filter, c.filter);
  }
  // One entry for each accepted file, in the order chosen; the two cancelled dialogs add none.
  EXPECT_EQ(shown, (std::vector<std::string>{"/d/study.dat", "/d/study.set", "/d/other.txt"}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace winkestav::testing
