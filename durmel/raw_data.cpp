/*
 * Prints the scores that the persons of one subgroup gave to those of the other, so no rater
 * stands among the partners of the same table. With N1 = 4 and N2 = 5, the first part has raters 1
 * to 4 over partners 5 to 9, and the second has raters 5 to 9 over partners 1 to 4.
 */
#include "durmel/raw_data.h"

#include <span>

namespace durmel {

namespace {

// One subgroup's tables: raters first..first+raters-1, partners numbered from
// firstPartner on, partners of them each.
void printSubgroup(records::RecordWriter& out, const CrossScoreTable& scores, int nd, int first,
                   int raters, int firstPartner, int partners, const records::Name* names) {
  std::int32_t numbers[kMaxPersons];
  for (int s = 1; s <= partners; ++s) numbers[s - 1] = firstPartner + s - 1;
  for (int v = 1; v <= nd; ++v) {
    records::ItemList header;
    header.add(names[v - 1]).add(std::span<const std::int32_t>(numbers, std::size_t(partners)));
    out.write("(15X,A10,/,7X,9I10,/,7X,9I10,/,7X,7I10)", header);
    for (int i = first; i < first + raters; ++i) {
      float row[kMaxPersons];
      // The scores are indexed by the partner's place in its own subgroup, counted from 1, while
      // the header shows the partner's number in the whole group.
      for (int s = 1; s <= partners; ++s) row[s - 1] = scores(i, s, v);
      records::ItemList entry;
      entry.add(i).add(std::span<const float>(row, std::size_t(partners)));
      out.write("(5X,I2,9F10.4,/,7X,9F10.4,/,7X,7F10.4)", entry);
    }
  }
}

}  // namespace

// Prints the group's cross scores.
void PRRD(records::RecordWriter& out, const CrossScoreTable& scores, int nd, int N1, int N2,
          int DesignType, const records::Name* names) {
  out.write("(/,/,10X,'RAW DATA FOR SUBGROUP ONE')");
  printSubgroup(out, scores, nd, 1, N1, N1 + 1, N2, names);
  if (DesignType == kHalfBlock) return;
  out.write("(/,/,10X,'RAW DATA FOR SUBGROUP TWO')");
  printSubgroup(out, scores, nd, N1 + 1, N2, 1, N1, names);
}

}  // namespace durmel
