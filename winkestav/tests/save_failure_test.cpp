// A save that cannot write (a read-only or missing directory, a full disk), a
// value that does not fit, and the writer's internal error: each says why,
// leaves the old file exactly as it was and keeps the study marked changed.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>

#include "writer_fixture.h"

namespace winkestav::testing {
namespace {

// The directory of the case being run, for the undo of the read-only case.
std::filesystem::path lastDir;
// Set when the read-only case is prepared and read right after it, to skip the case where nothing
// keeps the writer out.
bool readOnly = false;

// One reason for a save to fail. The test calls prepare on a fresh study, saves, and then calls
// undo, which takes back what outlives the study object, such as a process limit.
struct Case {
  const char* what;
  std::function<void(WriterStudy&)> prepare;  // makes the study unsaveable
  const char* reason;                        // expected in the message (nullptr: see below)
  // Does nothing by default, so that the loop can call it for each case without a test.
  std::function<void()> undo = [] {};
};

// Makes a directory read-only: by its permissions, and for the super-user, whom
// permissions do not stop, by the file system's immutable flag where it has one.
bool setReadOnly(const std::filesystem::path& dir, bool on) {
  namespace fs = std::filesystem;
  // Failures are passed over, since not every file system has the flag; whether the directory
  // really became read-only is found out by the probe further down.
  auto immutable = [&dir](bool set) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      // Changes one bit of the flags just read, so that the directory's other flags are kept.
      flags = set ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  };
  // The flag has to go first: an immutable directory refuses a change of its permissions, and
  // fs::permissions would throw.
  if (!on) {
    immutable(false);
    fs::permissions(dir, fs::perms::owner_all);
    return false;
  }
  // Reading and searching stay allowed, so the old file can still be opened and compared. The
  // permissions are set before the flag for the same reason as above, in reverse.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() == 0) immutable(true);
  // Read-only when no file can be made there.
  std::string probe = (dir / ".probe").string();
  // The result is measured and not deduced from the calls before, because neither of them is sure
  // to bind the super-user.
  int made = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
  if (made < 0) return true;
  ::close(made);
  ::unlink(probe.c_str());
  // The file could be made, so the directory is not read-only; the probe has been removed again to
  // leave no extra entry.
  return false;
}

using SaveFailure = WriterTest;

TEST_F(SaveFailure, LeavesTheOldFileAndTheStudyAsTheyWere) {
  struct rlimit unlimited {};
  ::getrlimit(RLIMIT_FSIZE, &unlimited);
  const Case cases[] = {
      {"read-only directory", [](WriterStudy& t) { readOnly = setReadOnly(t.dir, true); }, nullptr,
       [] { setReadOnly(lastDir, false); }},
      {"missing directory", [](WriterStudy& t) { t.form.TxtSetFile.setText((t.dir / "missing" / "study.set").string()); },
       "No such file or directory"},
      {"full disk",
       [&unlimited](WriterStudy&) {
         ::signal(SIGXFSZ, SIG_IGN);
         // Writing past 16 bytes now fails with "File too large"; the signal sent with it would
         // end the process if it were not ignored. The hard limit is kept, because an ordinary
         // user could not raise it again in the undo.
         struct rlimit small = {16, unlimited.rlim_max};
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       "File too large", [&unlimited] { ::setrlimit(RLIMIT_FSIZE, &unlimited); }},
      {"dropped-subject count",
       [](WriterStudy& t) {
         // With the same two subjects dropped in each of the 999 groups, the count is 2 * 999 =
         // 1998, four digits for a field of three.
         t.setGroups(999);
         t.form.ChkDropSub.userClick();
         t.form.ChkDropSubSame.setChecked(true);
         t.form.DropList = {{0, 1}, {0, 2}};
       },
       "the number of dropped subjects (1998) does not fit its 3 columns: it must be from 0 to 999"},
      {"limit sum of six digits",
       [](WriterStudy& t) {
         t.addDyadic("LIKING");
         t.form.ChkReverseVar.userClick();
         t.form.CmbDyVar.userClick(0);
         t.form.CmdDyVarRev.userClick();
         t.form.TxtRevScore.setText("100000");
       },
       "the sum of the upper and lower limit (100000) does not fit its 5 columns"},
      {"limit sum not a number",
       [](WriterStudy& t) {
         t.addDyadic("LIKING");
         t.form.ChkReverseVar.userClick();
         t.form.CmbDyVar.userClick(0);
         t.form.CmdDyVarRev.userClick();
         // Two characters would fit the columns, so it is the sign that must be refused here, not
         // the width.
         t.form.TxtRevScore.setText("-8");
       },
       "the sum of the upper and lower limit \"-8\" is not a whole number from 0 to 99999"},
      {"format text of 321 characters", [](WriterStudy& t) { t.form.TxtFortran.setText(std::string(321, 'X')); },
       "the format text is 321 characters long, more than the 320 that four format records hold"},
      {"name of 11 characters",
       [](WriterStudy& t) {
         t.form.TxtDyVars.setText("ELEVENCHARS");
         t.form.CmdDyVarAdd.userClick();
       },
       "the dyadic variable name \"ELEVENCHARS\" is longer than 10 characters"},
      {"title not ASCII", [](WriterStudy& t) { t.form.TxtProgTitle.setText("Caf\xc3\xa9"); },
       "the title holds a character that is not printable ASCII (at position 4)"},
      {"second correlated-error check",
       [](WriterStudy& t) {
         t.addDyadic("V1");
         t.addConstruct("C1", 1);
         // The results are used up in order: the check passes the first time and fails when it is
         // repeated, which the writer treats as an internal error.
         t.form.verifyResults = {true, false};
       },
       "internal error: the correlated errors passed their check once and failed it the second time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new study and directory for each case, so that no unsaveable value is carried over to the
    // next.
    WriterStudy t;
    const auto file = t.dir / "study.set";
    { std::ofstream(file, std::ios::binary) << "old contents\n"; }
    t.form.TxtSetFile.setText(file.string());
    t.form.TxtProgTitle.userEdit("A study");
    c.prepare(t);
    // Taken after prepare, because the case with the non-ASCII title replaces it.
    const std::string title = t.form.TxtProgTitle.Text();
    // undo takes no argument, so the directory is handed over here; it must be set before the
    // first call of undo below.
    lastDir = t.dir;
    if (std::string(c.what) == "read-only directory" && !readOnly) {
      // Neither permissions nor the immutable flag stop the writer here.
      c.undo();
      continue;
    }
    ASSERT_TRUE(t.form.Modified);
    // Preparing may already have shown boxes, so the save's message is counted from here.
    std::size_t shown = t.dialogs.boxes.size();
    t.form.FileSaveItem.userClick();
    // Comes before the assertions: a failing ASSERT leaves the test at once, and would leave the
    // directory read-only or the size limit in force for the tests that follow.
    c.undo();
    ASSERT_EQ(t.dialogs.boxes.size(), shown + 1);
    const std::string& message = t.dialogs.boxes.back().text;
    if (c.reason)
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    else  // the permissions' or the immutable flag's reason
      EXPECT_TRUE(message.find("Permission denied") != std::string::npos ||
                  message.find("Operation not permitted") != std::string::npos)
          << message;
    EXPECT_EQ(t.dialogs.boxes.back().text.rfind("The set file ", 0), 0u);
    EXPECT_EQ(ReadWhole(file), "old contents\n");
    EXPECT_TRUE(t.form.Modified);
    // The study is not discarded without the question.
    t.dialogs.answer(ctl::Answer::Cancel);
    t.form.FileNewItem.userClick();
    EXPECT_EQ(t.dialogs.boxes.back().text, "Changes have been made, do you want to save it?");
    EXPECT_EQ(t.form.TxtProgTitle.Text(), title);
    // No temporary file is left behind.
    std::filesystem::permissions(t.dir, std::filesystem::perms::owner_all);
    // Counts the entries other than study.set itself, so a leftover is found whatever its name.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir)) entries += entry.path() != file;
    EXPECT_EQ(entries, 0);
  }
}

TEST_F(WriterTest, ASaveReplacesTheOldFileKeepingItsPermissions) {
  const auto file = dir / "study.set";
  { std::ofstream(file, std::ios::binary) << "old contents, longer than the new ones will be........\n"; }
  // Mode 0640, which a new file would not get under the common umask 022 (that gives 0644), so a
  // replacement that forgot the old permissions would show.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  form.TxtProgTitle.userEdit("New");
  // The title is the first record, so the first four bytes show that the new contents are in
  // place.
  EXPECT_EQ(save("study.set").substr(0, 4), "New\n") << (dialogs.boxes.empty() ? "" : dialogs.boxes.back().text);
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_FALSE(form.Modified);
}


TEST_F(WriterTest, CorrelatedErrorsThatFailTheirCheckRefuseTheSaveAndKeepTheStudyChanged) {
  const auto file = dir / "study.set";
  { std::ofstream(file, std::ios::binary) << "old contents\n"; }
  form.TxtSetFile.setText(file.string());
  form.TxtProgTitle.userEdit("A study");
  // Here the first check already fails. This is a refusal and not the internal error of the table
  // above, but it must protect the old file and the change mark just the same.
  form.verifyResults = {false};
  form.FileSaveItem.userClick();
  EXPECT_EQ(ReadWhole(file), "old contents\n");
  EXPECT_TRUE(form.Modified);
  dialogs.answer(ctl::Answer::Cancel);
  form.FileNewItem.userClick();
  EXPECT_EQ(dialogs.boxes.back().text, "Changes have been made, do you want to save it?");
  EXPECT_EQ(form.TxtProgTitle.Text(), "A study");
}

// A save refused over its correlated errors names the file that was not saved,
// with the check's sentence on one line; a save that drops correlations the
// engine cannot use says which.
TEST(SaveMessages, RefusalsAndDroppedCorrelationsNameTheFile) {
  const struct {
    std::vector<int> constructSizes;  // of V1, V2, ... in order
    const char* record;
    const char* after;  // the message after "The set file <name> "
    bool saved;
  } cases[] = {
      {{2, 3}, "0102010203", "was not saved: Construct 1 and 2 have different number of variables.", false},
      {{2, 1}, "010103", "was not saved: Variables 1 and 2 cannot be correlated.", false},
      {{3, 3}, "010203010506", "was not saved: Construct 1 has more than one unspecified variables.", false},
      {{3, 2}, "0102030102",
       "was saved without the correlated errors of V1 with V4, V2 with V5: correlated constructs must have "
       "equally many variables, at least two each.",
       true},
      {{2, 1}, "010201",
       "was saved without the correlated errors of V1 with V3: correlated constructs must have equally many "
       "variables, at least two each.",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    WriterStudy t;
    int count = 0;
    for (int size : c.constructSizes) count += size;
    for (int k = 1; k <= count; ++k) t.addDyadic("V" + std::to_string(k));
    for (std::size_t k = 0; k < c.constructSizes.size(); ++k)
      t.addConstruct("C" + std::to_string(k + 1), c.constructSizes[k]);
    t.form.CorRecInfo.setText(c.record);
    t.dialogs.boxes.clear();
    const auto file = t.dir / "study.set";
    t.save("study.set");
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].text, "The set file " + file.string() + " " + c.after);
    EXPECT_EQ(std::filesystem::exists(file), c.saved);
    EXPECT_EQ(t.form.Modified, !c.saved);
  }
}

}  // namespace
}  // namespace winkestav::testing
