// Writing speed of the formatted record facility: LINES report lines of ten values
// under "(3X,10F10.4)", the values those of bench/gfortran_write.f90.
//
//   write_bench OUTFILE [LINES] [REPEATS]
//
// Prints the lines and values written, the best time of REPEATS passes and values
// per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "records/records.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: write_bench OUTFILE [LINES] [REPEATS]\n");
    return 2;
  }
  long lines = argc > 2 ? std::atol(argv[2]) : 200000;
  int repeats = argc > 3 ? std::atoi(argv[3]) : 3;
  if (lines < 1) lines = 1;
  if (repeats < 1) repeats = 1;
  double best = 1e30;
  float values[10];
  for (int pass = 0; pass < repeats; ++pass) {
    records::RecordWriter out;
    if (!out.create(argv[1])) {
      std::fprintf(stderr, "write_bench: cannot create %s\n", argv[1]);
      return 2;
    }
    auto start = std::chrono::steady_clock::now();
    for (long i = 1; i <= lines; ++i) {
      for (long j = 1; j <= 10; ++j) values[j - 1] = float((i * 7919 + j * 104729) % 2000003 - 1000001) / 997.0f;
      out.write("(3X,10F10.4)", std::span<const float>(values));
    }
    out.close();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  std::printf("lines %ld values %ld\n", lines, lines * 10);
  std::printf("seconds %.4f values/s %.3e\n", best, double(lines) * 10.0 / best);
  return 0;
}
