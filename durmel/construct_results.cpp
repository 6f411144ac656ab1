#include "durmel/construct_results.h"

#include "engine/construct_results.h"

namespace durmel {

namespace {

// Means and matrix records share the one flagged format.
constexpr engine::ConstructRecordLayout kLayout{"(2I3,A2,A1,7F10.4)", true,
                                                 "(2I3,A2,A1,7F10.4)", true};

}  // namespace

// The record code of a matrix kind.
std::string_view matrixKindCode(int kind) {
  static constexpr std::string_view codes[] = {"AA", "PP", "AP", "RR", "R'", "SS",
                                               "S'", "SA", "SP", "II", "IA", "IP"};
  return codes[kind - 1];
}

// Unstable plus twice the second direction, as a digit; blank for 0.
char matrixRecordFlag(int directionSwitch, int unstable) {
  const int digit = unstable + (directionSwitch == 1 || directionSwitch == 3 ? 2 : 0);
  return digit == 0 ? ' ' : char('0' + digit);
}

// A matrix, row by row, in matrix records of seven values.
void writeMatrixRecords(Units& units, const numeric::Matrix20& M, int C, int Rn, int kind,
                        int directionSwitch, int unstable) {
  engine::writeMatrixRecords(units.constructResults, units.constructResultCounters, kLayout, M, C,
                             Rn, matrixKindCode(kind), matrixRecordFlag(directionSwitch, unstable),
                             kind == 1 && unstable == 0 && directionSwitch == 0);
}

// A vector of means in means records of seven values.
void XYZ(Units& units, const float* vector, int count, int kind, int flag) {
  static constexpr std::string_view codes[] = {"DM", "SM", "IM"};
  engine::writeMeansRecords(units.constructResults, units.constructResultCounters, kLayout, vector,
                            count, codes[kind - 1], flag == 1 ? '1' : ' ', kind == 1 && flag == 0);
}

}  // namespace durmel
