// Every message box says by its kind what it tells: a failure (a save refused or
// failed, a file that cannot be read, an engine that cannot start, crashes, ends
// with a non-zero status or a fatal stop) is a warning or critical, never a mere
// note; a question is a question.
#include <functional>

#include "writer_fixture.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;

// Relative names such as "s.set" and "o.out" resolve in the test's own directory because SetUp
// makes it the working directory. The field before is initialised at construction, ahead of that
// change, so it still holds the old path.
struct MessageKinds : WriterTest {
  fs::path before = fs::current_path();
  void SetUp() override {
    // An empty callback keeps the runs below from opening an editor.
    form.StartTextEditor = [](const std::string&) {};
    fs::current_path(dir);
  }
  // The working directory belongs to the whole process, so without this later tests would start in
  // this one's directory.
  void TearDown() override { fs::current_path(before); }
  // A study that runs, with a program standing in for the engine.
  void runnable(const std::string& engine) {
    fs::create_directories(dir / "fake");
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is made executable and run.
    std::ofstream(dir / "fake" / "kestav") << "#!/bin/sh\n" << engine << "\n";
    fs::permissions(dir / "fake" / "kestav", fs::perms::owner_all);
    form.TxtExeDir.setText((dir / "fake").string());
    std::ofstream(dir / "s.set") << "TITLE\n 4 1  1010  0000 000000000\n";
    form.TxtSetFile.setText("s.set");
    form.TxtDataFile.setText("d.dat");
    form.TxtOutFile.setText("o.out");
    // Cleared last, so a run does not begin with the save question, which would be a second box;
    // the last case sets the mark again by an edit.
    form.Modified = false;
  }
};

TEST_F(MessageKinds, FailuresAreWarningsOrCriticalAndQuestionsAreQuestions) {
  using Kind = ctl::MessageKind;
  struct Case {
    const char* what;
    std::function<void(MessageKinds&)> act;  // shows exactly one box
    Kind kind;
  };
  const Case cases[] = {
      {"a save refused", [](MessageKinds& t) {
         t.form.TxtFortran.setText(std::string(321, 'X'));
         t.save("refused.set");
       },
       Kind::Warning},
      {"a save failed", [](MessageKinds& t) { t.save("missing/s.set"); }, Kind::Warning},
      {"a set file that cannot be read", [](MessageKinds& t) {
         t.dialogs.chooseFile((t.dir / "none.set").string());
         t.form.FileOpenItem.userClick();
       },
       Kind::Warning},
      {"a limit reached", [](MessageKinds& t) {
         // Since one box is expected in total, just one of the 21 additions may raise a message.
         for (int i = 1; i <= 21; ++i) t.addDyadic("V" + std::to_string(i));
       },
       Kind::Warning},
      {"a value the class library cannot convert", [](MessageKinds& t) { t.form.TxtNumGroups.userEdit("x"); },
       Kind::Critical},
      {"a run without a data file name", [](MessageKinds& t) {
         t.runnable("true");
         // Must follow runnable, which fills in the data file name.
         t.form.TxtDataFile.Clear();
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Warning},
      {"an engine that cannot start", [](MessageKinds& t) {
         t.runnable("true");
         t.form.TxtExeDir.setText((t.dir / "nowhere").string());
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Critical},
      {"an engine that crashes", [](MessageKinds& t) {
         // The report is written first, so the crash is not mistaken for a missing report; $$ is
         // the script's own process id.
         t.runnable("echo report > o.out; kill -SEGV $$");
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Critical},
      {"an engine that ends with status 3", [](MessageKinds& t) {
         t.runnable("echo report > o.out; exit 3");
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Critical},
      {"an engine that stops at a fatal error", [](MessageKinds& t) {
         // The doubled backslashes leave \r\n for printf to turn into line ends. The script ends
         // with status 0, so only the report's text tells of the failure.
         t.runnable("printf ' BAD\\r\\n\\r\\n      FATAL ERROR ENCOUNTERED\\r\\n' > o.out");
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Critical},
      {"an engine that writes no report", [](MessageKinds& t) {
         t.runnable("true");
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Critical},
      {"the save question", [](MessageKinds& t) {
         t.form.TxtProgTitle.userEdit("changed");
         // Queued before the click, because the box takes its answer while the click is being
         // handled.
         t.dialogs.answer(ctl::Answer::Cancel);
         t.form.FileNewItem.userClick();
       },
       Kind::Question},
      {"the question before a run", [](MessageKinds& t) {
         t.runnable("true");
         t.form.TxtProgTitle.userEdit("changed");
         t.dialogs.answer(ctl::Answer::No);
         t.form.ExecuteWinKestav1.userClick();
       },
       Kind::Question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Changes left by the previous case would otherwise make New ask a question that has no
    // scripted answer.
    form.Modified = false;
    form.FileNewItem.userClick();
    dialogs.boxes.clear();
    c.act(*this);
    // Stops the whole test, later cases included, because the next line reads boxes[0].
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, c.kind) << dialogs.boxes[0].text;
    // An unused answer would be left for a later case's question.
    EXPECT_TRUE(dialogs.scriptUsedUp());
  }
}

}  // namespace
}  // namespace winkestav::testing
