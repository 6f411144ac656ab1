// Completing and inverting reorder records, and the faults that stop a run.
#include "durmel/reorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "in_process.h"

namespace {

using Lines = std::vector<std::string>;

// Expected when the sum of a record fits none of the sums REOD recognises. The run goes on after
// it, so the fatal lines can still follow.
const Lines kWarning = {"   LIKELY ERROR IN REORDER, ANALYSIS CONTINUING"};
const Lines kFatal = durmel::testing::fatalLines();

using durmel::testing::operator+;

struct ReorderCase {
  const char* what;
  int N1, N2;
  // In a full record, place i holds the position person i moves to: {2, 3, 1, 5, 4} sends person 1
  // to position 2.
  std::vector<int> record;  // as read; the rest of the N places 0
  // The inverse of the completed record: person 3 names position 1 in {2, 3, 1, 5, 4}, so the
  // expected order starts with 3.
  std::vector<int> order;   // position to person; empty when the run stops
  Lines out;
};

std::vector<ReorderCase> cases() {
  const Lines outside = {"", "      ROW REORDER CARD HOLDS A NUMBER OUTSIDE 1 TO  5"};
  const Lines twice = {"", "      ROW REORDER CARD DOES NOT NAME EVERY PERSON ONCE"};
  std::vector<int> firstOf14{2, 1};  // subgroups of 14 and 6: both one-subgroup sums are 105
  for (int i = 3; i <= 14; ++i) firstOf14.push_back(i);
  std::vector<int> identity20;
  for (int i = 1; i <= 20; ++i) identity20.push_back(i);
  std::vector<int> firstSwapped = identity20;
  std::swap(firstSwapped[0], firstSwapped[1]);
  // Index 14 is position 15, the first of subgroup 2. The record 16, 15, 17 to 20 exchanges
  // persons 15 and 16, and an exchange is its own inverse.
  std::vector<int> secondSwapped = identity20;
  std::swap(secondSwapped[14], secondSwapped[15]);
  // With subgroups of 3 and 2 the fitting sums are 15 for all persons, 6 for subgroup 1 and 9 for
  // subgroup 2. {1, 2, 3, 4, 4} sums to 14 and warns, while {1, 2, 6, 4, 2} and {1, 1, 4, 4, 5}
  // reach 15 without being permutations, so other checks must stop them.
  return {
      {"a full permutation is inverted", 3, 2, {2, 3, 1, 5, 4}, {3, 1, 2, 5, 4}, {}},
      {"subgroup 1 only is completed", 3, 2, {2, 3, 1}, {3, 1, 2, 4, 5}, {}},
      {"subgroup 2 only stands in the first N2 places", 3, 2, {5, 4}, {1, 2, 3, 5, 4}, {}},
      {"a sum that fits no case warns and the numbers are inverted as read", 3, 2,
       {1, 2, 3, 4, 4}, {1, 2, 3, 5, 4}, kWarning},
      {"a number outside 1..N after completion", 3, 2, {1, 2, 6, 4, 2}, {}, outside + kFatal},
      {"a blank record warns, then its zeros are outside 1..N", 3, 2, {}, {},
       kWarning + outside + kFatal},
      {"a repeated number that passes the sum test", 3, 2, {1, 1, 4, 4, 5}, {}, twice + kFatal},
      {"equal sums: zeros after the first N2 places make a subgroup-2 record", 14, 6,
       {16, 15, 17, 18, 19, 20}, secondSwapped, {}},
      {"equal sums: a subgroup-1 record", 14, 6, firstOf14, firstSwapped, {}},
  };
}

TEST(Reorder, CompletionInversionAndFaults) {
  for (const ReorderCase& c : cases()) {
    SCOPED_TRACE(c.what);
    const int N = c.N1 + c.N2;
    durmel::Order order;
    // Order counts from 1. Places beyond the record keep their default value, which the short
    // records need to be 0.
    for (std::size_t i = 0; i < c.record.size(); ++i) order(int(i) + 1) = c.record[i];
    durmel::testing::StageResult r = durmel::testing::runStage("", [&](durmel::Units& units) {
      durmel::REOD(units.out, order, N, c.N1, "ROW REORDER CARD");
    });
    EXPECT_EQ(r.out, c.out) << durmel::testing::joined(r.out);
    EXPECT_EQ(r.fatal, c.order.empty());
    // After a fatal fault the contents of the order are not compared.
    if (c.order.empty()) continue;
    std::vector<int> got;
    for (int f = 1; f <= N; ++f) got.push_back(order(f));
    EXPECT_EQ(got, c.order);
  }
}

TEST(Reorder, BlockPersonColumnsKeepTheirSubgroups) {
  struct Case {
    std::vector<int> order;  // position to person, N1 = 2, N2 = 3
    bool fatal;
  };
  // Persons 1 and 2 must stay within positions 1 and 2. The second order is a valid permutation
  // but puts person 3 in position 2, which must stop the run.
  const Case cases[] = {{{2, 1, 5, 3, 4}, false}, {{1, 3, 2, 4, 5}, true}};
  for (const Case& c : cases) {
    durmel::Order order;
    for (std::size_t i = 0; i < c.order.size(); ++i) order(int(i) + 1) = c.order[i];
    durmel::testing::StageResult r = durmel::testing::runStage("", [&](durmel::Units& units) {
      durmel::checkBlockPositions(units.out, order, 5, 2, "COLUMN REORDER CARD");
    });
    EXPECT_EQ(r.fatal, c.fatal);
    if (c.fatal) {
      EXPECT_EQ(r.out, Lines({"", "      COLUMN REORDER CARD MOVES A PERSON INTO THE OTHER SUBGROUP",
                              "      NOT ALLOWED WITH BLOCK-PERSON INPUT"}) +
                           kFatal);
    } else {
      EXPECT_TRUE(r.out.empty());
    }
  }
}

}  // namespace
