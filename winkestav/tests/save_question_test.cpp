// The save question of New, Open, Close, Exit and closing the window: what each
// answer saves, keeps and closes, also when the name dialog is cancelled or the
// write fails.
#include <optional>

#include "form_fixture.h"

namespace winkestav::testing {
namespace {

// The ways a study can be left. They differ in the question's buttons (Exit offers no Cancel) and
// in the ending: New, Open and Close leave the window open, while Exit and CloseWindow hide it
// once they go through.
enum class Command { New, Open, Close, Exit, CloseWindow };
// What the save dialog is scripted to do in a row: NotAsked expects no save dialog, Chosen returns
// /data/chosen.set and Cancelled returns no file. Both of the latter expect exactly one save
// dialog.
enum class NameDialog { NotAsked, Chosen, Cancelled };

struct Case {
  Command command;
  bool hasName;  // the study already has a set file name
  ctl::Answer answer;
  NameDialog nameDialog;
  // Matters only in rows that attempt a write; rows with written false carry true here.
  bool writeSucceeds;
  // Expected:
  bool written;  // a write was attempted
  // Judged by the title alone. Rows that end with the window closed still expect true, because
  // leaving the program does not clear the form.
  bool studyKept;
  bool windowOpen;
};

// Label for the trace of a failing row. CloseWindow is served by the default branch, so a new
// Command without its own case would be labelled as closing the window.
const char* name(Command c) {
  switch (c) {
    case Command::New: return "New";
    case Command::Open: return "Open";
    case Command::Close: return "Close";
    case Command::Exit: return "Exit";
    default: return "closing the window";
  }
}

using A = ctl::Answer;
using N = NameDialog;
constexpr Command kNew = Command::New, kOpen = Command::Open, kClose = Command::Close, kExit = Command::Exit,
                  kWindow = Command::CloseWindow;

// One row per path through the question. For example {kOpen, false, Yes, Chosen, true, true,
// false, true} is an unnamed study whose save dialog gives a name; the write succeeds, and the
// opened file then replaces the study in a window that stays open. Exit has no Cancel row because
// its question offers just Yes and No.
const Case kCases[] = {
    // command  name   answer      name dialog   write  written kept   open
    {kNew, true, A::Yes, N::Chosen, true, true, false, true},  // New asks for a name even with one
    {kNew, true, A::Yes, N::Cancelled, true, false, true, true},
    {kNew, false, A::Yes, N::Chosen, false, true, true, true},
    {kNew, true, A::No, N::NotAsked, true, false, false, true},
    {kNew, true, A::Cancel, N::NotAsked, true, false, true, true},
    {kOpen, true, A::Yes, N::NotAsked, true, true, false, true},
    {kOpen, false, A::Yes, N::Chosen, true, true, false, true},
    {kOpen, false, A::Yes, N::Cancelled, true, false, true, true},
    {kOpen, true, A::Yes, N::NotAsked, false, true, true, true},
    {kOpen, true, A::No, N::NotAsked, true, false, false, true},
    {kOpen, true, A::Cancel, N::NotAsked, true, false, true, true},
    {kClose, true, A::Yes, N::NotAsked, true, true, false, true},
    {kClose, false, A::Yes, N::Cancelled, true, false, true, true},
    {kClose, true, A::Yes, N::NotAsked, false, true, true, true},
    {kClose, true, A::No, N::NotAsked, true, false, false, true},
    {kClose, true, A::Cancel, N::NotAsked, true, false, true, true},
    {kExit, true, A::Yes, N::NotAsked, true, true, true, false},
    {kExit, false, A::Yes, N::Cancelled, true, false, true, true},
    {kExit, true, A::Yes, N::NotAsked, false, true, true, true},
    {kExit, true, A::No, N::NotAsked, true, false, true, false},
    {kWindow, true, A::Yes, N::NotAsked, true, true, true, false},
    {kWindow, false, A::Yes, N::Cancelled, true, false, true, true},
    {kWindow, true, A::Yes, N::NotAsked, false, true, true, true},
    {kWindow, true, A::No, N::NotAsked, true, false, true, false},
    {kWindow, true, A::Cancel, N::NotAsked, true, false, true, true},
};

struct SaveQuestion : FormTest {
  // Takes the form as a parameter because the table test builds a new one for each row instead of
  // using the fixture's.
  static void run(ScriptedFrm1& f, Command c) {
    switch (c) {
      case Command::New: f.BtnNewSet.userClick(); break;
      case Command::Open: f.BtnOpenSet.userClick(); break;
      // This Cancel is the form's button for closing the study, not the Cancel answer to the
      // question.
      case Command::Close: f.Cancel.userClick(); break;
      case Command::Exit: f.FileExitItem.userClick(); break;
      case Command::CloseWindow: f.userClose(); break;
    }
  }
};

TEST_F(SaveQuestion, AnswersTable) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::string(name(k.command)) + (k.hasName ? ", named" : ", unnamed") + ", answer " +
                 std::to_string(static_cast<int>(k.answer)) + ", dialog " +
                 std::to_string(static_cast<int>(k.nameDialog)) + (k.writeSucceeds ? "" : ", write fails"));
    // New dialogs, application and form for each row, hiding the fixture's own, so that boxes,
    // file runs and written paths hold this row's events only. The dialogs come first because the
    // application is built on them.
    ctl::ScriptedDialogs dialogs;
    ctl::Application app{"WinKestav", dialogs};
    ScriptedFrm1 f{app};
    f.Show();
    f.FileNewItem.userClick();
    if (k.hasName) f.TxtSetFile.setText("/data/study.set");
    f.TxtProgTitle.userEdit("My study");
    // Without the changed mark no question would appear, and the row would test nothing.
    ASSERT_TRUE(f.Modified);
    f.writeSucceeds = k.writeSucceeds;

