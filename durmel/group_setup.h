// A block group's set-up records: the format texts, the "GROUP BEING PROCESSED"
// line, the row and column reorder records and the drop subjects record.
#pragma once

#include "durmel/constants.h"
#include "durmel/group_tables.h"
#include "durmel/problem.h"
#include "durmel/reorder.h"
#include "durmel/units.h"
#include "records/text.h"

namespace durmel {

// What a group's set-up records give; kept over groups until a later group reads
// new records.
struct GroupSetup {
  records::Text<320> FormatText;        // format records
  records::Text<320> SecondFormatText;  // second variable format records (subgroup 2)

  Order RowOrder;     // position to person
  Order ColumnOrder;  // position to person
  // ReorderPattern 5 and above: row f's column reorder record as read (person to
  // position); the reading inverts a copy for each row.
  numeric::Mat<int, kMaxGroupPersons, kMaxGroupPersons> ColumnOrdersPerRow;

  Order KeepFlag;  // 1 keep, any other digit drop; all 1 without a drop record
  int D1 = 0;      // dropped persons of subgroup 1
  int D2 = 0;      // dropped persons of subgroup 2
};

// Reads and echoes group g's set-up records and clears the group's mean tables.
void SPIN(Problem& problem, Units& units, const Constants& constants, GroupSetup& setup,
          GroupTables& group, int g);

// Reads one format text of 1 + K records into FORMAT, echoing each record.
void FFF(Units& units, records::Text<320>& FORMAT, int K);

// Reads the N numbers of a reorder record, "(26(I2,1X),I2)": two lines above 27.
bool readReorderRecord(Units& units, Order& order, int N);

}  // namespace durmel
