#include "engine/report_tables.h"

#include <algorithm>

namespace engine {

// A named vector in blocks of ten: a name line, then the values under their names.
void TED2(records::RecordWriter& out, const float* VEC, const records::Name* NAMES, int N) {
  for (int first = 1; first <= N; first += 10) {
    const int last = std::min(N, first + 9);
    records::ItemList names;
    records::ItemList values;
    for (int k = first; k <= last; ++k) {
      names.add(NAMES[k - 1]);
      values.add(VEC[k - 1]);
    }
    out.write("(/,3X,10(2X,A10))", names);
    out.write("(3X,10(2X,F10.4))", values);
  }
}

// A named matrix in blocks of ten columns, each block with all rows; a single cell
// gets no header line.
void TEDIO(records::RecordWriter& out, const numeric::Matrix20& MAT, const records::Name* CNAMES,
           const records::Name* RNAMES, int NC, int NR) {
  for (int first = 1; first <= NC; first += 10) {
    const int last = std::min(NC, first + 9);
    if (NC * NR != 1) {
      records::ItemList header;
      for (int j = first; j <= last; ++j) header.add(CNAMES[j - 1]);
      out.write("(/,13X,10(2X,A10))", header);
    }
    for (int i = 1; i <= NR; ++i) {
      records::ItemList row;
      row.add(RNAMES[i - 1]);
      for (int j = first; j <= last; ++j) row.add(MAT(i, j));
      out.write("(3X,A10,10(2X,F10.4))", row);
    }
  }
}

// The fatal lines; the run ends in main(), which catches the FatalStop.
void FINI(records::RecordWriter& out) {
  out.write("(/,6X,'FATAL ERROR ENCOUNTERED',/,6X,'PROCESSING DISCONTINUED')");
  out.flush();
  throw FatalStop{};
}

}  // namespace engine