    // Replies are queued before the command runs, since its dialogs are answered while it is
    // running.
    dialogs.answer(k.answer);
    if (k.nameDialog == N::Chosen) dialogs.chooseFile("/data/chosen.set");
    if (k.nameDialog == N::Cancelled) dialogs.chooseFile(std::nullopt);
    // Open reaches its own file dialog only when the study may be discarded. Its file is queued
    // after the save dialog's, so an unnamed study uses /data/chosen.set for the save and
    // /data/other.set for the open.
    bool opens = k.command == Command::Open && !k.studyKept;
    if (opens) dialogs.chooseFile("/data/other.set");

    run(f, k.command);

    ASSERT_GE(dialogs.boxes.size(), 1u);
    const auto& question = dialogs.boxes[0];
    EXPECT_EQ(question.text, "Changes have been made, do you want to save it?");
    EXPECT_EQ(question.caption, "Confirm");
    EXPECT_EQ(question.buttons, k.command == Command::Exit ? ctl::Buttons::YesNo : ctl::Buttons::YesNoCancel);
    // Holds for failed writes too: with the scripted form, the question is the only box.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.scriptUsedUp());
    int saveDialogs = 0;
    // Open's own dialog is recorded in the same list, so only those of kind Save are counted.
    for (const auto& r : dialogs.fileRuns) saveDialogs += r.kind == ctl::FileDialogKind::Save ? 1 : 0;
    EXPECT_EQ(saveDialogs, k.nameDialog == N::NotAsked ? 0 : 1);

    // The list records attempts, failed ones included, so a row with a failing write still expects
    // an entry.
    EXPECT_EQ(!f.written.empty(), k.written);
    bool kept = f.TxtProgTitle.Text() == "My study";
    EXPECT_EQ(kept, k.studyKept);
    EXPECT_EQ(f.Visible(), k.windowOpen);
    // Unsaved changes stay marked while the study they belong to is still there.
    bool savedNow = k.written && k.writeSucceeds;
    // Skipped when the study was replaced or the window closed. In the present table a successful
    // save always ends in one of those, so the rows that get here expect the mark to be still set.
    if (k.studyKept && k.windowOpen) {
      EXPECT_EQ(f.Modified, !savedNow);
    }
    if (opens) {
      EXPECT_EQ(f.TxtProgTitle.Text(), "Opened /data/other.set");
    }
  }
}

TEST_F(SaveQuestion, NoQuestionWithoutChangesAndExitClosesAtOnce) {
  newStudy();
  // The only reply scripted: Close and Exit must get through with no dialog at all.
  dialogs.chooseFile(std::nullopt);  // Open's file dialog, cancelled
  form.BtnOpenSet.userClick();
  form.Cancel.userClick();
  form.FileExitItem.userClick();
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(app.terminated());
}

// Answering No must not clear the mark by itself: the study is still there when no other file is
// chosen.
TEST_F(SaveQuestion, OpenDeclinedSaveButCancelledFileDialogKeepsChangesMarked) {
  newStudy();
  form.TxtProgTitle.userEdit("My study");
  dialogs.answer(ctl::Answer::No);
  dialogs.chooseFile(std::nullopt);
  form.BtnOpenSet.userClick();
  EXPECT_EQ(form.TxtProgTitle.Text(), "My study");
  EXPECT_TRUE(form.Modified);
  ASSERT_EQ(dialogs.fileRuns.size(), 1u);
  EXPECT_EQ(dialogs.fileRuns[0].settings.DefaultExt, "set");
  EXPECT_EQ(dialogs.fileRuns[0].settings.Filter, "Set Files|*.set;*.SET");
  EXPECT_EQ(dialogs.fileRuns[0].settings.FileName, "");
}

