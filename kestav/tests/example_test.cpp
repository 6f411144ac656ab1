// The bundled example study, run as a user runs it, and the end-of-run lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_run.h"
#include "set_file.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

// Found from the fixtures directory, so the tests run the same files that users are given.
const fs::path kExample = fs::path(KESTAV_FIXTURES) / "../../../examples/roundrobin";

// Taking the smaller of n and the line count keeps the start inside the list; a report that is too
// short then fails the comparison instead of reading before its beginning.
std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t n) {
  return {lines.end() - long(std::min(n, lines.size())), lines.end()};
}

TEST(Example, RunsToTheEndWithBannerTitleAndEndLine) {
  EngineDir dir;
  for (const char* f : {"QJ.IST", "study.set", "study.dat"})
    fs::copy_file(kExample / f, dir / f);
  // Kept from before the run, to show at the end that the program leaves its data file as it was.
  const std::string data = dir.read("study.dat");
  auto r = dir.run();
  EXPECT_EQ(r.status, 0) << r.errors;
  auto report = dir.lines("study.out");
  const auto head = join(
      {bannerLines(),
       titleLines("EXAMPLE STUDY: LIKING, TRUST AND DISTANCE IN THREE STUDENT PROJECT TEAMS")});
  // An assertion that stops the test, because the range taken below would run past the end of a
  // shorter report.
  ASSERT_GE(report.size(), head.size());
  EXPECT_THAT(std::vector<std::string>(report.begin(), report.begin() + long(head.size())),
              ElementsAreArray(head));
  EXPECT_THAT(tail(report, 2),
              ElementsAreArray({"", "                     END OF PROCESSING FOR   3 GROUPS"}));
  EXPECT_EQ(dir.read("study.dat"), data);
}

TEST(Example, OneGroupWithRecordsLeftOverWarnsAndEndsNormally) {
  EngineDir dir;
  std::vector<std::string> set;
  {
    std::ifstream f(kExample / "study.set", std::ios::binary);
    set = EngineDir::splitLines(std::string(std::istreambuf_iterator<char>(f), {}));
  }
  // Replaces three columns with three, so the fields after the group count stay in their columns.
  set[1].replace(4, 3, "  1");  // one group
  // The group size record, cut down to a single size of 5 to agree with the one group.
  set[2] = " 5";
  // Stays unread in the set file and so brings out the second of the two warnings.
  set.push_back("A RECORD NO STAGE READS");
  dir.writeLines("s.set", set);
  std::vector<std::string> data;
  {
    std::ifstream f(kExample / "study.dat", std::ios::binary);
    data = EngineDir::splitLines(std::string(std::istreambuf_iterator<char>(f), {}));
  }
  // The group takes five lines, one per person; the sixth brings out the warning about remaining
  // data.
  data.resize(6);  // group 1 and one line more
  dir.writeLines("d.dat", data);
  dir.write("QJ.IST", "s.set\nd.dat\nr.out\n");
  auto r = dir.run();
  // Left-over records only add warnings after the end line; the exit status is still 0.
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_THAT(tail(dir.lines("r.out"), 8),
              ElementsAreArray({"", "                     END OF PROCESSING FOR ONE GROUP", "",
                                "      DATA STILL REMAIN AT THE END OF DATA FILE",
                                "      CHECK TO SEE THAT ALL THE DATA ARE READ", "",
                                "      RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE",
                                "      CHECK TO SEE THAT ALL THE RECORDS ARE READ"}));
}

}  // namespace
}  // namespace kestav::testing
