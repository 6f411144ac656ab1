// Opening set files as KESTAV reads them: a regular file only, answered at
// once; a byte order mark or lone CR line ends change nothing; every fixture
// set file saves the same bytes however often it is opened and saved; a file
// that is not laid out as its problem record says, or is a block set file, or
// is far beyond the largest study, is refused and the study stays.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/tests/support/engine_dir.h"
#include "frontend/controls/scripted_dialogs.h"
#include "frontend/tests/support/in_child.h"
#include "frontend/tests/support/set_file_copies.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;
using engine_test::readFile;
using engine_test::writeFile;

struct Opening : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  TFrm1 form{app};
  fs::path dir = engine_test::freshDirectory("winkestav-opening");

  void SetUp() override {
    form.Show();
    form.FileNewItem.userClick();
    form.TxtProgTitle.userEdit("Unsaved study");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Opens the file, giving up the study in the form; the message shown, or "".
  std::string open(const fs::path& path) {
    if (form.Modified) dialogs.answer(ctl::Answer::No);
    const std::size_t boxes = dialogs.boxes.size() + (form.Modified ? 1 : 0);
    dialogs.chooseFile(path.string());
    form.FileOpenItem.userClick();
    return dialogs.boxes.size() > boxes ? dialogs.boxes.back().text : "";
  }
  // Opens the file and saves the study as name; the bytes saved.
  std::string openAndSave(const fs::path& path, const std::string& name) {
    EXPECT_EQ(open(path), "");
    form.TxtSetFile.setText((dir / name).string());
    form.FileSaveItem.userClick();
    return readFile(dir / name);
  }
  // The file's study saved once.
  std::string saved(const std::string& text) {
    writeFile(dir / "copy.set", text);
    return openAndSave(dir / "copy.set", "saved.set");
  }
  static std::vector<fs::path> fixtures() {
    return frontend_test::SetFilesIn({WINKESTAV_FIXTURES, KESTAV_FIXTURES, EXAMPLE_STUDY});
  }
};

TEST_F(Opening, AFifoOrADeviceIsRefusedAtOnceAndTheStudyStays) {
  ASSERT_EQ(::mkfifo((dir / "fifo.set").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.set");
  for (const char* name : {"fifo.set", "zero.set"}) {
    const std::string path = (dir / name).string();
    EXPECT_EQ(frontend_test::InChild([&] { return open(path) + "|" + form.TxtProgTitle.Text(); }),
              path + " is not a regular file.|Unsaved study");
  }
}

TEST_F(Opening, EveryFixtureSetFileSavesTheSameBytesEveryTime) {
  for (const fs::path& file : fixtures()) {
    SCOPED_TRACE(file.string());
    const std::string first = openAndSave(file, "first.set");
    EXPECT_EQ(openAndSave(dir / "first.set", "second.set"), first);
    // The writer's own files come back byte for byte.
    if (file.parent_path().filename() == "writer") {
      EXPECT_EQ(first, readFile(file));
    }
  }
}

TEST_F(Opening, AByteOrderMarkOrLoneCRsChangeNothing) {
  for (const fs::path& file : fixtures()) {
    SCOPED_TRACE(file.string());
    const std::string original = readFile(file);
    const std::string expected = saved(original);
    EXPECT_EQ(saved(frontend_test::WithByteOrderMark(original)), expected);
    EXPECT_EQ(saved(frontend_test::WithLoneCRs(original)), expected);
  }
}

TEST_F(Opening, FilesNotLaidOutAsARoundRobinSetFileAreRefused) {
  const std::string good = "T\n 4 2  10100  0000 000010000\n    LIKING     TRUST\n00008 11\n(2F3.0)\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {readFile(fs::path(WINDURMEL_FIXTURES) / "half-block.set"),
       "it looks like a block set file, which WinDurmel opens; WinKestav opens round-robin set files."},
      {readFile(fs::path(WINDURMEL_FIXTURES) / "symmetric.set"), "it looks like a block set file"},
      {readFile(fs::path(WINDURMEL_FIXTURES) / "asymmetric.set"), "it looks like a block set file"},
      {readFile(fs::path(EXAMPLE_STUDY) / "../block/block.set"), "it looks like a block set file"},
      {"T\n 4 2  10100  0000 000010000\n    LIKING     TRUST\n00008 11\n    LIKING\n",
       "line 5: the format record holds \"    LIKING\", which is not a format text"},
      {"T\n 4 2  10100  0000 000010000\n    LIKING     TRUST\nLIKING 11\n(2F3.0)\n",
       "line 4: columns 1-5 of the reverse variable record hold \"LIKIN\", not a number"},
  };
  ASSERT_EQ(saved(good).substr(0, 2), "T\n");  // the layout itself opens
  form.TxtProgTitle.userEdit("Unsaved study");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    writeFile(dir / "other.set", c.text);
    const std::string message = open(dir / "other.set");
    EXPECT_EQ(message.rfind("Cannot read " + (dir / "other.set").string(), 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(form.TxtProgTitle.Text(), "Unsaved study");
    EXPECT_EQ(form.CmbDyVar.Count(), 2);  // the study opened before
  }
}

// A name chosen with a blank after it is the name without it, as KESTAV reads
// it: the file read is the file the Set File edit and the caption name.
TEST_F(Opening, ANameChosenWithBlanksAroundItIsTheNameWithout) {
  writeFile(dir / "x.set", "Without\n 4 1  10100  0000000\n         A\n(F3.0)\n");
  writeFile(dir / "x.set ", "With a blank\n 4 1  10100  0000000\n         B\n(F3.0)\n");
  EXPECT_EQ(open((dir / "x.set ").string()), "");
  EXPECT_EQ(form.TxtProgTitle.Text(), "Without");
  EXPECT_EQ(form.TxtSetFile.Text(), (dir / "x.set").string());
  EXPECT_EQ(form.Caption(), "WinKestav - x");
}

TEST_F(Opening, AFileFarBeyondTheLargestStudyIsRefused) {
  std::string text = "T\n 4 1  10100  0000000\n         A\n(F3.0)\n";
  for (int i = 0; i < 20000; ++i) text += "\n";
  writeFile(dir / "long.set", text);
  EXPECT_EQ(open(dir / "long.set"),
            "Cannot read " + (dir / "long.set").string() + ": it has more than 10000 records, more than any set file has");
  EXPECT_EQ(form.TxtProgTitle.Text(), "Unsaved study");
}

}  // namespace
}  // namespace winkestav::testing
