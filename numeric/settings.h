// The constants in which the two engines' numerical routines differ.
#pragma once

namespace numeric {

struct Settings {
  int matrixOrder;            // order of the coefficient matrix that is inverted
  float ttestMinVariance;     // TTEST: both variances must exceed this
  float ttestMaxRSquared;     // TTEST: r squared must stay below this
  float noDfCriticalValue;    // TRTR: both critical values for zero or negative DF
};

}  // namespace numeric
