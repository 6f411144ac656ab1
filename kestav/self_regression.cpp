/*
 * Fits one pair of weights for each variable that has self data, then hands all the weights
 * together to one residual matrix, which DROCO reports as kind 13. The residual draws on both
 * complete weight vectors, so the loop over the variables has to finish first.
 */
#include "kestav/self_regression.h"

#include "engine/self_regression.h"
#include "kestav/construct_matrices.h"

namespace kestav {

// Regression weights of the self measures on the actor and partner effects, and
// the residual self matrix.
void SELFY(MatrixReports& reports, const numeric::Matrix20& SA, const numeric::Matrix20& SP,
           const numeric::Matrix20& SS, int V, const records::Name* NAMES, const float* AV,
           const float* PV, const float* APV, const numeric::Matrix20& AA,
           const numeric::Matrix20& PP, const numeric::Matrix20& AP,
           const numeric::Vec<int, kMaxVariables>& SelfDataPresent) {
  const Problem& problem = reports.problem;
  records::RecordWriter& out = reports.out;
  // OutputOption 4 silences only the text written here; the weights, the residual and the DROCO
  // call are still worked out.
  const bool printed = problem.OutputOption != 4;
  if (printed)
    out.write(
        "(/,/,9X,'REGRESSION WEIGHTS',' FOR THE SELF MEASURES',/,/,15X,'ACTOR AND PARTNER "
        "PREDICTORS',/,15X,'SELF MEASURE CRITERION',/,/,7X,'VARIABLE',7X,'ACTOR     PARTNER ')");

  numeric::Vector20 wa, wp;
  for (int v = 1; v <= V; ++v) {
    if (SelfDataPresent(v) != 1) continue;
    engine::selfWeights(SA(v, v), SP(v, v), AV[v - 1], PV[v - 1], APV[v - 1], wa(v), wp(v));
    if (printed) out.write("(5X,A10,2F12.4)", NAMES[v - 1], wa(v), wp(v));
  }

  numeric::Matrix20 residual;
  engine::selfResidual(SS, AA, PP, AP, wa, wp, SelfDataPresent, V, residual);

  if (problem.TechnicalOption < 8 && printed)
    out.write(
        "(/,/,12X,'SELF MEASURES BY SELF MEASURES CONTROLING FOR',/,15X,'ACTOR AND PARTNER "
        "EFFECTS')");
  numeric::Vector20 variances;
  // Rows and columns are the same self measures, so the residual's diagonal serves as the
  // variances of both.
  for (int v = 1; v <= V; ++v) variances(v) = residual(v, v);
  DROCO(reports, residual, variances.data(), variances.data(), residual, NAMES, NAMES, V, V, 0,
        13);
}

}  // namespace kestav
