/*
 * Tries one more read after the run's own reading is over and writes a warning if a line comes
 * back. The probe consumes that line, and callers get no result to act on.
 */
#include "engine/left_overs.h"

#include <string>

namespace engine {

void checkLeftOverData(records::RecordReader& data, records::RecordWriter& out) {
  std::string line;
  if (data.isOpen() && data.readLine(line)) {
    out.write(
        "(/,6X,'DATA STILL REMAIN AT THE END OF DATA FILE',/,6X,'CHECK TO SEE THAT ALL THE DATA "
        "ARE READ')");
  }
}

void checkLeftOverRecords(records::RecordReader& set, records::RecordWriter& out) {
  std::string line;
  if (set.isOpen() && set.readLine(line)) {
    out.write(
        "(/,6X,'RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE',/,6X,'CHECK TO SEE "
        "THAT ALL THE RECORDS ARE READ')");
  }
}

}  // namespace engine
