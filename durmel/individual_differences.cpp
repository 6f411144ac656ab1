/*
 * Copies one person's rows of the group tables into zero-based arrays and hands them to the
 * engine's record writer under a letter for each kind of record. Persons of subgroup 2 follow
 * those of subgroup 1 in one numbering, and the design type, the self option and the personality
 * count decide which kinds a person gets.
 */
#include "durmel/individual_differences.h"

#include "engine/individual_differences.h"

namespace durmel {

// The group's individual differences records, person by person.
void PRDAT(BlockRun& run) {
  using engine::writeIndividualDifferencesRecords;
  const Problem& problem = run.problem;
  const GroupTables& group = run.group;
  const int groupNumber = run.GroupCounter;
  records::RecordWriter& file = run.units.individualDifferences;
  const int nd = problem.DyadicVariableCount;
  const int np = problem.PersonalityVariableCount;
  const int N1 = problem.SubgroupSize1;
  const int N = N1 + problem.SubgroupSize2;
  const bool halfBlock = problem.DesignType == kHalfBlock;
  for (int p = 1; p <= N; ++p) {
    float A[kMaxVariables], P[kMaxVariables], S[kMaxVariables], I[kMaxVariables];
    for (int v = 1; v <= nd; ++v) {
      A[v - 1] = group.RowMeans(p, v);
      P[v - 1] = group.ColumnMeans(p, v);
      S[v - 1] = group.SelfScores(p, v);
    }
    for (int j = 1; j <= np; ++j) I[j - 1] = group.PersonalityScores(p, j);

    // One variable per person goes to each call below and is not reset between the kinds.
    int recordNumber = 0;
    if (!halfBlock || p <= N1)
      writeIndividualDifferencesRecords(file, groupNumber, p, recordNumber, "A", A, nd);
    // In a half block with N1 = 4, persons 1 to 4 end here after their A records; person 5 has
    // skipped A and goes on to P.
    if (halfBlock && p <= N1) continue;
    writeIndividualDifferencesRecords(file, groupNumber, p, recordNumber, "P", P, nd);
    if (problem.SelfMeasureOption != 0)
      writeIndividualDifferencesRecords(file, groupNumber, p, recordNumber, "S", S, nd);
    if (np != 0) writeIndividualDifferencesRecords(file, groupNumber, p, recordNumber, "I", I, np);
  }
}

}  // namespace durmel
