// Whole studies through the set-up readers and the group loop: the three input
// patterns, separate personality formats, drops, reverse scoring, a data file
// that ends early, and a first group without self data.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "group_study_support.h"
#include "kestav/group_setup.h"

namespace kestav {
namespace {

using testing::runStudy;
using testing::StudyRun;

// Every cell of the tables that the data reading and the estimation fill for
// two dyadic variables and four persons, compared exactly.
void expectSameDyadicTables(const StudyRun& a, const StudyRun& b) {
  // Equal tables do not prove that the records were read in step, so a run that leaves data
  // records behind fails as well.
  EXPECT_FALSE(a.dataLeft);
  EXPECT_FALSE(b.dataLeft);
  // The group tables hold the last group of the run, while the pooled tables cover all its groups.
  // An error in an earlier group therefore shows only in the pooled comparisons.
  const GroupTables& x = a.tables->group;
  const GroupTables& y = b.tables->group;
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE("variable " + std::to_string(v));
    // The comparisons are exact because both runs do the same arithmetic on the same scores; a
    // difference in the last bit already means that a score or a step differs.
    EXPECT_EQ(x.GrandMeans(v), y.GrandMeans(v));
    EXPECT_EQ(x.SelfMeans(v), y.SelfMeans(v));
    EXPECT_EQ(a.tables->pooled.PooledDyadicMeans(v), b.tables->pooled.PooledDyadicMeans(v));
    EXPECT_EQ(a.tables->pooled.PooledSelfMeans(v), b.tables->pooled.PooledSelfMeans(v));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(x.RowMeans(i, v), y.RowMeans(i, v));
      EXPECT_EQ(x.ColumnMeans(i, v), y.ColumnMeans(i, v));
      EXPECT_EQ(x.ActorEffects(i, v), y.ActorEffects(i, v));
      for (int j = 1; j <= 4; ++j) EXPECT_EQ(x.RoundRobinScores(i, j, v), y.RoundRobinScores(i, j, v));
    }
  }
  // The kinds left out here, 6, 7, 8 and 12, are compared in the test of the personality formats.
  for (int kind : {1, 2, 3, 4, 5, 9, 10, 11}) {
    for (int k = 1; k <= 2; ++k)
      for (int l = 1; l <= 2; ++l) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " cell " + std::to_string(k) + "," +
                     std::to_string(l));
        EXPECT_EQ(x.matrices.kind(kind)(k, l), y.matrices.kind(kind)(k, l));
        EXPECT_EQ(a.tables->pooled.matrices.kind(kind)(k, l),
                  b.tables->pooled.matrices.kind(kind)(k, l));
      }
  }
}

TEST(GroupStudy, ThreeInputPatternsReadTheSameStudy) {
  const StudyRun dyad = runStudy("group_dyad.set", "group_dyad.dat");
  ASSERT_FALSE(dyad.fatal) << dyad.report;
  // Group means, by hand: group 1 sums 48 and 31 over 12 cells, group 2 41 and
  // 39; self means 13/4 and 15/4, then 14/4 and 7/4.
  for (const char* line : {"     RESULTS FOR GROUP   1", "     RESULTS FOR GROUP   2",
                           "      MEANS FOR THE DYADIC VARIABLES",
                           "       FRIENDLY    DOMINANT", "         4.0000      2.5833",
                           "         3.4167      3.2500", "      MEANS FOR THE SELF MEASURES",
                           "         3.2500      3.7500", "         3.5000      1.7500"})
    EXPECT_TRUE(dyad.reportHas(line)) << line;
  // Both groups have 12 cells, so the pooled mean is (48 + 41)/24, about 3.7083.
  EXPECT_NEAR(dyad.tables->pooled.PooledDyadicMeans(1), 89.0 / 24, 1e-6);

  // These two set files describe the same scores in other record layouts. The run checked by hand
  // above serves as the reference for both.
  for (const char* set : {"group_vf", "group_pf"}) {
    SCOPED_TRACE(set);
    const StudyRun other = runStudy(std::string(set) + ".set", std::string(set) + ".dat");
    ASSERT_FALSE(other.fatal) << other.report;
    expectSameDyadicTables(dyad, other);
  }
}

