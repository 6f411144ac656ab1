#include "numeric/significance.h"

#include <cmath>

namespace numeric {

namespace {

// Student's t quantiles 0.95 and 0.975 for 1 to 30 degrees of freedom, to three decimals.
constexpr float kOneTailed[30] = {
    6.314f, 2.920f, 2.353f, 2.132f, 2.015f, 1.943f, 1.895f, 1.860f, 1.833f, 1.812f,
    1.796f, 1.782f, 1.771f, 1.761f, 1.753f, 1.746f, 1.740f, 1.734f, 1.729f, 1.725f,
    1.721f, 1.717f, 1.714f, 1.711f, 1.708f, 1.706f, 1.703f, 1.701f, 1.699f, 1.697f};
constexpr float kTwoTailed[30] = {
    12.706f, 4.303f, 3.182f, 2.776f, 2.571f, 2.447f, 2.365f, 2.306f, 2.262f, 2.228f,
    2.201f,  2.179f, 2.160f, 2.145f, 2.131f, 2.120f, 2.110f, 2.101f, 2.093f, 2.086f,
    2.080f,  2.074f, 2.069f, 2.064f, 2.060f, 2.056f, 2.052f, 2.048f, 2.045f, 2.042f};

}  // namespace

// t of the correlation C / sqrt(VA VB) on DF degrees of freedom; 0 when a variance is
// too small or the correlation too close to +-1 to test. The limits are written so
// that a value that is not a number falls to 0 too.
float TTEST(const Settings& settings, float C, float VA, float VB, float DF) {
  if (!(VA > settings.ttestMinVariance && VB > settings.ttestMinVariance)) return 0.0f;
  const float r = C / std::sqrt(VA * VB);
  const float r2 = r * r;
  if (!(r2 < settings.ttestMaxRSquared)) return 0.0f;
  return r * std::sqrt(DF / (1.0f - r2));
}

// Critical t values at .05: the table up to 30 degrees of freedom, interpolation
// bands above it that join at 50 and 100.
void TRTR(const Settings& settings, int DF, float& T1, float& T2) {
  if (DF <= 0) {
    T1 = settings.noDfCriticalValue;
    T2 = settings.noDfCriticalValue;
  } else if (DF <= 30) {
    T1 = kOneTailed[DF - 1];
    T2 = kTwoTailed[DF - 1];
  } else if (DF <= 50) {
    const float x = (0.0333333f - 1.0f / float(DF)) / 0.0133333f;
    const float w = std::pow(x, 0.93f);
    T1 = 1.697f - 0.021f * w;
    T2 = 2.042f - 0.033f * w;
  } else if (DF <= 100) {
    const float x = (0.02f - 1.0f / float(DF)) / 0.01f;
    const float w = std::pow(x, 0.95f);
    T1 = 1.676f - 0.016f * w;
    T2 = 2.009f - 0.025f * w;
  } else {
    const float y = std::pow(100.0f / float(DF), 0.98f);
    T1 = 1.645f + 0.015f * y;
    T2 = 1.96f + 0.024f * y;
  }
}

// '*' when the test value reaches the critical value: T itself for a one-tailed
// test, |T| for a two-tailed one (KIND 2).
void BCR(char& MARK, float CRIT, float T, int KIND) {
  const float x = KIND == 2 ? std::fabs(T) : T;
  MARK = x >= CRIT ? '*' : ' ';
}

// Correlations from covariances, limited to -1..1; 0 where a variance is too small
// or the covariance is not a number.
void CORR(const Matrix20& COV, const float* VA, const float* VB, Matrix20& R, int NR, int NC) {
  constexpr float kMinVariance = 1.0e-5f;
  for (int i = 1; i <= NR; ++i) {
    for (int j = 1; j <= NC; ++j) {
      const float va = VA[i - 1];
      const float vb = VB[j - 1];
      if (va > kMinVariance && vb > kMinVariance) {  // false for a NaN as well
        float r = COV(i, j) / std::sqrt(va * vb);
        if (r > 1.0f) r = 1.0f;
        if (r < -1.0f) r = -1.0f;
        R(i, j) = r == r ? r : 0.0f;
      } else {
        R(i, j) = 0.0f;
      }
    }
  }
}

}  // namespace numeric
