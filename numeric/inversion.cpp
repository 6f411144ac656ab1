#include "numeric/inversion.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace numeric {

namespace {

constexpr int kMaxOrder = 100;  // size of the work vectors

// Element (i, j) of an N x N matrix stored column by column, 1-based.
inline float& at(float* M, int N, int i, int j) { return M[(j - 1) * N + (i - 1)]; }
inline float at(const float* M, int N, int i, int j) { return M[(j - 1) * N + (i - 1)]; }

}  // namespace

// Inverts A column by column: factor once, then solve and refine for each unit vector.
void INVRT1(int N, const float* A, float* AINV, float* UL, int* IPS, float& SING) {
  assert(N >= 1 && N <= kMaxOrder);
  DECMP1(N, A, UL, IPS, SING);
  if (SING == 1.0f) return;
  float B[kMaxOrder] = {};
  float X[kMaxOrder] = {};
  for (int j = 1; j <= N; ++j) {
    B[j - 1] = 1.0f;
    SOLVE1(N, UL, B, X, IPS);
    IMPRV1(N, A, B, X, UL, IPS, SING);
    if (SING == 1.0f) return;
    for (int i = 1; i <= N; ++i) at(AINV, N, i, j) = X[i - 1];
    B[j - 1] = 0.0f;
  }
}

// LU decomposition with scaled partial pivoting; rows stay where they are and IPS
// records which stored row serves as row k.
void DECMP1(int N, const float* A, float* UL, int* IPS, float& SING) {
  assert(N >= 1 && N <= kMaxOrder);
  float scale[kMaxOrder];
  for (int i = 1; i <= N; ++i) {
    IPS[i - 1] = i;
    float rowNorm = 0.0f;
    for (int j = 1; j <= N; ++j) {
      at(UL, N, i, j) = at(A, N, i, j);
      rowNorm = std::max(rowNorm, std::fabs(at(UL, N, i, j)));
    }
    if (rowNorm == 0.0f) {
      SING = 1.0f;
      return;
    }
    scale[i - 1] = 1.0f / rowNorm;
  }

  for (int k = 1; k <= N - 1; ++k) {
    float big = 0.0f;
    int pivotPosition = k;
    for (int i = k; i <= N; ++i) {
      const int p = IPS[i - 1];
      const float size = std::fabs(at(UL, N, p, k)) * scale[p - 1];
      if (size > big) {  // ties keep the earliest position
        big = size;
        pivotPosition = i;
      }
    }
    if (big == 0.0f) {
      SING = 1.0f;
      return;
    }
    std::swap(IPS[k - 1], IPS[pivotPosition - 1]);
    const int q = IPS[k - 1];
    const float pivot = at(UL, N, q, k);
    for (int i = k + 1; i <= N; ++i) {
      const int p = IPS[i - 1];
      const float m = at(UL, N, p, k) / pivot;
      at(UL, N, p, k) = m;
      for (int j = k + 1; j <= N; ++j) at(UL, N, p, j) -= m * at(UL, N, q, j);
    }
  }
  if (at(UL, N, IPS[N - 1], N) == 0.0f) SING = 1.0f;
}

// Forward and back substitution with the stored factors, in single precision.
void SOLVE1(int N, const float* UL, const float* B, float* X, const int* IPS) {
  X[0] = B[IPS[0] - 1];
  for (int i = 2; i <= N; ++i) {
    const int ip = IPS[i - 1];
    float sum = 0.0f;
    for (int j = 1; j <= i - 1; ++j) sum += at(UL, N, ip, j) * X[j - 1];
    X[i - 1] = B[ip - 1] - sum;
  }
  X[N - 1] = X[N - 1] / at(UL, N, IPS[N - 1], N);
  for (int i = N - 1; i >= 1; --i) {
    const int ip = IPS[i - 1];
    float sum = 0.0f;
    for (int j = i + 1; j <= N; ++j) sum += at(UL, N, ip, j) * X[j - 1];
    X[i - 1] = (X[i - 1] - sum) / at(UL, N, ip, i);
  }
}

// Iterative improvement: residuals in double precision, corrections from the factors,
// until adding a correction no longer changes the stored solution.
void IMPRV1(int N, const float* A, const float* B, float* X, const float* UL, const int* IPS,
            float& SING) {
  constexpr float kEps = 1.0e-20f;
  constexpr int kMaxPasses = 13;
  float XNORM = 0.0f;
  for (int i = 0; i < N; ++i) XNORM = std::max(XNORM, std::fabs(X[i]));
  if (XNORM == 0.0f) return;

  float R[kMaxOrder];
  float D[kMaxOrder];
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    for (int i = 1; i <= N; ++i) {
      double sum = 0.0;
      for (int j = 1; j <= N; ++j) sum += double(at(A, N, i, j)) * double(X[j - 1]);
      R[i - 1] = float(double(B[i - 1]) - sum);
    }
    SOLVE1(N, UL, R, D, IPS);
    float DXNORM = 0.0f;
    for (int i = 0; i < N; ++i) {
      const float old = X[i];
      X[i] = X[i] + D[i];
      DXNORM = std::max(DXNORM, std::fabs(X[i] - old));
    }
    if (DXNORM <= kEps * XNORM) return;
  }
  SING = 1.0f;
}

}  // namespace numeric
