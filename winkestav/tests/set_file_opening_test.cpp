// Opening set files as KESTAV reads them: a regular file only, answered at
// once; a byte order mark or lone CR line ends change nothing; every fixture
// set file saves the same bytes however often it is opened and saved; a file
// that is not laid out as its problem record says, or is a block set file, or
// is far beyond the largest study, is refused and the study stays.
#include <gtest/gtest.h>

#include "engine/tests/support/engine_dir.h"
#include "frontend/controls/scripted_dialogs.h"
#include "frontend/tests/support/set_file_opening.h"
#include "winkestav/forms/frm_main.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::readFile;

struct Opening : ::testing::Test {
  ctl::ScriptedDialogs dialogs;
  ctl::Application app{"WinKestav", dialogs};
  TFrm1 form{app};
  fs::path dir = engine::testing::freshDirectory("winkestav-opening");
  frontend::testing::SetFileOpening opening{form, dialogs, dir};

  void SetUp() override {
    form.Show();
    form.FileNewItem.userClick();
    form.TxtProgTitle.userEdit("Unsaved study");
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::vector<fs::path> fixtures() {
    return frontend::testing::SetFilesIn({WINKESTAV_FIXTURES, KESTAV_FIXTURES, EXAMPLE_STUDY});
  }
};

TEST_F(Opening, AFifoOrADeviceIsRefusedAtOnceAndTheStudyStays) { opening.expectFifoAndDeviceRefused(); }

TEST_F(Opening, EveryFixtureSetFileSavesTheSameBytesEveryTime) {
  opening.expectSavesTheSameBytesEveryTime(fixtures(), WINKESTAV_WRITER_GOLDENS);
}

TEST_F(Opening, AByteOrderMarkOrLoneCRsChangeNothing) {
  opening.expectByteOrderMarkAndLoneCrsChangeNothing(fixtures());
}

TEST_F(Opening, FilesNotLaidOutAsARoundRobinSetFileAreRefused) {
  const std::string good = "T\n 4 2  10100  0000 000010000\n    LIKING     TRUST\n00008 11\n(2F3.0)\n";
  ASSERT_EQ(opening.saved(good).substr(0, 2), "T\n");  // the layout itself opens
  form.TxtProgTitle.userEdit("Unsaved study");
  opening.expectRefused(
      {
          {readFile(fs::path(WINDURMEL_FIXTURES) / "half-block.set"),
           "it looks like a block set file, which WinDurmel opens; WinKestav opens round-robin set files."},
          {readFile(fs::path(WINDURMEL_FIXTURES) / "symmetric.set"), "it looks like a block set file"},
          {readFile(fs::path(WINDURMEL_FIXTURES) / "asymmetric.set"), "it looks like a block set file"},
          {readFile(fs::path(EXAMPLE_STUDY) / "../block/block.set"), "it looks like a block set file"},
          {"T\n 4 2  10100  0000 000010000\n    LIKING     TRUST\n00008 11\n    LIKING\n",
           "line 5: the format record holds \"    LIKING\", which is not a format text"},
          {"T\n 4 2  10100  0000 000010000\n    LIKING     TRUST\nLIKING 11\n(2F3.0)\n",
           "line 4: columns 1-5 of the reverse variable record hold \"LIKIN\", not a number"},
      },
      2);  // the two variables of the study opened before
}

// A name chosen with a blank after it is the name without it, as KESTAV reads
// it: the file read is the file the Set File edit and the caption name.
TEST_F(Opening, ANameChosenWithBlanksAroundItIsTheNameWithout) {
  engine::testing::writeFile(dir / "x.set", "Without\n 4 1  10100  0000000\n         A\n(F3.0)\n");
  engine::testing::writeFile(dir / "x.set ", "With a blank\n 4 1  10100  0000000\n         B\n(F3.0)\n");
  EXPECT_EQ(opening.open(dir / "x.set "), "");
  EXPECT_EQ(form.TxtProgTitle.Text(), "Without");
  EXPECT_EQ(form.TxtSetFile.Text(), (dir / "x.set").string());
  EXPECT_EQ(form.Caption(), "WinKestav - x");
}

TEST_F(Opening, AFileFarBeyondTheLargestStudyIsRefused) {
  opening.expectTooManyRecordsRefused("T\n 4 1  10100  0000000\n         A\n(F3.0)\n", 20000, 10000);
}

}  // namespace
}  // namespace winkestav::testing
