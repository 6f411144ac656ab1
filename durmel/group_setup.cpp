#include "durmel/group_setup.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/format_records.h"
#include "engine/report_tables.h"

namespace durmel {

namespace {

// Writes a fault's message and stops the run.
[[noreturn]] void fatal(records::RecordWriter& out, std::string_view format) {
  out.write(format);
  engine::FINI(out);
}

// The first `count` numbers of an order, starting at `first`, as a write list.
records::ItemList numbers(const Order& order, int first, int count) {
  records::ItemList list;
  if (count > 0) list.add(std::span<const std::int32_t>(order.data() + first - 1, std::size_t(count)));
  return list;
}

// The row reorder record: read, echoed by subgroup as read, then inverted.
void readRowOrder(const Problem& p, Units& units, const Constants& k, GroupSetup& s) {
  records::RecordWriter& out = units.out;
  const int N = k.N;
  const int N1 = k.N1Plus1 - 1;
  if (!readReorderRecord(units, s.RowOrder, N)) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING ROW REORDER CARD')");
  }
  if (p.DesignType == kAsymmetricBlock) out.write("(/,/,15X,A8,/)", p.SubgroupName1);
  out.write("(/,10X,'MEMBERS OF FIRST SUBGROUP',/,10X,25(I2,1X))", numbers(s.RowOrder, 1, N1));
  out.write("(/)");
  if (p.DesignType == kAsymmetricBlock) out.write("(15X,A8,/)", p.SubgroupName2);
  out.write("(/,10X,'MEMBERS OF SECOND SUBGROUP',/,10X,25(I2,1X))",
            numbers(s.RowOrder, N1 + 1, N - N1));
  REOD(out, s.RowOrder, N, N1, "ROW REORDER CARD");
}

// The column reorder record: read, echoed as read, then inverted.
void readColumnOrder(Units& units, const Constants& k, GroupSetup& s) {
  records::RecordWriter& out = units.out;
  if (!readReorderRecord(units, s.ColumnOrder, k.N)) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING COLUMN REORDER CARD')");
  }
  out.write("(/,10X,'REORDER PATTERN FOR COLUMNS',25(1X,I2))", numbers(s.ColumnOrder, 1, k.N));
  REOD(out, s.ColumnOrder, k.N, k.N1Plus1 - 1, "COLUMN REORDER CARD");
}

// The column reorder records of the N rows, kept as read.
void readColumnOrdersPerRow(Units& units, const Constants& k, GroupSetup& s) {
  for (int r = 1; r <= k.N; ++r) {
    Order record;
    if (!readReorderRecord(units, record, k.N)) {
      units.out.write(
          "(/,6X,'PREMATURE END OF DATA,',' EXPECTING COLUMN REORDER CARD FOR ROW ',I2)", r);
      engine::FINI(units.out);
    }
    for (int c = 1; c <= k.N; ++c) s.ColumnOrdersPerRow(r, c) = record(c);
  }
}

// Reads the group's orders, or keeps the earlier group's.
void readOrders(const Problem& p, Units& units, const Constants& k, GroupSetup& s, int g) {
  const int pattern = p.ReorderPattern;
  if (!(g == 1 || (pattern != 0 && p.SameReorderOption <= 0))) return;
  for (int f = 1; f <= kMaxGroupPersons; ++f) {
    s.RowOrder(f) = f;
    s.ColumnOrder(f) = f;
  }
  if (pattern != 0 && pattern != 3 && pattern != 5) readRowOrder(p, units, k, s);
  if (pattern == 2) s.ColumnOrder = s.RowOrder;
  if (pattern == 3 || pattern == 4) readColumnOrder(units, k, s);
  if (pattern >= 5) readColumnOrdersPerRow(units, k, s);
  if ((p.InputPattern == 2 || p.InputPattern == 3) && (pattern >= 2 && pattern <= 4)) {
    checkBlockPositions(units.out, s.ColumnOrder, k.N, k.N1Plus1 - 1,
                        pattern == 2 ? "ROW REORDER CARD" : "COLUMN REORDER CARD");
  }
}

// Clears the means the estimation adds into, for the group's persons and variables.
void clearMeans(const Problem& p, const Constants& k, GroupTables& t) {
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    t.DirectionMeans1(v) = 0.0f;
    t.DirectionMeans2(v) = 0.0f;
    t.GroupMeans(v) = 0.0f;
    for (int i = 1; i <= k.N; ++i) {
      t.RowMeans(i, v) = 0.0f;
      t.ColumnMeans(i, v) = 0.0f;
    }
  }
}

// The drop subjects record and the list of the dropped persons; every subgroup
// must keep two persons.
void readDropRecord(const Problem& p, Units& units, const Constants& k, GroupSetup& s) {
  records::RecordWriter& out = units.out;
  const int N = k.N;
  const int N1 = k.N1Plus1 - 1;
  records::ItemList items;
  items.add(std::span<std::int32_t>(s.KeepFlag.data(), std::size_t(N)));
  if (!units.setFile.read("(50I1)", std::as_const(items))) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA, EXPECTING DELETION CARD')");
  }
  out.write("(/,3X,'SUBJECT DROPPED FROM ANALYSIS')");
  for (int i = 1; i <= N; ++i) {
    if (s.KeepFlag(i) == 1) continue;
    ++(i <= N1 ? s.D1 : s.D2);
    out.write("(10X,I4)", i);
  }
  if (p.SubgroupSize1 - s.D1 < 2 || p.SubgroupSize2 - s.D2 < 2) {
    fatal(out, "(/,6X,'SUBGROUP SIZE MUST BE BETWEEN 2 AND 25',/,6X,'AFTER THE SUBJECTS ARE DROPPED')");
  }
}

}  // namespace

// Reads one format text of 1 + K records into FORMAT, echoing each record.
void FFF(Units& units, records::Text<320>& FORMAT, int K) {
  if (!engine::readFormatText(units.setFile, units.out, FORMAT, K)) {
    fatal(units.out, "(/,6X,'PREMATURE END OF DATA, EXPECTING FORMAT CARD')");
  }
}

// Reads the N numbers of a reorder record.
bool readReorderRecord(Units& units, Order& order, int N) {
  order.fill(0);
  records::ItemList items;
  items.add(std::span<std::int32_t>(order.data(), std::size_t(N)));
  return units.setFile.read("(26(I2,1X),I2)", std::as_const(items));
}

// Reads and echoes group g's set-up records and clears the group's mean tables.
void SPIN(Problem& p, Units& units, const Constants& k, GroupSetup& s, GroupTables& t, int g) {
  records::RecordWriter& out = units.out;
  if (g == 1 || p.SecondFormatOption >= 2) {
    out.write("(/,12X,'INPUT FORMAT')");
    FFF(units, s.FormatText, p.AdditionalFormatRecordCount);
    if (p.SecondFormatOption != 0) {
      out.write("(/,16X,'SECOND VARIABLE FORMAT CARD')");
      FFF(units, s.SecondFormatText, p.AdditionalFormatRecordCount);
    }
  }
  out.write("(/,21X,'GROUP BEING PROCESSED:',I6)", g);
  if (p.OutputOption == 1 || p.OutputOption == 3) out.write("(/,7X,'****',A64,'****',/)", p.Title);
  readOrders(p, units, k, s, g);
  clearMeans(p, k, t);
  s.KeepFlag.fill(1);
  s.D1 = 0;
  s.D2 = 0;
  if (p.DropSignal == 1) readDropRecord(p, units, k, s);
}

}  // namespace durmel