TEST(GroupStudy, SeparatePersonalityFormatsReadTheSameValues) {
  const StudyRun base = runStudy("group_vf.set", "group_vf.dat");
  const StudyRun combined = runStudy("group_pers_combined.set", "group_pers_combined.dat");
  ASSERT_FALSE(combined.fatal) << combined.report;
  // The base study has the same dyadic scores, so this shows that reading personality variables
  // along with them shifts no dyadic field.
  expectSameDyadicTables(base, combined);
  // (10 + 12 + 14 + 11)/4 and (20 + 18 + 25 + 21)/4.
  EXPECT_TRUE(combined.reportHas("      MEANS FOR THE PERSONALITY VARIABLES"));
  EXPECT_TRUE(combined.reportHas("        SHYNESS     ANXIETY"));
  EXPECT_TRUE(combined.reportHas("        11.7500     21.0000"));

  struct Case {
    const char* name;
    // How often each format heading has to appear in the report: once when one format serves both
    // groups, twice when each group brings its own.
    int formatHeadings, personalityHeadings;
  };
  for (const Case& c : {Case{"group_pers_separate", 1, 1}, Case{"group_pers_pergroup", 2, 2}}) {
    SCOPED_TRACE(c.name);
    const StudyRun run = runStudy(std::string(c.name) + ".set", std::string(c.name) + ".dat");
    ASSERT_FALSE(run.fatal) << run.report;
    expectSameDyadicTables(base, run);
    // From here the combined run is the reference, since its personality means were checked
    // against hand-worked values above.
    const GroupTables& x = combined.tables->group;
    const GroupTables& y = run.tables->group;
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(x.PersonalityMeans(p), y.PersonalityMeans(p));
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(x.PersonalityScores(i, p), y.PersonalityScores(i, p));
      // The personality kinds are compared in the pooled tables, and p and q run over both orders
      // because a cell and its mirror need not be equal.
      for (int kind : {6, 7, 8, 12})
        for (int q = 1; q <= 2; ++q)
          EXPECT_EQ(combined.tables->pooled.matrices.kind(kind)(p, q),
                    run.tables->pooled.matrices.kind(kind)(p, q));
    }
    auto count = [&](const std::string& line) {
      int n = 0;
      // The search goes on one character after each hit, so it ends when find reports npos and
      // counts each place once.
      for (size_t at = run.report.find(line); at != std::string::npos;
           at = run.report.find(line, at + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(count("            INPUT FORMAT\r\n"), c.formatHeadings);
    EXPECT_EQ(count("            PERSONALITY VARIABLE FORMAT\r\n"), c.personalityHeadings);
    // The echo of a format record starts after 20 blanks, so this finds the personality format
    // itself and not just its heading.
    EXPECT_NE(run.report.find("\r\n                    (2F4.0)"), std::string::npos);
  }
}

TEST(GroupStudy, DroppedPersonsAreReadAndTheKeptOnesRenumbered) {
  const StudyRun one = runStudy("group_one.set", "group_one.dat");
  ASSERT_FALSE(one.fatal) << one.report;
  // The first group's components, as derived exactly in the estimation tests.
  EXPECT_NEAR(one.tables->group.matrices.AA(1, 1), 35.0 / 12, 2e-5);
  EXPECT_NEAR(one.tables->group.matrices.AP(1, 2), -9.0 / 8, 2e-5);

  const StudyRun dyad = runStudy("group_drop_dyad.set", "group_drop_dyad.dat");
  ASSERT_FALSE(dyad.fatal) << dyad.report;
  // The drop study has five persons, of whom the second is dropped. The other four must move up to
  // the numbers 1 to 4, or their rows and columns would not match those of the study of four.
  expectSameDyadicTables(one, dyad);
  EXPECT_NE(dyad.report.find("\r\n\r\n            FOLLOWING SUBJECTS DROPPED FROM ANALYSIS\r\n\r\n"
                             "                  2\r\n"),
            std::string::npos)
      << dyad.report;
  EXPECT_EQ(dyad.tables->pooled.totalDropped, 1);
  // The full size stays at 5, while GroupSize becomes the number of persons kept.
  EXPECT_EQ(dyad.tables->setup.fullGroupSize, 5);
  EXPECT_EQ(dyad.problem.GroupSize, 4);

  // Without self records the kept persons get the same numbers.
  const StudyRun noSelf = runStudy("group_drop_noself.set", "group_drop_noself.dat");
  ASSERT_FALSE(noSelf.fatal) << noSelf.report;
  for (int v = 1; v <= 2; ++v) {
    EXPECT_EQ(noSelf.tables->group.GrandMeans(v), one.tables->group.GrandMeans(v));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(noSelf.tables->group.RowMeans(i, v), one.tables->group.RowMeans(i, v));
      EXPECT_EQ(noSelf.tables->group.ColumnMeans(i, v), one.tables->group.ColumnMeans(i, v));
      // The diagonal has to be zero when no self records are read, although the other cells and
      // the means agree with the study that has them.
      EXPECT_EQ(noSelf.tables->group.RoundRobinScores(i, i, v), 0.0f);
    }
  }
  // Only the cell 2,1 is compared, so these are the covariances between the two variables for the
  // five dyadic kinds.
  for (int kind = 1; kind <= 5; ++kind)
    EXPECT_EQ(noSelf.tables->group.matrices.kind(kind)(2, 1),
              one.tables->group.matrices.kind(kind)(2, 1));

  // One drop subjects record for both groups of five.
  const StudyRun base = runStudy("group_vf.set", "group_vf.dat");
  const StudyRun vf = runStudy("group_drop_vf.set", "group_drop_vf.dat");
  ASSERT_FALSE(vf.fatal) << vf.report;
  // Each group of five loses one person and must then equal the base study's group of four, both
  // in the last group and in the pooled sums.
  expectSameDyadicTables(base, vf);
  // The count runs over both groups: 1 + 1.
  EXPECT_EQ(vf.tables->pooled.totalDropped, 2);
  size_t lists = 0;
  // One record serves both groups, but the list of dropped subjects is written for each, so the
  // heading has to appear twice.
  for (size_t at = vf.report.find("FOLLOWING SUBJECTS DROPPED"); at != std::string::npos;
       at = vf.report.find("FOLLOWING SUBJECTS DROPPED", at + 1))
    ++lists;
  EXPECT_EQ(lists, 2u);
  EXPECT_EQ(vf.problem.GroupSizes(2), 4);
}

TEST(GroupStudy, ReversedVariableMirrorsItsMeansAndKeepsItsVariances) {
  const StudyRun one = runStudy("group_one.set", "group_one.dat");
  // Both runs read the same data file, and only the set file differs, so the reversal is the sole
  // cause of the differences checked below.
  const StudyRun rev = runStudy("group_reversed.set", "group_one.dat");
  ASSERT_FALSE(rev.fatal) << rev.report;
  const GroupTables& x = one.tables->group;
  const GroupTables& y = rev.tables->group;
  // A reversed score is the sum of the scale limits minus the score, here 10 - x. The grand mean 4
  // becomes 6, and the self mean 13/4 becomes 6.75.
  EXPECT_NEAR(y.GrandMeans(1), 10 - x.GrandMeans(1), 1e-6);
  EXPECT_EQ(y.GrandMeans(2), x.GrandMeans(2));
  EXPECT_NEAR(y.SelfMeans(1), 6.75, 1e-6);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(y.RowMeans(i, 1), 10 - x.RowMeans(i, 1), 1e-5);
    // Single scores are whole numbers and reverse exactly; the means above need a tolerance
    // because their divisions round.
    EXPECT_EQ(y.RoundRobinScores(i, i, 1), 10 - x.RoundRobinScores(i, i, 1));
  }
  const auto& a = x.matrices;
  const auto& b = y.matrices;
  for (int kind : {1, 2, 3, 4, 5, 9}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    // Reversal flips the sign of each deviation of variable 1. In its own variance the sign enters
    // twice and cancels, and in the covariance with variable 2 it enters once and stays.
    EXPECT_NEAR(b.kind(kind)(1, 1), a.kind(kind)(1, 1), 1e-5);
    EXPECT_NEAR(b.kind(kind)(2, 2), a.kind(kind)(2, 2), 1e-5);
    // Covariances with the unreversed variable change their sign.
    EXPECT_NEAR(b.kind(kind)(2, 1), -a.kind(kind)(2, 1), 1e-5);
  }
}

