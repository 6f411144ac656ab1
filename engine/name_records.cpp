/*
 * One formatted read fills the whole array, the format starting over on each further record: 20
 * names take three records.
 */
#include "engine/name_records.h"

#include <span>
#include <string>
#include <utility>

namespace numeric {

bool readNames(RecordReader& in, Name* names, int count) {
  if (count <= 0) {
    std::string skipped;
    return in.readLine(skipped);
  }
  ItemList list;
  list.add(std::span<Name>(names, std::size_t(count)));
  return in.read("(8A10)", std::as_const(list));
}

}  // namespace numeric
