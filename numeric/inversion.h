// Inversion of the coefficient matrix: LU decomposition with scaled partial
// pivoting, one solve per identity column, each refined by iterative improvement.
// Matrices are N x N, stored column by column with leading dimension N (the
// engine's matrix order). SING is set to 1.0 on failure and never cleared.
#pragma once

namespace numeric {

// AINV becomes the inverse of A; A is not changed.
void INVRT1(int N, const float* A, float* AINV, float* UL, int* IPS, float& SING);
// Factors A into UL (multipliers below, upper factor on and above the diagonal)
// and the pivot order IPS (1-based stored row indexes).
void DECMP1(int N, const float* A, float* UL, int* IPS, float& SING);
// Solves with the factors for the right-hand side B.
void SOLVE1(int N, const float* UL, const float* B, float* X, const int* IPS);
// Improves the solution X of A X = B in place.
void IMPRV1(int N, const float* A, const float* B, float* X, const float* UL, const int* IPS,
            float& SING);

}  // namespace numeric
