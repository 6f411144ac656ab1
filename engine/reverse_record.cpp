/*
 * Reads the limit and the flags with one format and echoes them.
 */
#include "engine/reverse_record.h"

#include <span>
#include <utility>

namespace engine {

bool readReverseRecord(records::RecordReader& in, int count, float& limitSum, std::int32_t* flags) {
  records::ItemList list;
  list.add(limitSum);
  list.add(std::span<std::int32_t>(flags, std::size_t(count)));
  return in.read("(F5.0,74I1)", std::as_const(list));
}

void echoReverseRecord(records::RecordWriter& out, const records::Name* names, const std::int32_t* flags,
                       int count, float limitSum) {
  bool any = false;
  // Any nonzero digit counts here, but only 1 gets a name listed below: flags 0 2 0 print the
  // heading and no names.
  for (int i = 0; i < count; ++i) any = any || flags[i] != 0;
  if (!any) {
    out.write("(/,/,5X,'NO VARIABLES REVERSED')");
    return;
  }
  // A zero limit is left out of the echo.
  if (limitSum != 0.0f) out.write("(/,5X,'UPPER PLUS LOWER LIMIT IS ',F5.0)", limitSum);
  out.write("(/,5X,'VARIABLES REVERSED ')");
  for (int i = 0; i < count; ++i)
    if (flags[i] == 1) out.write("(10X,A10)", names[i]);
}

}  // namespace engine
