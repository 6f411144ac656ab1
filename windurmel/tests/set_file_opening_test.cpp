// Opening block set files as DURMEL reads them: a regular file only, answered
// at once; a byte order mark or lone CR line ends change nothing; every
// fixture set file saves the same bytes however often it is opened and saved;
// a file that is not laid out as its problem record says, or is a round-robin
// set file, or is far beyond the largest study, is refused and the study stays.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "frontend/tests/support/in_child.h"
#include "frontend/tests/support/set_file_copies.h"
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

namespace fs = std::filesystem;

struct Opening : BlockStudy {
  Opening() { form.TxtProgTitle.userEdit("Unsaved study"); }

  void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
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
    return save(name);
  }
  // The file's study saved once.
  std::string saved(const std::string& text) {
    write(dir / "copy.set", text);
    return openAndSave(dir / "copy.set", "saved.set");
  }
  static std::vector<fs::path> fixtures() {
    return frontend_test::SetFilesIn({WINDURMEL_FIXTURES, DURMEL_FIXTURES, BLOCK_EXAMPLE});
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
    if (file.parent_path() == fs::path(WINDURMEL_FIXTURES)) {
      EXPECT_EQ(first, ReadWhole(file));
    }
  }
}

TEST_F(Opening, AByteOrderMarkOrLoneCRsChangeNothing) {
  for (const fs::path& file : fixtures()) {
    SCOPED_TRACE(file.string());
    const std::string original = ReadWhole(file);
    const std::string expected = saved(original);
    EXPECT_EQ(saved(frontend_test::WithByteOrderMark(original)), expected);
    EXPECT_EQ(saved(frontend_test::WithLoneCRs(original)), expected);
  }
}

TEST_F(Opening, TheTitleAndTheNamesOpenWithoutTheirPadding) {
  for (const std::string& text :
       {golden("asymmetric.set"), frontend_test::WithByteOrderMark(golden("asymmetric.set"))}) {
    write(dir / "copy.set", text);
    ASSERT_EQ(open(dir / "copy.set"), "");
    EXPECT_EQ(form.TxtProgTitle.Text(), "ASYM");
    EXPECT_EQ(form.TxtNameSubGroup1.Text(), "BOYS");
    EXPECT_EQ(form.TxtNameSubGroup2.Text(), "GIRLS");
  }
}

TEST_F(Opening, FilesNotLaidOutAsABlockSetFileAreRefused) {
  const std::string good = "T\n 3 3 1  10000  00000 000001\n         A\n00008 1\n(F3.0)\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {ReadWhole(fs::path(ROUND_ROBIN_EXAMPLE) / "study.set"),
       "it looks like a round-robin set file, which WinKestav opens; WinDurmel opens block set files."},
      {ReadWhole(fs::path(ROUND_ROBIN_FIXTURES) / "summary_example.set"), "it looks like a round-robin set file"},
      {ReadWhole(fs::path(ROUND_ROBIN_FIXTURES) / "group_pers_separate.set"), "it looks like a round-robin set file"},
      {"T\n 3 3 1  10000  00000 000001\n         A\n00008 1\n         A\n",
       "line 5: the format record holds \"         A\", which is not a format text"},
      {"T\n 3 3 1  10000  00000 000001\n         A\nLIKING1\n(F3.0)\n",
       "line 4: columns 1-5 of the reverse variable record hold \"LIKIN\", not a number"},
  };
  ASSERT_EQ(saved(good).substr(0, 2), "T ");  // the layout itself opens
  form.TxtProgTitle.userEdit("Unsaved study");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    write(dir / "other.set", c.text);
    const std::string message = open(dir / "other.set");
    EXPECT_EQ(message.rfind("Cannot read " + (dir / "other.set").string(), 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(form.TxtProgTitle.Text(), "Unsaved study");
    EXPECT_EQ(form.CmbDyVar.Count(), 1);  // the study opened before
  }
}

// A name chosen with a blank after it is the name without it, as DURMEL reads
// it: the file read is the file the Set File edit and the caption name.
TEST_F(Opening, ANameChosenWithBlanksAroundItIsTheNameWithout) {
  write(dir / "x.set", "WITHOUT\n 3 3 1  10000  00000 000000\n         A\n(F3.0)\n");
  write(dir / "x.set ", "WITH A BLANK\n 3 3 1  10000  00000 000000\n         B\n(F3.0)\n");
  EXPECT_EQ(open((dir / "x.set ").string()), "");
  EXPECT_EQ(form.TxtProgTitle.Text(), "WITHOUT");
  EXPECT_EQ(form.TxtSetFile.Text(), (dir / "x.set").string());
  EXPECT_EQ(form.Caption(), "WinDurmel - x");
}

TEST_F(Opening, AFileFarBeyondTheLargestStudyIsRefused) {
  std::string text = "T\n 3 3 1  10000  00000 000000\n         A\n(F3.0)\n";
  for (int i = 0; i < 120000; ++i) text += "\n";
  write(dir / "long.set", text);
  EXPECT_EQ(open(dir / "long.set"), "Cannot read " + (dir / "long.set").string() +
                                        ": it has more than 110000 records, more than any set file has");
  EXPECT_EQ(form.TxtProgTitle.Text(), "Unsaved study");
}

}  // namespace
}  // namespace windurmel::testing