TEST(GroupStudy, ReversedVariableWithBlankSelfFieldsHasNoSelfData) {
  const StudyRun run = runStudy("group_halfself.set", "group_halfself.dat");
  ASSERT_FALSE(run.fatal) << run.report;
  const PooledTables& pooled = run.tables->pooled;
  // Presence is kept for each variable: blank fields of variable 1 must not switch off the self
  // measures of variable 2.
  EXPECT_EQ(pooled.SelfDataPresent(1), 0);
  EXPECT_EQ(pooled.SelfDataPresent(2), 1);
  // The blank fields stand as the limit sum 6: pooled as 6, mirrored to 0 for
  // the group; the other variable keeps its own self mean 15/4.
  EXPECT_EQ(pooled.PooledSelfMeans(1), 6.0f);
  EXPECT_EQ(run.tables->group.SelfMeans(1), 0.0f);
  EXPECT_EQ(run.tables->group.SelfMeans(2), 3.75f);
  // The option stays on as long as one variable has self data. It is turned off only when the
  // first group has none at all, as in the test of that case further down.
  EXPECT_EQ(run.problem.SelfMeasureOption, 1);
  // Only the variable with self data gets self covariances.
  EXPECT_NE(run.tables->group.matrices.SS(2, 2), 0.0f);
  EXPECT_EQ(run.tables->group.matrices.SS(1, 1), 0.0f);
  // The first index is the variable that gives the self measure, so SA(1, 2) has to stay zero
  // while SA(2, 1) is filled.
  EXPECT_EQ(run.tables->group.matrices.SA(1, 2), 0.0f);
  EXPECT_NE(run.tables->group.matrices.SA(2, 1), 0.0f);
}

