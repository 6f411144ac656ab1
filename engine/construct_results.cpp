/*
 * Splits matrices and mean vectors into numbered records of the construct results file. Both
 * writers hand a flat array to writeRecords and share the caller's counters, so the order of calls
 * decides the numbering.
 */
#include "engine/construct_results.h"

#include <algorithm>
#include <span>

namespace engine {

namespace {

constexpr int kValuesPerRecord = 7;

// VALUES in records of seven, each record numbered before it is written.
void writeRecords(records::RecordWriter& file, int& recordNumber, std::string_view format, bool hasFlag,
                  int groupNumber, std::string_view code, char flag, const float* values,
                  int count) {
  for (int first = 0; first < count; first += kValuesPerRecord) {
    // The last record may be short: 16 values go out as 7, 7 and 2. A count of 0 writes nothing
    // and leaves the record number alone.
    const int length = std::min(kValuesPerRecord, count - first);
    ++recordNumber;
    records::ItemList items;
    items.add(groupNumber).add(recordNumber).add(code);
    if (hasFlag) items.add(std::string_view(&flag, 1));
    items.add(std::span<const float>(values + first, length));
    file.write(format, items);
  }
}

}  // namespace

// A matrix, row by row, in matrix records of seven values.
void writeMatrixRecords(records::RecordWriter& file, ConstructResultCounters& counters,
                        const ConstructRecordLayout& layout, const numeric::Matrix20& M, int C, int Rn,
                        std::string_view code, char flag, bool startsGroup) {
  if (startsGroup) ++counters.MatrixGroupCounter;
  // Sized for a full matrix; Rn and C must stay within its rows and columns.
  float values[numeric::Matrix20::rows * numeric::Matrix20::cols];
  int count = 0;
  for (int i = 1; i <= Rn; ++i)
    for (int j = 1; j <= C; ++j) values[count++] = M(i, j);
  writeRecords(file, counters.RecordNumber, layout.matrixFormat, layout.matrixFlag,
               counters.MatrixGroupCounter, code, flag, values, count);
}

// A vector of means in means records of seven values.
void writeMeansRecords(records::RecordWriter& file, ConstructResultCounters& counters,
                       const ConstructRecordLayout& layout, const float* vector, int count,
                       std::string_view code, char flag, bool startsGroup) {
  // The reset must come before the test below, which then raises the group counter. A later set of
  // the same group finds a number above 0 and keeps the group.
  if (startsGroup) counters.RecordNumber = 0;
  if (counters.RecordNumber == 0) ++counters.MeansGroupCounter;
  writeRecords(file, counters.RecordNumber, layout.meansFormat, layout.meansFlag,
               counters.MeansGroupCounter, code, flag, vector, count);
}

}  // namespace engine
