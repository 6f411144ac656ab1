// The person and dyad tables: blocks of five variables, partners 14 to 25 on a
// second line, the empty lines format control gives when a row fills its line,
// and values too wide for their field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine_run.h"
#include "kestav/person_tables.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

std::string fmt(const char* f, double x) {
  char b[64];
  std::snprintf(b, sizeof b, f, x);
  return b;
}
std::string i3(int x) { return fmt("%3.0f", x); }

struct Report {
  EngineDir dir;
  records::RecordWriter out;
  Report() { out.create((dir / "R.OUT").string()); }
  std::vector<std::string> lines() {
    out.close();
    return dir.lines("R.OUT");
  }
};

std::vector<records::Name> names(int V) {
  std::vector<records::Name> n;
  for (int v = 1; v <= V; ++v) n.emplace_back("      VAR" + std::to_string(v));
  return n;
}

// Actor value of person i on variable v: 10 v + i; partner value its negative
// plus a quarter.
float actorValue(int i, int v) { return float(10 * v + i); }
float partnerValue(int i, int v) { return -float(10 * v + i) + 0.25f; }

TEST(PersonTable, FiveVariablesToABlockWithTheBlockNumberUnderRecord) {
  for (int V : {5, 6}) {
    Report r;
    auto A = std::make_unique<kestav::PersonTable>();
    auto P = std::make_unique<kestav::PersonTable>();
    const int n = 3;
    for (int i = 1; i <= n; ++i)
      for (int v = 1; v <= V; ++v) {
        (*A)(i, v) = actorValue(i, v);
        (*P)(i, v) = partnerValue(i, v);
      }
    const auto nm = names(V);
    kestav::OUTS(r.out, V, n, 7, *A, *P, nm.data());

    std::vector<std::string> expected = {" GROUP" + std::string(20, ' ') +
                                         "ACTOR FOLLOWED BY PARTNER"};
    for (int block = 1; (block - 1) * 5 < V; ++block) {
      const int first = 5 * block - 4, last = std::min(5 * block, V);
      expected.push_back("    PERSON");
      std::string header = "       RECORD      ";
      for (int v = first; v <= last; ++v)
        header += "  " + std::string("      VAR" + std::to_string(v)).substr(0, 10) +
                  (v < last ? std::string(10, ' ') : "");
      expected.push_back(header);
      for (int i = 1; i <= n; ++i) {
        std::string line = " " + i3(7) + i3(i) + i3(block);
        for (int v = first; v <= last; ++v)
          line += fmt("%11.4f", actorValue(i, v)) + fmt("%11.4f", partnerValue(i, v));
        expected.push_back(line);
      }
    }
    EXPECT_THAT(r.lines(), ElementsAreArray(expected)) << "V = " << V;
  }
}

TEST(PersonTable, ValueTooWideForItsFieldIsAsterisks) {
  Report r;
  kestav::PersonTable A, P;
  A(1, 1) = 1234567.0f;
  P(1, 1) = -99999.5f;
  const auto nm = names(1);
  kestav::OUTS(r.out, 1, 1, 1, A, P, nm.data());
  EXPECT_EQ(r.lines().back(), "   1  1  1***********-99999.5000");
}

// The dyad table of N persons, cell (i, j) = i + j / 100, as the layout has it.
std::vector<std::string> dyadLines(int N, int group, const std::string& name) {
  std::vector<std::string> lines = {"", std::string(19, ' ') + name,
                                    "  GROUP" + std::string(16, ' ') + "PARTNER"};
  std::string numbers = "    ACTOR    ";
  for (int j = 1; j <= std::min(N, 13); ++j)
    numbers += fmt("%2.0f", j) + (j < 13 && j < N ? "      " : "");
  lines.push_back(numbers);
  if (N >= 13) {
    std::string second = N > 13 ? "       " : "";  // blanks only before a number
    for (int j = 14; j <= N; ++j) second += "      " + fmt("%2.0f", j);
    lines.push_back(second);
  }
  for (int i = 1; i <= N; ++i) {
    std::string first = "  " + i3(group) + i3(i);
    for (int j = 1; j <= std::min(N, 13); ++j) first += fmt("%8.3f", i + j / 100.0);
    lines.push_back(first);
    if (N >= 13) {
      std::string second = N > 13 ? "        " : "";
      for (int j = 14; j <= N; ++j) second += fmt("%8.3f", i + j / 100.0);
      lines.push_back(second);
    }
  }
  return lines;
}

TEST(DyadTable, PartnersBeyondThirteenOnASecondLine) {
  // 13 fills the first line exactly, so the second line of the header and of every
  // row is empty; 14 puts partner 14 under its number; 25 fills both lines.
  for (int N : {3, 12, 13, 14, 25}) {
    Report r;
    auto cells = std::make_unique<kestav::DyadTable>();
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= N; ++j) (*cells)(i, j, 1) = float(i + j / 100.0);
    const auto nm = names(1);
    kestav::OUTER(r.out, 1, N, 4, *cells, nm.data());
    EXPECT_THAT(r.lines(), ElementsAreArray(dyadLines(N, 4, "      VAR1"))) << "N = " << N;
  }
}

TEST(DyadTable, EachVariableUnderItsNameAndValuesTooWideAreAsterisks) {
  Report r;
  auto cells = std::make_unique<kestav::DyadTable>();
  (*cells)(1, 2, 1) = 10000.0f;
  (*cells)(2, 1, 1) = -1000.0f;
  (*cells)(1, 2, 2) = 9999.999f;
  (*cells)(2, 1, 2) = -999.999f;
  const auto nm = names(2);
  kestav::OUTER(r.out, 2, 3, 1, *cells, nm.data());
  const std::vector<std::string> expected = {
      "",
      "                         VAR1",
      "  GROUP                PARTNER",
      "    ACTOR     1       2       3",
      "    1  1   0.000********   0.000",
      "    1  2********   0.000   0.000",
      "    1  3   0.000   0.000   0.000",
      "",
      "                         VAR2",
      "  GROUP                PARTNER",
      "    ACTOR     1       2       3",
      "    1  1   0.0009999.999   0.000",
      "    1  2-999.999   0.000   0.000",
      "    1  3   0.000   0.000   0.000"};
  EXPECT_THAT(r.lines(), ElementsAreArray(expected));
}

}  // namespace
}  // namespace kestav::testing