TEST(GroupStudy, DataEndingInsideTheLastGroup) {
  for (const auto& [set, data] : {std::pair{"group_dyad.set", "group_short.dat"},
                                  std::pair{"group_pf.set", "group_pf_short.dat"}}) {
    SCOPED_TRACE(data);
    const StudyRun run = runStudy(set, data);
    // Both layouts have to notice the missing records in their own way of reading and then end
    // with the same message and fatal stop.
    EXPECT_TRUE(run.fatal);
    EXPECT_NE(run.report.find("\r\n      PREMATURE END OF DATA IN GROUP   2\r\n"
                              "          PROCESSING DISCONTINUED\r\n\r\n"
                              "      FATAL ERROR ENCOUNTERED\r\n"),
              std::string::npos)
        << run.report;
    // The first group is reported before the second is read, so its results stay in the report
    // although the run breaks off later.
    EXPECT_TRUE(run.reportHas("     RESULTS FOR GROUP   1"));
    EXPECT_FALSE(run.reportHas("     RESULTS FOR GROUP   2"));
  }
}

TEST(GroupStudy, NoSelfDataInTheFirstGroupKeepsReadingTheSelfRecords) {
  const StudyRun run = runStudy("group_noself.set", "group_noself.dat");
  ASSERT_FALSE(run.fatal) << run.report;
  EXPECT_TRUE(run.reportHas("          THERE IS NO SELF DATA IN THE FIRST GROUP"));
  EXPECT_TRUE(run.reportHas("          SELF DATA OPTION IS REVERSED"));
  // The run itself turns the option off, but the self records are still in the data file and have
  // to be read past.
  EXPECT_EQ(run.problem.SelfMeasureOption, 0);
  // If the second group skipped its self records, the reading would fall out of step and leave
  // records over, or take self values for scores.
  EXPECT_FALSE(run.dataLeft);
  // The second group is read in step with its records: 41/12 reversed, and 39/12.
  const GroupTables& g = run.tables->group;
  EXPECT_NEAR(g.GrandMeans(1), 10 - 41.0 / 12, 1e-6);
  // Variable 2 is not reversed, so its mean stands as it is: 3.25. The reversed variable 1 gives
  // 10 - 41/12, about 6.5833.
  EXPECT_NEAR(g.GrandMeans(2), 39.0 / 12, 1e-6);
  // Its self values are discarded, and the first group's limit sums on the
  // diagonal do not show through.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(g.RoundRobinScores(i, i, 1), 0.0f);
    EXPECT_EQ(g.RoundRobinScores(i, i, 2), 0.0f);
  }
  EXPECT_FALSE(run.reportHas("      MEANS FOR THE SELF MEASURES"));
}

