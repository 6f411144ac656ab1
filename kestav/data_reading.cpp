/*
 * Turns one group's data records into the round-robin score table, sums the row, column and grand
 * means, and writes the group's first tables. BABY picks one of two readers by InputPattern. Both
 * take their numbers through readValues, turn reversed scores round with scored and renumber the
 * kept persons from 1. The readers only add to RowMeans, ColumnMeans and GrandMeans, so these must
 * hold 0 when BABY is called.
 */
#include "kestav/data_reading.h"

#include <span>
#include <utility>

#include "engine/construct_matrices.h"
#include "engine/report_tables.h"
#include "kestav/construct_results.h"
#include "kestav/person_tables.h"

namespace kestav {

namespace {

// One read of the data file: 25 partners x 20 variables + 20 personality values.
constexpr int kMaxValues = kMaxPersons * kMaxVariables + kMaxVariables;

struct ValueList {
  float v[kMaxValues + 1]{};  // v[1] is place 1
  float& operator()(int place) { return v[place]; }
};

// Reads `count` values into places first..first+count-1 under `format`; a
// premature end of the data file ends the run.
void readValues(Units& units, const records::Text<320>& format, ValueList& values, int first,
                int count, int groupNumber) {
  // Clearing first means that a place the read leaves unfilled holds 0, not a value from the
  // record before, since the callers reuse one list.
  for (int p = first; p < first + count; ++p) values(p) = 0.0f;
  records::ItemList items;
  items.add(std::span<float>(values.v + first, std::size_t(count)));
  if (!units.dataFile.read(format.view(), std::as_const(items))) {
    units.out.write(
        "(/,6X,'PREMATURE END OF DATA IN GROUP',I4,/,10X,'PROCESSING DISCONTINUED')",
        groupNumber);
    engine::FINI(units.out);
  }
}

// The score as stored: LimitSum minus the value for a reversed variable.
float scored(const Problem& problem, int k, float value) {
  // With a LimitSum of 8, a reversed 2 is stored as 6. The readers call this before they sum, so
  // the means follow the stored direction.
  return problem.ReverseFlag(k) == 1 ? problem.LimitSum - value : value;
}

// Dyad pattern: one read per actor and partner, self records only where the
// data file holds them.
void readDyads(Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
               const PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int full = setup.fullGroupSize;
  const bool storeSelf = problem.SelfMeasureOption != 0;
  if (!storeSelf) {
    // No self records are kept: the diagonal of this group holds 0.
    for (int k = 1; k <= V; ++k)
      for (int i = 1; i <= setup.n; ++i) group.RoundRobinScores(i, i, k) = 0.0f;
  }
  ValueList values;
  int r = 0;
  for (int a = 1; a <= full; ++a) {
    // r and c number the kept persons without gaps: with person 2 of 4 dropped, persons 1, 3 and 4
    // become 1, 2 and 3.
    const bool actorKept = problem.Keep(a) == 1;
    if (actorKept) ++r;
    int c = 0;
    for (int p = 1; p <= full; ++p) {
      const bool partnerKept = problem.Keep(p) == 1;
      if (partnerKept) ++c;
      // Reading for a self record that the file doesn't hold would give each later pair the record
      // of the next one.
      if (p == a && !pooled.dataHoldsSelfRecords) continue;
      readValues(units, setup.FormatText, values, 1, V, problem.GroupCounter);
      // A dropped person's record is still read before this test, which keeps the file in step
      // with a and p.
      if (!actorKept || !partnerKept) continue;
      if (p == a) {
        if (!storeSelf) continue;
        for (int k = 1; k <= V; ++k)
          group.RoundRobinScores(r, c, k) = scored(problem, k, values(k));
        continue;
      }
      for (int k = 1; k <= V; ++k) {
        const float score = scored(problem, k, values(k));
        group.RoundRobinScores(r, c, k) = score;
        // Dividing each score as it is added leaves finished means after the last pair: with 4
        // kept persons, a row adds up 3 scores, each over nMinus1.
        group.RowMeans(r, k) += score / setup.nMinus1;
        group.ColumnMeans(c, k) += score / setup.nMinus1;
        group.GrandMeans(k) += score / setup.pairCount;
      }
    }
  }
}

// Person patterns: one person record (one or two reads) per person.
void readPersons(Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group) {
  const int V = problem.DyadicVariableCount;
  const int Q = problem.PersonalityVariableCount;
  const int full = setup.fullGroupSize;
  const int signal = problem.PersonalitySignal;
  const int dyadicCount = V * full;
  // Separate blocks have a format each and need two reads; otherwise one read under FormatText
  // takes both.
  const bool separate = signal != 0 && (problem.FormatRecordType == 2 ||
                                        problem.FormatRecordType == 3);
  // Places of the two blocks in the value list.
  const int dyadicFirst = signal == 1 ? Q + 1 : 1;
  // With V 2, 5 persons and Q 3, signal 1 puts personality at places 1 to 3 and dyadic values at 4
  // to 13; otherwise dyadic values take 1 to 10 and personality 11 to 13.
  const int personalityFirst = signal == 1 ? 1 : dyadicCount + 1;
  const int g = problem.GroupCounter;

  ValueList values;
  int r = 0;
  for (int a = 1; a <= full; ++a) {
    if (!separate) {
      const int total = dyadicCount + (signal != 0 ? Q : 0);
      readValues(units, setup.FormatText, values, 1, total, g);
    } else if (signal == 1) {
      readValues(units, setup.PersonalityFormatText, values, personalityFirst, Q, g);
      readValues(units, setup.FormatText, values, dyadicFirst, dyadicCount, g);
    } else {
      readValues(units, setup.FormatText, values, dyadicFirst, dyadicCount, g);
      readValues(units, setup.PersonalityFormatText, values, personalityFirst, Q, g);
    }
    if (problem.Keep(a) != 1) continue;
    ++r;
    if (signal != 0)
      for (int q = 1; q <= Q; ++q) group.PersonalityScores(r, q) = values(personalityFirst + q - 1);
    int c = 0;
    for (int p = 1; p <= full; ++p) {
      if (problem.Keep(p) != 1) continue;
      ++c;
      for (int k = 1; k <= V; ++k) {
        // The place uses p, the number in the file, not c. With V 2 and 3 persons, variable 1 for
        // partner 2 is place 3 when the values run by partner, and place 2 when they run by
        // variable.
        const int place = problem.InputPattern == 1 ? V * (p - 1) + k : full * (k - 1) + p;
        group.RoundRobinScores(r, c, k) = scored(problem, k, values(dyadicFirst + place - 1));
      }
    }
    // Row r is complete here, so its scores can be summed under the new numbers, leaving out the
    // self score.
    for (int j = 1; j <= setup.n; ++j) {
      if (j == r) continue;
      for (int k = 1; k <= V; ++k) {
        const float score = group.RoundRobinScores(r, j, k);
        group.RowMeans(r, k) += score / setup.nMinus1;
        group.ColumnMeans(j, k) += score / setup.nMinus1;
        group.GrandMeans(k) += score / setup.pairCount;
      }
    }
  }
}

}  // namespace

// Sum over the variables of each construct of value / IndicatorCount, in
// variable order.
void constructMeans(const Problem& problem, const Vector20& means, Vector20& result) {
  engine::constructMeans(engine::constructSetup(problem), means, result);
}

// Reads the current group's data and writes its heading, means and tables.
void BABY(Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
          PooledTables& pooled) {
  if (problem.InputPattern == 0)
    readDyads(problem, units, setup, group, pooled);
  else
    readPersons(problem, units, setup, group);

  const int V = problem.DyadicVariableCount;
  for (int k = 1; k <= V; ++k) pooled.PooledDyadicMeans(k) += group.GrandMeans(k) / setup.personWeight;

  const int out = problem.OutputOption;
  const bool everyGroup = out == 1 || out == 3;
  if (problem.ConstructCount >= 1 && (everyGroup || out == 4))
    constructMeans(problem, group.GrandMeans, group.ConstructMeans);

  if (everyGroup) {
    units.out.write("(/,/,/,5X,'RESULTS FOR GROUP',I4)", problem.GroupCounter);
    units.out.write("(/,/,6X,'MEANS FOR THE DYADIC VARIABLES')");
    engine::TED2(units.out, group.GrandMeans.data(), problem.DyadicNames.data(), V);
  }
  // The DM set starts the record number again, so it has to come before the group's other
  // construct records.
  if (problem.ConstructCount >= 1 && out == 4)
    XYZ(units, group.ConstructMeans.data(), problem.ConstructCount, 1);
  if (problem.ConstructCount >= 1 && everyGroup) {
    units.out.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
    engine::TED2(units.out, group.ConstructMeans.data(), problem.ConstructNames.data(),
                 problem.ConstructCount);
  }
  if (problem.ActorPartnerOption == 1 || problem.ActorPartnerOption == 3) {
    units.out.write("(/,/,10X,'MARGINAL MEANS')");
    OUTS(units.out, V, setup.n, problem.GroupCounter, group.RowMeans, group.ColumnMeans,
         problem.DyadicNames.data());
  }
  if (problem.InteractionOption == 1 || problem.InteractionOption == 3) {
    // The scores appear as stored, with reversals done and dropped persons gone.
    units.out.write("(/,/,10X,'RAW DATA')");
    OUTER(units.out, V, setup.n, problem.GroupCounter, group.RoundRobinScores,
          problem.DyadicNames.data());
  }
}

}  // namespace kestav
