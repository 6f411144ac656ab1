// Fixed-size tables with the 1-based indexes the calculations are written in.
// Storage is column by column (the first index runs fastest), so a matrix can be
// handed to the inversion routines as it stands.
#pragma once

#include <algorithm>
#include <cassert>

namespace numeric {

template <class T, int N>
class Vec {
 public:
  static constexpr int size = N;
  T& operator()(int i) { assert(i >= 1 && i <= N); return v_[i - 1]; }
  const T& operator()(int i) const { assert(i >= 1 && i <= N); return v_[i - 1]; }
  T* data() { return v_; }
  const T* data() const { return v_; }
  void fill(T x) { std::fill(v_, v_ + N, x); }

 private:
  T v_[N]{};
};

template <class T, int R, int C>
class Mat {
 public:
  static constexpr int rows = R;
  static constexpr int cols = C;
  T& operator()(int i, int j) {
    assert(i >= 1 && i <= R && j >= 1 && j <= C);
    return v_[(j - 1) * R + (i - 1)];
  }
  const T& operator()(int i, int j) const {
    assert(i >= 1 && i <= R && j >= 1 && j <= C);
    return v_[(j - 1) * R + (i - 1)];
  }
  T* data() { return v_; }
  const T* data() const { return v_; }
  void fill(T x) { std::fill(v_, v_ + R * C, x); }

 private:
  T v_[R * C]{};
};

template <class T, int A, int B, int C>
class Cube {
 public:
  T& operator()(int i, int j, int k) {
    assert(i >= 1 && i <= A && j >= 1 && j <= B && k >= 1 && k <= C);
    return v_[((k - 1) * B + (j - 1)) * A + (i - 1)];
  }
  const T& operator()(int i, int j, int k) const {
    assert(i >= 1 && i <= A && j >= 1 && j <= B && k >= 1 && k <= C);
    return v_[((k - 1) * B + (j - 1)) * A + (i - 1)];
  }
  T* data() { return v_; }
  void fill(T x) { std::fill(v_, v_ + A * B * C, x); }

 private:
  T v_[A * B * C]{};
};

// The 20 x 20 matrices and 20-vectors of the report routines.
using Matrix20 = Mat<float, 20, 20>;
using Vector20 = Vec<float, 20>;

}  // namespace numeric
