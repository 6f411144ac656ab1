// Reading speed of the formatted record facility on a data file of a maximum
// round-robin problem: every record read under "(500F3.0)".
//
//   records_bench DATAFILE [REPEATS]
//
// Prints the records and values read, the best time of REPEATS passes and values
// per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "records/records.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: records_bench DATAFILE [REPEATS]\n");
    return 2;
  }
  int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  if (repeats < 1) repeats = 1;
  static float values[500];
  double best = 1e30, checksum = 0;
  long records = 0;
  for (int pass = 0; pass < repeats; ++pass) {
    records::RecordReader in;
    if (!in.open(argv[1])) {
      std::fprintf(stderr, "records_bench: cannot open %s\n", argv[1]);
      return 2;
    }
    auto start = std::chrono::steady_clock::now();
    records = 0;
    checksum = 0;
    while (in.read("(500F3.0)", std::span<float>(values))) {
      ++records;
      checksum += values[0] + values[499];
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  double count = double(records) * 500.0;
  std::printf("records %ld values %.0f checksum %.0f\n", records, count, checksum);
  std::printf("seconds %.4f values/s %.3e\n", best, count / best);
  return 0;
}
