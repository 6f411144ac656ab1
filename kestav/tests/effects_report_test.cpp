// Effect estimates as the options give them out: the individual differences file
// with deviations and with means, the printed effects (with group means added for
// ActorPartnerOption 4), marginal means, cell scores and relationship effects. The
// expected files come from tools/effects_reference.py, which computes them in
// double precision from the definitions and lays them out by the record formats.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine_run.h"
#include "group_study_support.h"

namespace kestav::testing {
namespace {

using ::testing::ElementsAreArray;

std::string fixtureText(const std::string& name) {
  std::ifstream f(fs::path(KESTAV_FIXTURES) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
std::vector<std::string> fixtureLines(const std::string& name) {
  return EngineDir::splitLines(fixtureText(name));
}

// The set file of a fixture with the problem record's ActorPartnerOption and
// InteractionOption (columns 20 and 21) replaced.
std::vector<std::string> withOptions(const std::string& set, char actorPartner, char interaction) {
  auto lines = fixtureLines(set);
  lines[1][19] = actorPartner;
  lines[1][20] = interaction;
  return lines;
}

struct IdRun {
  EngineDir dir;
  EngineDir::Result result;
  explicit IdRun(char option, char interaction = '0') {
    dir.writeLines("s.set", withOptions("effects_id.set", option, interaction));
    dir.copyFixture("effects_id.dat", "d.dat");
    dir.write("QJ.IST", "s.set\nd.dat\nr.out\nid.txt\n");
    result = dir.run();
  }
};

TEST(IndividualDifferences, RecordsOfEveryPersonInGroupOrder) {
  // Seven variables: A, P and S each take a record of six values and one of one,
  // the two personality values one record; record numbers 1 to 7 run over all
  // kinds and restart with every person and group.
  struct Case {
    char option;
    const char* expected;
  } cases[] = {{'5', "effects_id_deviated.expected"},
               {'6', "effects_id_means.expected"},
               {'9', "effects_id_means.expected"}};  // above 6 acts as 6
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ActorPartnerOption ") + c.option);
    IdRun run(c.option);
    EXPECT_EQ(run.result.status, 0) << run.result.errors;
    EXPECT_THAT(run.dir.lines("id.txt"), ElementsAreArray(fixtureLines(c.expected)));
    // Nothing of the effects is printed with these options.
    const auto report = run.dir.read("r.out");
    EXPECT_EQ(report.find("\r\n          EFFECT ESTIMATES\r\n"), std::string::npos);
    EXPECT_EQ(report.find("\r\n          MARGINAL MEANS\r\n"), std::string::npos);
  }
}

TEST(EffectTables, RelationshipEffectsOfSelfMeasuresOnTheDiagonal) {
  // With self data the diagonal holds the self measure less the person's effects
  // and the group mean; the individual differences file is written beside them.
  IdRun run('5', '2');
  EXPECT_EQ(run.result.status, 0) << run.result.errors;
  EXPECT_THAT(run.dir.lines("id.txt"),
              ElementsAreArray(fixtureLines("effects_id_deviated.expected")));
  const auto report = run.dir.lines("r.out");
  std::vector<std::string> tables;
  const std::size_t perGroup = 3 + 7 * (4 + 5);  // heading, then 7 tables of 5 actors
  for (std::size_t i = 0; i < report.size(); ++i)
    if (report[i] == "          INTERACTION EFFECT ESTIMATES" && i >= 2 &&
        i - 2 + perGroup <= report.size())
      tables.insert(tables.end(), report.begin() + long(i - 2),
                    report.begin() + long(i - 2 + perGroup));
  EXPECT_THAT(tables, ElementsAreArray(fixtureLines("effects_id_interaction.expected")));
}

// The report from the first line of the group's tables to the end of the group.
std::vector<std::string> groupTables(const std::vector<std::string>& report,
                                     const std::string& firstHeading) {
  auto begin = std::find(report.begin(), report.end(), firstHeading);
  auto end = std::find(report.begin(), report.end(), "               END OF INPUT SETUP ");
  if (begin == report.end() || end < begin) return {};
  return {begin - 2, end - 2};
}

TEST(EffectTables, PrintedAsTheOptionsAsk) {
  struct Case {
    char actorPartner, interaction;
    const char* firstHeading;
    const char* expected;
  } cases[] = {
      // Cell scores (the diagonal as read), effects plus group means, relationship
      // effects with a diagonal of 0 for lack of self data.
      {'4', '3', "          RAW DATA", "effects_print_ap4.expected"},
      // Marginal means, effects as deviations, relationship effects only.
      {'3', '2', "          MARGINAL MEANS", "effects_print_ap3.expected"},
      // Marginal means and cell scores only.
      {'1', '1', "          MARGINAL MEANS", "effects_print_ap1.expected"},
      // The effects alone.
      {'2', '0', "          EFFECT ESTIMATES", "effects_print_ap2.expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("options ") + c.actorPartner + c.interaction);
    SetFileRun run(withOptions("effects_print.set", c.actorPartner, c.interaction),
                   fixtureText("effects_print.dat"));
    EXPECT_EQ(run.result.status, 0) << run.result.errors;
    EXPECT_THAT(groupTables(run.report, c.firstHeading),
                ElementsAreArray(fixtureLines(c.expected)));
  }
}

TEST(EffectTables, NoneWithoutTheOptions) {
  SetFileRun run(withOptions("effects_print.set", '0', '0'), fixtureText("effects_print.dat"));
  EXPECT_EQ(run.result.status, 0) << run.result.errors;
  for (const char* heading :
       {"          MARGINAL MEANS", "          RAW DATA", "          EFFECT ESTIMATES",
        "          INTERACTION EFFECT ESTIMATES"})
    EXPECT_EQ(std::find(run.report.begin(), run.report.end(), heading), run.report.end())
        << heading;
}

TEST(EffectTables, DyadDataWithoutSelfMeasuresShowZeroOnTheDiagonal) {
  // Four persons, one variable, a record per actor and partner, none for the self:
  // actor a gives partner p the score 10 a + p.
  std::string data;
  for (int a = 1; a <= 4; ++a)
    for (int p = 1; p <= 4; ++p)
      if (p != a) data += std::to_string(10 * a + p) + "\n";
  SetFileRun run({"DYAD DATA WITHOUT SELF MEASURES", " 4 1  10000 00000 001000  0", "     SCORE",
                  "(F3.0)"},
                 data);
  EXPECT_EQ(run.result.status, 0) << run.result.errors;
  EXPECT_THAT(groupTables(run.report, "          RAW DATA"),
              ElementsAreArray({"", "", "          RAW DATA", "",
                                "                        SCORE",
                                "  GROUP                PARTNER",
                                "    ACTOR     1       2       3       4",
                                "    1  1   0.000  12.000  13.000  14.000",
                                "    1  2  21.000   0.000  23.000  24.000",
                                "    1  3  31.000  32.000   0.000  34.000",
                                "    1  4  41.000  42.000  43.000   0.000"}));
}

TEST(EffectTables, GroupMeansAddedForPrintingOnly) {
  // The effects that the covariances are formed from stay deviations, bit for bit
  // the same as when they are printed as deviations.
  EngineDir dir;
  dir.writeLines("ap4.set", withOptions("effects_print.set", '4', '0'));
  dir.writeLines("ap2.set", withOptions("effects_print.set", '2', '0'));
  const std::string data = std::string(KESTAV_FIXTURES) + "/effects_print.dat";
  auto withMeans = kestav::testing::runStudy((dir / "ap4.set").string(), data);
  auto deviations = kestav::testing::runStudy((dir / "ap2.set").string(), data);
  const auto& a = withMeans.tables->group;
  const auto& b = deviations.tables->group;
  for (int v = 1; v <= 2; ++v)
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(a.ActorEffects(i, v), b.ActorEffects(i, v));
      EXPECT_EQ(a.PartnerEffects(i, v), b.PartnerEffects(i, v));
    }
  EXPECT_NE(withMeans.report, deviations.report);
}

}  // namespace
}  // namespace kestav::testing
