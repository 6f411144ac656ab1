/*
 * Fits each self measure to the actor and partner effects of its own variable, then forms what is
 * left of the self matrix. A first pass over the variables fills the weight vectors bA and bP, and
 * the residual step reads them, so the weights must be complete before R is formed. DROCO then
 * receives R together with its own diagonal as the variances.
 */
#include "durmel/self_regression.h"

#include "durmel/construct_matrices.h"
#include "engine/self_regression.h"

namespace durmel {

// Regression weights of the self measures and the residual self matrix.
void SELFY(BlockRun& run, const Matrix20& SA, const Matrix20& SP, const Matrix20& SS,
           const Matrix20& VA, const Matrix20& VP, const Matrix20& CAP,
           const records::Text<8>& subgroupName, int direction) {
  const Problem& problem = run.problem;
  records::RecordWriter& out = run.units.out;
  const auto& present = run.summary.SelfDataPresent;
  const int NV = problem.DyadicVariableCount;
  const bool printed = problem.OutputOption != 4;
  const bool asymmetric = problem.DesignType == kAsymmetricBlock;

  if (printed) {
    if (asymmetric) out.write("(/,/,/,'    RESULTS FOR ',A8)", subgroupName);
    out.write(
        "(/,/,9X,'REGRESSION WEIGHTS',' FOR THE SELF MEASURES',/,/,15X,'ACTOR AND PARTNER "
        "PREDICTORS',/,15X,'SELF MEASURE CRITERION',/,/,7X,'VARIABLE',7X,'ACTOR     PARTNER ')");
  }
  Vector20 bA, bP;
  for (int v = 1; v <= NV; ++v) {
    // A variable without self data gets no weights here; the residual step is given the same
    // presence table.
    if (present(v) != 1) continue;
    engine::selfWeights(SA(v, v), SP(v, v), VA(v, v), VP(v, v), CAP(v, v), bA(v), bP(v));
    if (printed) out.write("(5X,A10,3F12.4)", problem.DyadicNames(v), bA(v), bP(v));
  }

  Matrix20 R;
  engine::selfResidual(SS, VA, VP, CAP, bA, bP, present, NV, R);

  if (printed && problem.TechnicalOption < 8) {
    out.write(
        "(/,/,12X,'SELF MEASURES BY SELF MEASURES CONTROLLING FOR',/,15X,'ACTOR AND PARTNER "
        "EFFECTS')");
    if (asymmetric) out.write("(12X,A8)", subgroupName);
  }
  // The residual variances stand at the positions of the subgroup's direction, so
  // that the correlations of either subgroup divide by their own variances.
  Vector40 variances;
  // Direction 0 fills positions 1 to NV, direction 1 fills kDirectionOffset + 1 to
  // kDirectionOffset + NV.
  const int offset = direction == 1 ? kDirectionOffset : 0;
  for (int v = 1; v <= NV; ++v) variances(v + offset) = R(v, v);
  // This call does not depend on the output option. R also takes the place of the t table, with 0
  // degrees of freedom.
  DROCO(run.reports, R, variances, variances, R, problem.DyadicNames.data(), problem.DyadicNames.data(),
        NV, NV, 0, 7, direction);
}

}  // namespace durmel
