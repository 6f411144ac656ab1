// The fault named from an engine's fatal stop, as the engines lay out their
// reports: an echo or a table, the fault's line or lines, the fatal lines.
#include "frontend/run/fatal_stop.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// Starts with a line end, so a case text that ends in its own line end gets an empty line above
// the fatal line, which the search has to skip. The last line stands below the fatal line, where
// the upward search never looks.
constexpr const char* kFatal = "\r\n      FATAL ERROR ENCOUNTERED\r\n      PROCESSING DISCONTINUED\r\n";

TEST(FatalStop, TheFaultAboveTheFatalLinesIsNamed) {
  struct Case {
    const char* what;
    std::string text;
    // std::nullopt stands for a text without the fatal line, an empty string for a fatal stop with
    // no fault line above it; the last two cases keep the two apart.
    std::optional<std::string> fault;
  };
  // Joining two lines takes indents at most one column apart and a lower line that begins with a
  // continuing word. "MUST BE LESS THAN FOUR" at indent 7 joins the line at indent 6, while
  // "PERSONALITY SIGNAL ..." stays alone below a warning of equal indent. "IF GROUP SIZE THREE,
  // ..." begins with such a word too, but the line above it is empty. Blanks inside a message are
  // kept, as in "GROUP   3".
  const Case cases[] = {
      {"a line right after the echo",
       "               SUMMARY ONLY: YES\r\n            DROP SUBJECTS: YES\r\n"
       "      CANNOT USE DELETE OPTION IF MORE THAN ONE GROUP\r\n" + std::string(kFatal),
       "CANNOT USE DELETE OPTION IF MORE THAN ONE GROUP"},
      {"a line after a table and an empty line",
       "      GROUP #     SIZE\r\n         1         3\r\n\r\n"
       "      IF GROUP SIZE THREE, THERE MUST BE NO RECIPROCITY\r\n" + std::string(kFatal),
       "IF GROUP SIZE THREE, THERE MUST BE NO RECIPROCITY"},
      {"two lines",
       "               FORMAT FOR GROUP 2: YES\r\n      NUMBER OF ADDITIONAL FORMAT CARDS\r\n"
       "       MUST BE LESS THAN FOUR\r\n" + std::string(kFatal),
       "NUMBER OF ADDITIONAL FORMAT CARDS MUST BE LESS THAN FOUR"},
      {"two lines below a table of the same block",
       "   LIKING        1.0000\r\n        TOTAL NUMBER OF DELETED SUBJECTS (  2)\r\n"
       "        DOES NOT EQUAL THE NUMBER ON THE PROBLEM RECORD (  1)\r\n" + std::string(kFatal),
       "TOTAL NUMBER OF DELETED SUBJECTS (  2) DOES NOT EQUAL THE NUMBER ON THE PROBLEM RECORD (  1)"},
      {"a warning of the same column right above a one-line fault",
       "               SUMMARY ONLY:  NO\r\n      NO SELF DATA WITH HALF BLOCK DESIGN\r\n"
       "      PERSONALITY SIGNAL MUST BE 0, 1, OR 2\r\n" + std::string(kFatal),
       "PERSONALITY SIGNAL MUST BE 0, 1, OR 2"},
      {"an echo of the same column right above a one-line fault",
       "      DYADIC VARIABLE NAMES:    LIKING    RESPECT\r\n"
       "      PREMATURE END OF DATA, REVERSAL CARD EXPECTED\r\n" + std::string(kFatal),
       "PREMATURE END OF DATA, REVERSAL CARD EXPECTED"},
      {"a fault whose second line says that processing stops",
       "                     GROUP BEING PROCESSED:     3\r\n\r\n      PREMATURE END OF DATA IN GROUP   3\r\n"
       "          PROCESSING DISCONTINUED\r\n" + std::string(kFatal),
       "PREMATURE END OF DATA IN GROUP   3"},
      {"a console with line feeds only",
       " OUTPUT FILE: o.out\n\n             SETUP FILE MUST HAVE MORE LINES\n\n      FATAL ERROR ENCOUNTERED\n"
       "      PROCESSING DISCONTINUED\n",
       "SETUP FILE MUST HAVE MORE LINES"},
      {"the fatal lines alone", kFatal, ""},
      {"no fatal lines", "                     END OF PROCESSING FOR   3 GROUPS\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compares the optionals themselves, so an empty fault does not pass for a missing one.
    EXPECT_EQ(FatalStopFault(c.text), c.fault);
  }
}

}  // namespace
}  // namespace frontend
