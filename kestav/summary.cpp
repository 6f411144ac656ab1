/*
 * Takes the pooled tables as finished input and writes the summary from them: means first, then
 * the self against dyadic t test where there are self measures, and last the variance
 * partitioning. Only the significance marks are added to the pooled tables here, and they must be
 * set before VARCOM prints them. The result of writeSummary tells the caller whether the pooled
 * matrices are to follow.
 */
#include "kestav/summary.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/report_tables.h"
#include "kestav/data_reading.h"
#include "kestav/settings.h"
#include "kestav/variance_report.h"
#include "numeric/significance.h"

namespace kestav {

namespace {

// The t test of the pooled self means against the pooled dyadic means.
void selfDyadicTest(const Problem& problem, Units& units, const PooledTables& pooled) {
  // The groups are the units of this test, not the persons, so 5 groups give 4 degrees of freedom.
  const std::int32_t df = problem.GroupCount - 1;
  units.out.write(
      "(/,/,10X,'T-TEST OF THE DIFFERENCE BETWEEN SELF',' AND DYADIC MEASURES DF=',I5,/,/,5X,"
      "'VARIABLE  SELF MEASURE',' MEAN     DYADIC MEAN     T-TEST')",
      df);
  float oneTailed = 0.0f;
  float twoTailed = 0.0f;
  numeric::TRTR(kSettings, df, oneTailed, twoTailed);
  for (int v = 1; v <= problem.DyadicVariableCount; ++v) {
    if (pooled.SelfDataPresent(v) != 1) continue;
    const float S = pooled.PooledSelfMeans(v);
    const float M = pooled.PooledDyadicMeans(v);
    const float t = selfDyadicT(S, M, pooled.SelfDyadicSquares(v), problem.TotalPersons,
                                problem.GroupCountReal);
    // Starts blank for every variable, so a mark cannot carry over from the line before.
    char mark = ' ';
    numeric::BCR(mark, twoTailed, t, 2);
    records::ItemList line;
    line.add(problem.DyadicNames(v)).add(S).add(M).add(t).addText(&mark, 1);
    units.out.write("(3X,A10,9X,F10.4,6X,F10.4,1X,F10.3,A1)", std::as_const(line));
  }
}

// The construct means of a vector of pooled variable means, under their heading.
void constructMeansTable(const Problem& problem, Units& units, const Vector20& means) {
  Vector20 constructs;
  constructMeans(problem, means, constructs);
  units.out.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
  engine::TED2(units.out, constructs.data(), problem.ConstructNames.data(),
               problem.ConstructCount);
}

}  // namespace

// t of the difference between the pooled self and dyadic means over g groups.
float selfDyadicT(float selfMean, float dyadicMean, float squares, float N, float g) {
  // Written as a negation so that a g that is not a number also gives 0; one group would divide by
  // zero below.
  if (!(g > 1.0f)) return 0.0f;
  const float d = dyadicMean - selfMean;
  // The mean square less the squared mean difference, scaled by g / (g - 1). With means 5 and 4,
  // squares 36, N 12 and g 3, V is (3 - 1) * 1.5 = 3 and t is 1 * sqrt(3 / 3) = 1. Rounding can
  // bring V slightly below zero, which the next test also turns into 0.
  const float V = (squares / N - d * d) * g / (g - 1.0f);
  if (V >= 0.0001f) return (selfMean - dyadicMean) * std::sqrt(g / V);
  return 0.0f;
}

// The significance marks of the pooled variance partitioning.
void summaryMarks(const Problem& problem, PooledTables& pooled) {
  auto& first = pooled.FirstMarks;
  auto& second = pooled.SecondMarks;
  // Each text is three blocks of 20 characters, one character per variable: variances, then
  // covariances, then self covariances. Variable 3 uses positions 2, 22 and 42, counted from 0.
  first = records::Text<60>{};
  second = records::Text<60>{};
  const auto& T = pooled.TestSums;
  float oneTailed = 0.0f;
  float twoTailed = 0.0f;
  numeric::TRTR(kSettings, pooled.PooledTestDF, oneTailed, twoTailed);
  for (int i = 1; i <= problem.DyadicVariableCount; ++i) {
    numeric::BCR(first.c[i - 1], oneTailed, T.AA(i, i), 1);
    numeric::BCR(second.c[i - 1], oneTailed, T.PP(i, i), 1);
    numeric::BCR(first.c[20 + i - 1], twoTailed, T.AP(i, i), 2);
    numeric::BCR(second.c[20 + i - 1], twoTailed, T.RPrime(i, i), 2);
  }
  if (problem.SelfMeasureOption == 0) return;
  // 30 persons in 5 groups give 24 degrees of freedom.
  const int covarianceDF = int(problem.TotalPersons - problem.GroupCountReal - 1.0f);
  // This overwrites both critical values, so the marks that rest on the pooled test degrees of
  // freedom have to be set before it.
  numeric::TRTR(kSettings, covarianceDF, oneTailed, twoTailed);
  for (int i = 1; i <= problem.DyadicVariableCount; ++i) {
    numeric::BCR(first.c[40 + i - 1], twoTailed, pooled.PooledT.SA(i, i), 2);
    numeric::BCR(second.c[40 + i - 1], twoTailed, pooled.PooledT.SP(i, i), 2);
  }
}

// The summary report up to the pooled matrices.
bool writeSummary(const Problem& problem, Units& units, PooledTables& pooled) {
  auto& out = units.out;
  out.write("(/,/,15X,'END OF INPUT SETUP ',/,/)");
  // Returning here also leaves the significance marks unset, since summaryMarks is called further
  // down.
  if (problem.OutputOption == 4) return false;

  out.write("(/,/,6X,A80)", problem.Title);
  out.write("(/,/,/,5X,'RESULTS FOR THE',I4,' GROUPS')", std::int32_t(problem.GroupCount));
  out.write("(/,/,6X,'MEANS FOR THE DYADIC VARIABLES')");
  engine::TED2(out, pooled.PooledDyadicMeans.data(), problem.DyadicNames.data(),
               problem.DyadicVariableCount);
  if (problem.ConstructCount >= 1) constructMeansTable(problem, units, pooled.PooledDyadicMeans);

  if (problem.SelfMeasureOption != 0) {
    selfDyadicTest(problem, units, pooled);
    out.write("(/,/,6X,'MEANS FOR THE SELF MEASURES')");
    engine::TED2(out, pooled.PooledSelfMeans.data(), problem.DyadicNames.data(),
                 problem.DyadicVariableCount);
    if (problem.ConstructCount >= 1) constructMeansTable(problem, units, pooled.PooledSelfMeans);
  }

  if (problem.PersonalityVariableCount != 0) {
    out.write("(/,/,6X,'MEANS FOR THE PERSONALITY VARIABLES')");
    engine::TED2(out, pooled.PooledPersonalityMeans.data(), problem.PersonalityNames.data(),
                 problem.PersonalityVariableCount);
  }

  summaryMarks(problem, pooled);
  const auto& d = pooled.diagonals;
  // The next to last argument is the mean group size: 30 persons in 5 groups give 6.
  VARCOM(out, d.AA.data(), d.PP.data(), d.RR.data(), d.AP.data(), d.RPrime.data(),
         problem.DyadicVariableCount, problem.DyadicNames.data(), d.SS.data(), d.SA.data(),
         d.SP.data(), problem.SelfMeasureOption, pooled.FirstMarks, pooled.SecondMarks,
         problem.TotalPersons / problem.GroupCountReal, pooled.PartitionTotal.data());

  out.write("(/,/,6X,A80)", problem.Title);
  return true;
}

}  // namespace kestav
