// What the viewer reads of a file: nothing of a FIFO, a device or a directory,
// each refused at once, and no more than its limit of a large file, cut after
// a whole line, with the file's size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/tests/support/engine_dir.h"
#include "frontend/forms/file_beginning.h"
#include "frontend/tests/support/in_child.h"

namespace frontend {
namespace {

namespace fs = std::filesystem;

struct FileBeginningTest : ::testing::Test {
  fs::path dir = engine::testing::freshDirectory("file-beginning");
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(FileBeginningTest, AFileThatIsNotRegularIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  for (const char* name : {"fifo", "zero", "."}) {
    const std::string path = (dir / name).string();
    std::string answer = frontend::testing::InChild([&] {
      FileBeginning file;
      return ReadFileBeginning(path, 1 << 20, file) + "|" + std::to_string(file.text.size());
    });
    EXPECT_EQ(answer, path + " is not a regular file.|0");
  }
}

TEST_F(FileBeginningTest, ALargeFileGivesItsFirstWholeLinesWithinTheLimit) {
  const std::string line = "      GROUP BEING PROCESSED:   1\r\n";  // 34 bytes
  {
    std::ofstream out(dir / "large.out", std::ios::binary);
    for (int i = 0; i < 100; ++i) out << line;
  }
  // The rest of a report of the largest study, without taking the disk.
  fs::resize_file(dir / "large.out", std::uintmax_t(600) << 20);
  const struct {
    std::size_t limit;
    std::size_t shown;
    bool whole;
  } cases[] = {{1000, 29 * 34, false}, {34 * 100 - 1, 99 * 34, false}, {20, 20, false}};
  for (const auto& c : cases) {
    FileBeginning file;
    EXPECT_EQ(ReadFileBeginning((dir / "large.out").string(), c.limit, file), "");
    EXPECT_EQ(file.size, std::uint64_t(600) << 20);
    EXPECT_EQ(file.whole, c.whole);
    EXPECT_EQ(file.text.size(), c.shown) << c.limit;
    EXPECT_LE(file.text.capacity(), c.limit + 1);
  }
  std::ofstream(dir / "small.out", std::ios::binary) << line << line;
  FileBeginning file;
  EXPECT_EQ(ReadFileBeginning((dir / "small.out").string(), 68, file), "");
  EXPECT_TRUE(file.whole);
  EXPECT_EQ(file.text, line + line);
  EXPECT_EQ(ReadFileBeginning((dir / "missing.out").string(), 68, file),
            "Cannot show " + (dir / "missing.out").string() + ": No such file or directory.");
}

}  // namespace
}  // namespace frontend
