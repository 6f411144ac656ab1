/*
 * Hands the whole list of names to one formatted read, whose format starts again after eight
 * names: 17 names take three records.
 */
#include "engine/name_records.h"

#include <span>
#include <string>
#include <utility>

namespace engine {

bool readNames(records::RecordReader& in, records::Name* names, int count) {
  if (count <= 0) {
    std::string skipped;
    return in.readLine(skipped);
  }
  records::ItemList list;
  list.add(std::span<records::Name>(names, std::size_t(count)));
  return in.read("(8A10)", std::as_const(list));
}

}  // namespace engine
