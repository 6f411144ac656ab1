#include "kestav/construct_results.h"

#include <algorithm>
#include <span>

#include "kestav/units.h"

namespace kestav {

namespace {

constexpr int kValuesPerRecord = 7;

}  // namespace

// The record code of a matrix kind.
std::string_view matrixKindCode(int kind) {
  static constexpr std::string_view codes[] = {"AA", "PP", "AP", "RR", "R'", "II", "IA",
                                               "IP", "SS", "SA", "SP", "SI", "S'"};
  return codes[kind - 1];
}

// A matrix, row by row, in matrix records of seven values.
void writeMatrixRecords(numeric::RecordWriter& file, ConstructResultCounters& counters,
                        const numeric::Matrix20& M, int C, int Rn, int kind, int unstable) {
  const std::string_view code = matrixKindCode(kind);
  if (kind == 1 && unstable == 0) ++counters.MatrixGroupCounter;
  const std::string_view flag = unstable == 1 ? "1" : " ";

  float values[numeric::Matrix20::rows * numeric::Matrix20::cols];
  int count = 0;
  for (int i = 1; i <= Rn; ++i)
    for (int j = 1; j <= C; ++j) values[count++] = M(i, j);

  for (int first = 0; first < count; first += kValuesPerRecord) {
    const int length = std::min(kValuesPerRecord, count - first);
    ++counters.RecordNumber;
    file.write("(2I3,A2,A,1X,7F10.4)", counters.MatrixGroupCounter, counters.RecordNumber, code,
               flag, std::span<const float>(values + first, length));
  }
}

// A vector of means in means records of seven values.
void XYZ(numeric::RecordWriter& file, ConstructResultCounters& counters, const float* vector,
         int count, int kind) {
  static constexpr std::string_view codes[] = {"DM", "SM", "IM"};
  const std::string_view code = codes[kind - 1];
  if (kind == 1) counters.RecordNumber = 0;
  if (counters.RecordNumber == 0) ++counters.MeansGroupCounter;

  for (int first = 0; first < count; first += kValuesPerRecord) {
    const int length = std::min(kValuesPerRecord, count - first);
    ++counters.RecordNumber;
    file.write("(2I3,A2,2X,7F10.4)", counters.MeansGroupCounter, counters.RecordNumber, code,
               std::span<const float>(vector + first, length));
  }
}

// The same, to the run's construct results file.
void XYZ(Units& units, const float* vector, int count, int kind) {
  XYZ(units.constructResults, units.constructResultCounters, vector, count, kind);
}

}  // namespace kestav
