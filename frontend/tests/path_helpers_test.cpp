// Splitting of paths into directory, base and extension.
#include <gtest/gtest.h>

#include "frontend/forms/path_helpers.h"

namespace frontend {
namespace {

TEST(PathHelpers, SplitPath) {
  struct Case {
    const char* path;
    const char* directory;
    const char* base;
    const char* extension;
    bool hasBase;
  };
  // The result tells whether the base is not empty, so ".set" gives false although its extension
  // is found. A dot counts only after the last slash, as "/home/ann.d/study" shows. "/study.set"
  // and "study.set" both give an empty directory.
  const Case cases[] = {
      {"/home/ann/study.set", "/home/ann", "study", "set", true},
      {"study.set", "", "study", "set", true},
      {"/home/ann/study", "/home/ann", "study", "", true},
      {"/home/ann.d/study", "/home/ann.d", "study", "", true},
      {"/home/ann/a.b.set", "/home/ann", "a.b", "set", true},
      {"/home/ann/", "/home/ann", "", "", false},
      {"/study.set", "", "study", "set", true},
      {".set", "", "", "set", false},
      {"", "", "", "", false},
  };
  for (const Case& c : cases) {
    // Preset to "x" so that a part left unwritten shows up, also where the result is false.
    std::string directory = "x", base = "x", extension = "x";
    EXPECT_EQ(SplitPath(c.path, directory, base, extension), c.hasBase) << c.path;
    EXPECT_EQ(directory, c.directory) << c.path;
    EXPECT_EQ(base, c.base) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
  }
}

// In "/a/b" the last slash has index 2 and is reported as 3, which leaves 0 free to mean that none
// was found.
TEST(PathHelpers, LastPositionsAreOneBased) {
  int p = -1;
  EXPECT_TRUE(LastBackslashPos("/a/b", p));
  EXPECT_EQ(p, 3);
  EXPECT_FALSE(LastBackslashPos("a\\b", p));  // "\" is an ordinary character here
  EXPECT_EQ(p, 0);
  EXPECT_TRUE(LastDotPos("a.b.c", p));
  EXPECT_EQ(p, 4);
  EXPECT_FALSE(LastDotPos("abc", p));
  EXPECT_EQ(p, 0);
}

}  // namespace
}  // namespace frontend
