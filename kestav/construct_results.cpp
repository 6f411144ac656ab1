#include "kestav/construct_results.h"

#include "kestav/units.h"

namespace kestav {

namespace {

// The round-robin records: the matrix records flagged, the means records not.
constexpr engine::ConstructRecordLayout kLayout{"(2I3,A2,A,1X,7F10.4)", true,
                                                 "(2I3,A2,2X,7F10.4)", false};

}  // namespace

// The record code of a matrix kind.
std::string_view matrixKindCode(int kind) {
  static constexpr std::string_view codes[] = {"AA", "PP", "AP", "RR", "R'", "II", "IA",
                                               "IP", "SS", "SA", "SP", "SI", "S'"};
  return codes[kind - 1];
}

// A matrix, row by row, in matrix records of seven values.
void writeMatrixRecords(records::RecordWriter& file, ConstructResultCounters& counters,
                        const numeric::Matrix20& M, int C, int Rn, int kind, int unstable) {
  engine::writeMatrixRecords(file, counters, kLayout, M, C, Rn, matrixKindCode(kind),
                             unstable == 1 ? '1' : ' ', kind == 1 && unstable == 0);
}

// A vector of means in means records of seven values.
void XYZ(records::RecordWriter& file, ConstructResultCounters& counters, const float* vector,
         int count, int kind) {
  static constexpr std::string_view codes[] = {"DM", "SM", "IM"};
  engine::writeMeansRecords(file, counters, kLayout, vector, count, codes[kind - 1], ' ',
                            kind == 1);
}

// The same, to the run's construct results file.
void XYZ(Units& units, const float* vector, int count, int kind) {
  XYZ(units.constructResults, units.constructResultCounters, vector, count, kind);
}

}  // namespace kestav
