#include "engine/format_records.h"

#include <algorithm>
#include <utility>

namespace numeric {

bool readFormatText(RecordReader& in, RecordWriter& out, Text<320>& FMT, int K) {
  FMT = Text<320>{};
  const int records = 1 + std::clamp(K, 0, 3);
  for (int r = 1; r <= records; ++r) {
    Text<80> record;
    ItemList items;
    items.add(record);
    if (!in.read("(A80)", std::as_const(items))) return false;
    out.write("(20X,A80)", record);
    std::copy_n(record.c, 80, FMT.c + 80 * (r - 1));
  }
  return true;
}

}  // namespace numeric