// The steps share one form, and each starts from the name, caption and mark the previous one left.
TEST_F(SaveQuestion, SaveAndSaveAs) {
  newStudy();
  form.TxtProgTitle.userEdit("My study");

  // Save without a name, its dialog cancelled: nothing written, still changed.
  dialogs.chooseFile(std::nullopt);
  form.Done.userClick();
  EXPECT_TRUE(form.written.empty());
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(dialogs.fileRuns.back().settings.FileName, "");
  EXPECT_EQ(dialogs.fileRuns.back().settings.Filter, "Set Files|*.set;*.SET");

  // Save As cancelled changes nothing either.
  dialogs.chooseFile(std::nullopt);
  form.SaveSetFileAs1.userClick();
  EXPECT_TRUE(form.Modified);

  // A failed write leaves the study marked changed, and the name chosen for it
  // is not kept: the next Save asks again.
  form.writeSucceeds = false;
  dialogs.chooseFile("/data/a.set");
  form.BtnSaveSet.userClick();
  EXPECT_EQ(form.written, std::vector<std::string>{"/data/a.set"});
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(form.TxtSetFile.Text(), "");
  EXPECT_EQ(form.Caption(), "WinKestav - Set File Name");

  // Save with a name writes without asking; Save As offers the current name.
  form.writeSucceeds = true;
  form.TxtSetFile.setText("/data/a.set");
  form.FileSaveItem.userClick();
  EXPECT_FALSE(form.Modified);
  // The caption shows the name without directory and extension: /data/a.set becomes a.
  EXPECT_EQ(form.Caption(), "WinKestav - a");
  dialogs.chooseFile("/data/b.set ");  // a name chosen is taken without surrounding blanks
  form.SaveSetFileAs1.userClick();
  EXPECT_EQ(dialogs.fileRuns.back().settings.FileName, "/data/a.set");
  EXPECT_EQ(dialogs.fileRuns.back().kind, ctl::FileDialogKind::Save);
  EXPECT_EQ(form.written.back(), "/data/b.set");
  EXPECT_EQ(form.TxtSetFile.Text(), "/data/b.set");
  EXPECT_EQ(form.Caption(), "WinKestav - b");
  EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(SaveQuestion, ASaveAsThatFailsKeepsTheNameAndTheCaption) {
  newStudy();
  form.TxtSetFile.setText("/data/a.set");
  // This successful save clears the mark and puts the name in the caption, the state both passes
  // below must preserve.
  form.FileSaveItem.userClick();
  form.TxtProgTitle.userEdit("Changed");
  // The second pass relies on the first having left name, caption, title and mark untouched.
  for (bool viaQuestion : {false, true}) {
    SCOPED_TRACE(viaQuestion ? "New, Yes" : "Save As");
    form.writeSucceeds = false;
    dialogs.chooseFile("/data/b.set");
    if (viaQuestion) {
      dialogs.answer(ctl::Answer::Yes);  // New asks for the name even with one
      form.FileNewItem.userClick();
    } else {
      form.SaveSetFileAs1.userClick();
    }
    EXPECT_EQ(form.written.back(), "/data/b.set");
    EXPECT_EQ(form.TxtSetFile.Text(), "/data/a.set");
    EXPECT_EQ(form.Caption(), "WinKestav - a");
    EXPECT_TRUE(form.Modified);
    EXPECT_EQ(form.TxtProgTitle.Text(), "Changed");
  }
  // The next Save goes to the file the study came from.
  form.writeSucceeds = true;
  // No file is queued here, so the save has to use the kept name without asking.
  form.FileSaveItem.userClick();
  EXPECT_EQ(form.written.back(), "/data/a.set");
  EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(SaveQuestion, NewAndCloseStates) {
  EXPECT_EQ(form.Caption(), "WinKestav");
  EXPECT_FALSE(form.PageControl1.Visible());
  EXPECT_FALSE(form.BtnSaveSet.Enabled());
  newStudy();
  EXPECT_EQ(form.Caption(), "WinKestav - Set File Name");
  EXPECT_TRUE(form.PageControl1.Visible() && form.Done.Visible() && form.Cancel.Visible());
  EXPECT_TRUE(form.BtnSaveSet.Enabled());
  EXPECT_EQ(form.TxtNumInGroup.Text(), "3");
  EXPECT_EQ(form.CommonGrpSize, 3);

  form.ChkDropSub.setChecked(true);
  form.PageControl1.userSelectPage(1);
  // Clears the mark so that closing raises no question, for which no answer is scripted.
  form.Modified = false;
  form.Cancel.userClick();
  EXPECT_FALSE(form.PageControl1.Visible() || form.Done.Visible() || form.Cancel.Visible());
  EXPECT_FALSE(form.BtnSaveSet.Enabled());
  // Page 1 was selected above, so this shows that closing goes back to the first page.
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 0);
  form.BtnNewSet.userClick();
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 0);
  EXPECT_TRUE(form.ChkDropSub.Checked());  // New leaves it as it was, with no drops
  EXPECT_TRUE(form.DropList.empty());
}

}  // namespace
}  // namespace winkestav::testing
