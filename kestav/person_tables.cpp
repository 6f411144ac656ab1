#include "kestav/person_tables.h"

#include <algorithm>
#include <span>

namespace kestav {

// Prints, for each person 1..N, the ACTOR and PARTNER values of variables 1..V,
// five variables to a block.
void OUTS(records::RecordWriter& out, int V, int N, int group, const PersonTable& ACTOR,
          const PersonTable& PARTNER, const records::Name* NAMES) {
  out.write("(1X,'GROUP',20X,'ACTOR FOLLOWED BY PARTNER')");
  for (int block = 1, first = 1; first <= V; ++block, first += 5) {
    const int last = std::min(first + 4, V);
    out.write("(4X,'PERSON',/,7X,'RECORD',6X,5(2X,A10,10X))",
              std::span<const records::Name>(NAMES + (first - 1), std::size_t(last - first + 1)));
    for (int i = 1; i <= N; ++i) {
      float values[10];
      int count = 0;
      for (int v = first; v <= last; ++v) {
        values[count++] = ACTOR(i, v);
        values[count++] = PARTNER(i, v);
      }
      out.write("(1X,3I3,10F11.4)", group, i, block,
                std::span<const float>(values, std::size_t(count)));
    }
  }
}

// Prints, for each variable 1..V, the N x N table of actors (rows) by partners.
void OUTER(records::RecordWriter& out, int V, int N, int group, const DyadTable& CELLS,
           const records::Name* NAMES) {
  std::int32_t partners[kMaxPersons];
  for (int j = 1; j <= N; ++j) partners[j - 1] = j;
  for (int v = 1; v <= V; ++v) {
    out.write("(/,19X,A10)", NAMES[v - 1]);
    out.write("(2X,'GROUP',16X,'PARTNER',/,4X,'ACTOR',4X,13(I2,6X),/,7X,12(6X,I2))",
              std::span<const std::int32_t>(partners, std::size_t(N)));
    for (int i = 1; i <= N; ++i) {
      float row[kMaxPersons];
      for (int j = 1; j <= N; ++j) row[j - 1] = CELLS(i, j, v);
      out.write("(2X,2I3,13F8.3,/,8X,12F8.3)", group, i,
                std::span<const float>(row, std::size_t(N)));
    }
  }
}

}  // namespace kestav
