// The t test of a correlation, critical t values, significance marks and the
// conversion of covariances into correlations.
#pragma once

#include "numeric/settings.h"
#include "numeric/table.h"

namespace numeric {

// t value of the correlation of covariance C with variances VA and VB.
float TTEST(const Settings& settings, float C, float VA, float VB, float DF);
// One-tailed (T1) and two-tailed (T2) critical values at .05.
void TRTR(const Settings& settings, int DF, float& T1, float& T2);
// MARK = '*' when T (|T| for KIND 2) reaches CRIT, else a blank.
void BCR(char& MARK, float CRIT, float T, int KIND);
// R(1..NR, 1..NC) from COV and the row and column variances VA(1..NR), VB(1..NC);
// VA and VB point at the first variance of each.
void CORR(const Matrix20& COV, const float* VA, const float* VB, Matrix20& R, int NR, int NC);

}  // namespace numeric
