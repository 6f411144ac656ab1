/*
 * Reads a format that may span several 80-column records, echoes each to the report and joins them
 * into one text. The text is compiled once as a check, so a fault surfaces here with its record
 * numbers and not at the first data read.
 */
#include "engine/format_records.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/pointer_file.h"

namespace engine {

namespace {

// Compiles the joined text; a fault in it is put where the user wrote it.
void checkFormatText(const records::RecordReader& in, const records::Text<320>& FMT, long first, long last,
                     const std::string& beyond80) {
  try {
    records::compileFormat(FMT.view());
  } catch (const records::RecordError& e) {
    std::string records = first == last ? "record " + std::to_string(first)
                                        : "records " + std::to_string(first) + "-" +
                                              std::to_string(last);
    std::string note;
    if (!beyond80.empty())
      note = "; " + beyond80 + " beyond column 80, which is not part of the format";
    throw records::RecordError(messageName(in.path()) + ", " + records + ": " + e.what() + note);
  }
}

}  // namespace

bool readFormatText(records::RecordReader& in, records::RecordWriter& out, records::Text<320>& FMT, int K) {
  FMT = records::Text<320>{};
  // K counts continuation records: 0 or less reads one record, 3 or more reads four, which exactly
  // fill the 320 characters of FMT.
  const int records = 1 + std::clamp(K, 0, 3);
  const long first = in.recordNumber() + 1;
  std::string beyond80;  // "record 7 has text", "records 7, 8 have text"
  int overlong = 0;
  for (int r = 1; r <= records; ++r) {
    records::Text<80> record;
    records::ItemList items;
    items.add(record);
    // On this return FMT holds just the records read so far, unchecked.
    if (!in.read("(A80)", std::as_const(items))) return false;
    std::string_view whole = in.lastRecord();
    // Trailing blanks past column 80 are harmless and not noted; other text there is mentioned
    // only if the format fails to compile.
    if (whole.size() > 80 && whole.find_first_not_of(' ', 80) != std::string_view::npos) {
      beyond80 += (overlong++ == 0 ? "" : ", ") + std::to_string(in.recordNumber());
    }
    out.write("(20X,A80)", record);
    // Each record keeps its full 80 columns, blanks included, so record 2 fills characters 81 to
    // 160.
    std::copy_n(record.c, 80, FMT.c + 80 * (r - 1));
  }
  if (overlong > 0)
    beyond80 = (overlong == 1 ? "record " : "records ") + beyond80 +
               (overlong == 1 ? " has text" : " have text");
  checkFormatText(in, FMT, first, in.recordNumber(), beyond80);
  return true;
}

}  // namespace engine
