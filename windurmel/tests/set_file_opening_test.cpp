// Opening block set files as DURMEL reads them: a regular file only, answered
// at once; a byte order mark or lone CR line ends change nothing; every
// fixture set file saves the same bytes however often it is opened and saved;
// a file that is not laid out as its problem record says, or is a round-robin
// set file, or is far beyond the largest study, is refused and the study stays.
#include <gtest/gtest.h>

#include "engine/tests/support/engine_dir.h"
#include "engine/tests/support/text_variants.h"
#include "frontend/tests/support/set_file_opening.h"
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

namespace fs = std::filesystem;

struct Opening : BlockStudy {
  frontend::testing::SetFileOpening opening{form, dialogs, dir};

  Opening() { form.TxtProgTitle.userEdit("Unsaved study"); }

  static std::vector<fs::path> fixtures() {
    return frontend::testing::SetFilesIn({WINDURMEL_FIXTURES, DURMEL_FIXTURES, BLOCK_EXAMPLE});
  }
};

TEST_F(Opening, AFifoOrADeviceIsRefusedAtOnceAndTheStudyStays) { opening.expectFifoAndDeviceRefused(); }

TEST_F(Opening, EveryFixtureSetFileSavesTheSameBytesEveryTime) {
  opening.expectSavesTheSameBytesEveryTime(fixtures(), WINDURMEL_FIXTURES);
}

TEST_F(Opening, AByteOrderMarkOrLoneCRsChangeNothing) {
  opening.expectByteOrderMarkAndLoneCrsChangeNothing(fixtures());
}

TEST_F(Opening, TheTitleAndTheNamesOpenWithoutTheirPadding) {
  for (const std::string& text :
       {golden("asymmetric.set"), engine::testing::withByteOrderMark(golden("asymmetric.set"))}) {
    engine::testing::writeFile(dir / "copy.set", text);
    ASSERT_EQ(opening.open(dir / "copy.set"), "");
    EXPECT_EQ(form.TxtProgTitle.Text(), "ASYM");
    EXPECT_EQ(form.TxtNameSubGroup1.Text(), "BOYS");
    EXPECT_EQ(form.TxtNameSubGroup2.Text(), "GIRLS");
  }
}

TEST_F(Opening, FilesNotLaidOutAsABlockSetFileAreRefused) {
  const std::string good = "T\n 3 3 1  10000  00000 000001\n         A\n00008 1\n(F3.0)\n";
  ASSERT_EQ(opening.saved(good).substr(0, 2), "T ");  // the layout itself opens
  form.TxtProgTitle.userEdit("Unsaved study");
  opening.expectRefused(
      {
          {ReadWhole(fs::path(ROUND_ROBIN_EXAMPLE) / "study.set"),
           "it looks like a round-robin set file, which WinKestav opens; WinDurmel opens block set files."},
          {ReadWhole(fs::path(ROUND_ROBIN_FIXTURES) / "summary_example.set"), "it looks like a round-robin set file"},
          {ReadWhole(fs::path(ROUND_ROBIN_FIXTURES) / "group_pers_separate.set"),
           "it looks like a round-robin set file"},
          {"T\n 3 3 1  10000  00000 000001\n         A\n00008 1\n         A\n",
           "line 5: the format record holds \"         A\", which is not a format text"},
          {"T\n 3 3 1  10000  00000 000001\n         A\nLIKING1\n(F3.0)\n",
           "line 4: columns 1-5 of the reverse variable record hold \"LIKIN\", not a number"},
      },
      1);  // the one variable of the study opened before
}

// A name chosen with a blank after it is the name without it, as DURMEL reads
// it: the file read is the file the Set File edit and the caption name.
TEST_F(Opening, ANameChosenWithBlanksAroundItIsTheNameWithout) {
  engine::testing::writeFile(dir / "x.set", "WITHOUT\n 3 3 1  10000  00000 000000\n         A\n(F3.0)\n");
  engine::testing::writeFile(dir / "x.set ",
                             "WITH A BLANK\n 3 3 1  10000  00000 000000\n         B\n(F3.0)\n");
  EXPECT_EQ(opening.open(dir / "x.set "), "");
  EXPECT_EQ(form.TxtProgTitle.Text(), "WITHOUT");
  EXPECT_EQ(form.TxtSetFile.Text(), (dir / "x.set").string());
  EXPECT_EQ(form.Caption(), "WinDurmel - x");
}

TEST_F(Opening, AFileFarBeyondTheLargestStudyIsRefused) {
  opening.expectTooManyRecordsRefused("T\n 3 3 1  10000  00000 000000\n         A\n(F3.0)\n", 120000, 110000);
}

}  // namespace
}  // namespace windurmel::testing
