#include "engine/individual_differences.h"

#include <algorithm>
#include <span>

namespace engine {

// One kind of values of one person, six to a record.
void writeIndividualDifferencesRecords(records::RecordWriter& file, int group, int person,
                                       int& recordNumber, const char* kind, const float* values,
                                       int count) {
  for (int first = 0; first < count; first += 6) {
    ++recordNumber;
    const int size = std::min(6, count - first);
    file.write("(I4,I3,I3,1X,A1,6(1X,F10.4))", group, person, recordNumber, kind,
               std::span<const float>(values + first, std::size_t(size)));
  }
}

}  // namespace engine