TEST(GroupStudy, UnequalSizesSetUpEachGroupForItsSize) {
  const StudyRun run = runStudy("group_unequal.set", "group_unequal.dat");
  ASSERT_FALSE(run.fatal) << run.report;
  EXPECT_TRUE(run.reportHas("            NUMBER OF SUBJECTS  4"));
  EXPECT_TRUE(run.reportHas("            NUMBER OF SUBJECTS  5"));
  const GroupSetup& s = run.tables->setup;
  // The set-up holds the values for the second group, which has five persons; nothing from the
  // first group of four may remain.
  EXPECT_EQ(s.n, 5);
  EXPECT_EQ(run.problem.GroupSize, 5);
  // The ordered pairs minus one: 5 * 4 - 1 = 19.
  EXPECT_EQ(s.pairCountMinus1, 19.0f);
  // All persons of the study over the size of this group: (4 + 5)/5.
  EXPECT_EQ(s.personWeight, 9.0f / 5);
  // The pooling divisor (N - g)/(n - 1), with N = 9 persons in g = 2 groups and n = 5: 7/4.
  EXPECT_EQ(s.poolingDivisor, 7.0f / 4);
  Inverse6 five;
  ASSERT_TRUE(invertCoefficientMatrix(5.0f, 0, five));
  // The inverse depends on the group size, so it has to be worked out again when the size changes.
  // It is compared with a direct inversion for five.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(s.Cinv(i, j), five(i, j));
}

// Faults of a group's set-up records: the message, then the fatal stop.
TEST(GroupStudy, GroupSetupFaults) {
  struct Case {
    const char* what;
    const char* setFile;  // after the title record
    const char* expected;
    const char* alsoExpected = "";
  };
  // In the last row the record 1001 keeps persons 1 and 4. The two dropped ones are listed first,
  // and only then does the size check stop the run.
  const Case cases[] = {
      {"format records end early",
       " 4 2  20010 01002 000000  0\n  FRIENDLY  DOMINANT\n(2F3.0\n)\n",
       "\r\n                    )",  // both records echoed, then the message
       "\r\n\r\n      PREMATURE END OF DATA, EXPECTING FORMAT RECORD\r\n"},
      {"personality format missing",
       " 4 2  20111 21020 000000  0\n  FRIENDLY  DOMINANT\n   SHYNESS   ANXIETY\n(8F3.0)\n",
       "\r\n            PERSONALITY VARIABLE FORMAT\r\n\r\n"
       "      PREMATURE END OF DATA, EXPECTING PERSONALITY FORMAT RECORD\r\n"},
      {"drop subjects record missing",
       " 4 2  20010 01000 000001  1\n  FRIENDLY  DOMINANT\n(2F3.0)\n",
       "\r\n      PREMATURE END OF DATA IN GROUP, EXPECTING DROP SUBJECTS RECORD\r\n"},
      {"drops leave two persons",
       " 4 2  20010 01000 000001  2\n  FRIENDLY  DOMINANT\n(2F3.0)\n1001\n",
       "                  2\r\n                  3\r\n\r\n"
       "      GROUP SIZE MUST BE AT LEAST FOUR\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fault files are written on the spot and passed by absolute path, which groupFixture
    // takes as it is.
    const std::string path = ::testing::TempDir() + "kgrp_fault." + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + std::to_string(::getpid()) + ".set";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before runStudy opens it.
    std::ofstream(path, std::ios::binary) << "GROUP SET-UP FAULT\n" << c.setFile;
    const StudyRun run = runStudy(path, "group_dyad.dat");
    EXPECT_TRUE(run.fatal);
    EXPECT_NE(run.report.find(c.expected), std::string::npos) << run.report;
    EXPECT_NE(run.report.find(c.alsoExpected), std::string::npos) << run.report;
    EXPECT_NE(run.report.find("      FATAL ERROR ENCOUNTERED\r\n"), std::string::npos);
    // The fault has to stop the run before any group is worked on, even though the data file
    // itself is sound.
    EXPECT_EQ(run.report.find("RESULTS FOR GROUP"), std::string::npos);
    std::remove(path.c_str());
  }
}

}  // namespace
}  // namespace kestav
