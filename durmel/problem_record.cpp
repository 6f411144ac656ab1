/*
 * Reads the problem record, echoes it to the report and leaves its fields corrected for the later
 * stages. The echo runs before the checks, so the fields it prints stand in the report when a
 * check stops the run. The order matters beyond that: the echo opens the result files and changes
 * OutputOption, and the checks work on the changed value before they fold the univariate mark into
 * TechnicalOption. Hard faults end in fatal, which does not come back; milder ones write a message
 * and set a usable value.
 */
#include "durmel/problem_record.h"

#include <utility>

#include "engine/report_tables.h"

namespace durmel {

namespace {

// Four characters each, the width of the A4 field in the echo formats.
constexpr const char* kYes = " YES";
constexpr const char* kNo = "  NO";

// Writes a fault's message and stops the run.
[[noreturn]] void fatal(records::RecordWriter& out, std::string_view format) {
  out.write(format);
  // FINI must not return: running off the end of a noreturn function is undefined behaviour, and
  // the callers go on as though the fault cannot get past them.
  engine::FINI(out);
}

// With constructs the output must be multivariate: 0 becomes 2 and 1 becomes 3.
void applyConstructRule(Problem& p, records::RecordWriter& out) {
  if (p.ConstructCount != 0 && p.OutputOption <= 1) {
    out.write("(15X,'MULTIVARIATE MUST BE USED WITH CONSTRUCT OPTION')");
    // Adding 2 switches to multivariate and keeps the choice between summary only (0, 2) and group
    // reports (1, 3).
    p.OutputOption += 2;
  }
}

// The design line, with the subgroup names of an asymmetric design.
void echoDesign(const Problem& p, records::RecordWriter& out) {
  switch (p.DesignType) {
    case 0: out.write("(12X,'DESIGN: SYMMETRIC BLOCK')"); break;
    case 1:
      out.write("(12X,'DESIGN: ASYMMETRIC BLOCK',/,15X,'GROUP 1: ',A8,/,15X,'GROUP 2: ',A8)",
                p.SubgroupName1, p.SubgroupName2);
      break;
    case 2: out.write("(12X,'DESIGN: HALF BLOCK')"); break;
    default: break;
  }
}

// The input pattern lines; an unknown pattern has none.
void echoInputPattern(const Problem& p, records::RecordWriter& out) {
  switch (p.InputPattern) {
    case 0: out.write("(12X,'INPUT PATTERN',/,15X,'BLOCK-CELL')"); break;
    case 1: out.write("(12X,'INPUT PATTERN',/,15X,'ROUND ROBIN-CELL')"); break;
    case 2:
      out.write("(12X,'INPUT PATTERN',/,15X,'BLOCK-PERSON, PERSONS FASTEST',' MOVING')");
      break;
    case 3:
      out.write("(12X,'INPUT PATTERN',/,15X,'BLOCK-PERSON, VARIABLES ','FASTEST MOVING')");
      break;
    case 4:
      out.write("(12X,'INPUT PATTERN',/,15X,'ROUND ROBIN-PERSON, ','PERSONS FASTEST MOVING')");
      break;
    case 5:
      out.write("(12X,'INPUT PATTERN',/,15X,'ROUND ROBIN-PERSON, ','VARIABLES FASTEST MOVING')");
      break;
    default: break;
  }
}

// The reorder pattern lines, and whether the first group's orders hold for all.
void echoReorderPattern(const Problem& p, records::RecordWriter& out) {
  if (p.ReorderPattern < 1) return;
  const int r = p.ReorderPattern;
  out.write("(12X,'REORDER PATTERN')");
  // The lines add up: pattern 2 writes rows, columns and columns as rows; pattern 4 only the first
  // two; pattern 6 rows and the different order for each row.
  if (r == 1 || r == 2 || r == 4 || r == 6) out.write("(15X,'ROWS REORDERED')");
  if (r == 2 || r == 3 || r == 4) out.write("(15X,'COLUMNS REORDERED')");
  if (r == 5 || r == 6) out.write("(15X,'COLUMNS REORDERED DIFFERENTLY FOR EACH ROW')");
  if (r == 2) out.write("(15X,'COLUMNS ORDERED AS ROWS')");
  if (p.GroupCount != 1) {
    out.write("(15X,'SAME REORDER PATTERN FOR EACH GROUP:',A4)",
              p.SameReorderOption == 1 ? kYes : kNo);
  }
}

}  // namespace

void readProblemRecord(Problem& p, Units& units, const ResultFileOpeners& open) {
  records::ItemList fields;
  // The fields must be added in the order of the format below, which reads these 20 values from 27
  // columns.
  fields.add(p.SubgroupSize1).add(p.SubgroupSize2).add(p.DyadicVariableCount).add(p.GroupCount);
  fields.add(p.DesignType).add(p.InputPattern).add(p.OutputOption).add(p.PersonalitySignal);
  fields.add(p.PersonalityVariableCount).add(p.SelfMeasureOption).add(p.TechnicalOption);
  fields.add(p.SecondFormatOption).add(p.AdditionalFormatRecordCount).add(p.DropSignal);
  fields.add(p.ConstructCount).add(p.EffectEstimatesOption).add(p.RawDataOption);
  fields.add(p.ReorderPattern).add(p.SameReorderOption).add(p.ReverseOption);
  if (!units.setFile.read("(3I2,I3,4I1,I2,5I1,I2,5I1)", std::as_const(fields))) {
    fatal(units.out, "(/,6X,'PREMATURE END OF DATA, EXPECTING PROBLEM CARD')");
  }
  echoProblemRecord(p, units, open);
  checkProblemRecord(p, units);
}

// OutputOption changes partway through: the lines down to SUMMARY ONLY show it as read, the later
// ones test the corrected value. Ranges are not checked yet, so an unknown design or input pattern
// simply prints no line of its own.
void echoProblemRecord(Problem& p, Units& units, const ResultFileOpeners& open) {
  records::RecordWriter& out = units.out;
  out.write("(12X,'SIZE OF SUBGROUP 1:',I3,/,12X,'SIZE OF SUBGROUP 2:',I3)", p.SubgroupSize1,
            p.SubgroupSize2);
  out.write("(12X,'NUMBER OF DYADIC VARIABLES:',I3,/,12X,'NUMBER OF GROUPS:',I4)",
            p.DyadicVariableCount, p.GroupCount);
  if (p.ConstructCount > 0) out.write("(12X,'NUMBER OF CONSTRUCTS: ',I2)", p.ConstructCount);
  if (p.PersonalityVariableCount > 0) {
    out.write("(12X,'NUMBER OF PERSONALITY VARIABLES:',I3)", p.PersonalityVariableCount);
  }
  if (p.SelfMeasureOption > 0) out.write("(12X,'SELF MEASURES:',A4)", kYes);
  echoDesign(p, out);
  echoInputPattern(p, out);
  if (p.PersonalitySignal == 1) {
    out.write("(15X,'PERSONALITY VARIABLES BEFORE DYADIC VARIABLES')");
  } else if (p.PersonalitySignal == 2) {
    out.write("(15X,'PERSONALITY VARIABLES AFTER DYADIC VARIABLES')");
  }
  echoReorderPattern(p, out);

  if (p.OutputOption == 4) {
    open.constructResults();
    if (p.ConstructCount < 1) {
      fatal(out,
            "(/,6X,'NUMBER OF CONSTRUCTS MUST BE AT LEAST ONE TO OUTPUT',' CONSTRUCT MEANS AND "
            "COVARIANCE MATRICES')");
    }
  }
  const int o = p.OutputOption;
  out.write("(12X,'OUTPUT',/,15X,'MULTIVARIATE:',A4,/,15X,'SUMMARY ONLY:',A4)",
            (o == 0 || o == 1 || o == 4) ? kNo : kYes, (o == 1 || o == 3 || o == 4) ? kNo : kYes);
  applyConstructRule(p, out);
  // With a single group the choice of group reports falls away. Given constructs, an option read
  // as 1 has become 3 above and ends as 2 here.
  if (p.GroupCount == 1) {
    if (p.OutputOption == 1) p.OutputOption = 0;
    if (p.OutputOption == 3) p.OutputOption = 2;
  }
  if (p.TechnicalOption > 0 && p.OutputOption != 4) out.write("(15X,'TECHNICAL:',A4)", kYes);
  if (p.OutputOption == 4) out.write("(15X,'CONSTRUCT RESULTS FOR EACH GROUP:',A4)", kYes);
  if (p.EffectEstimatesOption == 1) {
    out.write("(15X,'EFFECT ESTIMATES TO A FILE:',A4,' (MEANS REMOVED)')", kYes);
  } else if (p.EffectEstimatesOption == 2) {
    out.write("(15X,'EFFECT ESTIMATES TO A FILE:',A4,' (MEANS PRESENT')", kYes);
  }
  // Each opener takes the next line of the instruction-pointer file, so when both files are wanted
  // the construct results line must come first.
  if (p.EffectEstimatesOption >= 1) open.individualDifferences();
  if (p.RawDataOption > 0) out.write("(15X,'RAW DATA:',A4)", kYes);
  if (p.SecondFormatOption > 0) out.write("(15X,'FORMAT FOR GROUP 2:',A4)", kYes);
  if (p.AdditionalFormatRecordCount > 0) {
    out.write("(15X,'ADDITIONAL FORMAT CARDS:',I2)", p.AdditionalFormatRecordCount);
  }
  if (p.DropSignal == 1) out.write("(12X,'DROP SUBJECTS:',A4)", kYes);
}

namespace {

// Yes/no digits other than 0 and 1 act as 1 from here on, as their echo says.
void normaliseSwitches(Problem& p) {
  for (int* option : {&p.TechnicalOption, &p.RawDataOption})
    *option = *option != 0 ? 1 : 0;
}

}  // namespace

// The first hard fault stops the run, so a record with several reports only one of them.
// Corrections come before the checks that depend on the corrected fields.
void checkProblemRecord(Problem& p, Units& units) {
  records::RecordWriter& out = units.out;
  // Has to precede the adding of 8 at the end, which it would turn back into 1. TechnicalOption
  // leaves this function as 0, 1, 8 or 9.
  normaliseSwitches(p);
  if (p.DropSignal != 0 && p.GroupCount != 1) {
    fatal(out, "(6X,'CANNOT USE DELETE OPTION IF MORE THAN ONE GROUP')");
  }
  // The lower limit keeps the divisors set in CN above zero: N1 * N2 - N + 1 is 1 for sizes 2 and
  // 2, but 0 for sizes 1 and 5.
  if (p.SubgroupSize1 < 2 || p.SubgroupSize1 > kMaxPersons || p.SubgroupSize2 < 2 ||
      p.SubgroupSize2 > kMaxPersons) {
    fatal(out, "(/,6X,'SUBGROUP SIZE MUST BE BETWEEN 2 AND 25')");
  }
  // The upper limit is the length of the per-variable vectors in Problem and of the local arrays
  // in PRDAT.
  if (p.DyadicVariableCount < 1 || p.DyadicVariableCount > kMaxVariables) {
    fatal(out, "(6X,'NUMBER OF DYADIC VARIABLES MUST BE BETWEEN 1 AND 20')");
  }
  if (p.GroupCount < 1) fatal(out, "(6X,'NUMBER OF GROUPS MUST BE AT LEAST ONE')");
  if (p.InputPattern < 0 || p.InputPattern > 5) {
    fatal(out, "(6X,'INPUT OPTION MUST BE BETWEEN 0 AND 5')");
  }
  if (p.DesignType == kHalfBlock && p.PersonalityVariableCount > 0) {
    out.write("(6X,'NO PERSONALITY VARIABLES WITH HALF BLOCK DESIGN')");
    p.PersonalityVariableCount = 0;
    // Cleared along with the count, since a signal left at 1 would stop a half block with cell
    // input further down.
    p.PersonalitySignal = 0;
  }
  if (p.DesignType == kHalfBlock && p.SelfMeasureOption > 0) {
    out.write("(6X,'NO SELF DATA WITH HALF BLOCK DESIGN')");
    p.SelfMeasureOption = 0;
  }
  if (p.PersonalitySignal >= 3) fatal(out, "(6X,'PERSONALITY SIGNAL MUST BE 0, 1, OR 2')");
  if (p.PersonalityVariableCount != 0 && p.PersonalitySignal <= 0) {
    fatal(out, "(6X,'PERSONALITY SIGNAL MUST BE 1 OR 2',/,6X,'IF THERE ARE PERSONALITY VARIABLES')");
  }
  // Testing the signal is enough, because a nonzero count without a signal has already stopped the
  // run above.
  if ((p.InputPattern == 0 || p.InputPattern == 1) && p.PersonalitySignal > 0) {
    fatal(out, "(6X,'NO PERSONALITY VARIABLES WITH CELL INPUT')");
  }
  if (p.AdditionalFormatRecordCount > 3) {
    fatal(out, "(6X,'NUMBER OF ADDITIONAL FORMAT CARDS',/,6X,' MUST BE LESS THAN FOUR')");
  }
  // An option of 7 passes the construct rule in the echo untouched, being above 1; it becomes 0
  // here and, with constructs, 2 by the rule below.
  if (p.OutputOption < 0 || p.OutputOption > 4) {
    out.write("(6X,'INVALID OUTPUT OPTION; DEFAULT USED')");
    p.OutputOption = 0;
    // The default is univariate, which constructs cannot use: their rule holds again.
    applyConstructRule(p, out);
  }

  // Fields that would overrun the tables or lead the later stages down paths
  // that do not exist.
  if (p.DesignType < 0 || p.DesignType > 2) fatal(out, "(6X,'DESIGN TYPE MUST BE 0, 1, OR 2')");
  // A half block that asked for 25 variables has had its count set to 0 above and passes; in the
  // other designs 25 stops the run.
  if (p.PersonalityVariableCount < 0 || p.PersonalityVariableCount > kMaxVariables) {
    fatal(out, "(6X,'NUMBER OF PERSONALITY VARIABLES MUST BE BETWEEN 0 AND 20')");
  }
  if (p.SelfMeasureOption < 0 || p.SelfMeasureOption > 1) {
    fatal(out, "(6X,'SELF MEASURE OPTION MUST BE 0 OR 1')");
  }
  if (p.ConstructCount < 0 || p.ConstructCount > kMaxConstructs) {
    fatal(out, "(6X,'NUMBER OF CONSTRUCTS MUST BE BETWEEN 0 AND 20')");
  }
  if (p.ReorderPattern < 0 || p.ReorderPattern > 6) {
    fatal(out, "(6X,'REORDER PATTERN MUST BE BETWEEN 0 AND 6')");
  }
  if (p.EffectEstimatesOption < 0 || p.EffectEstimatesOption > 2) {
    fatal(out, "(6X,'EFFECT ESTIMATES OPTION MUST BE BETWEEN 0 AND 2')");
  }

  // Comes last so that it sees the final OutputOption. Univariate output gives 8 without the
  // technical request and 1 + 8 = 9 with it; PROCO relies on this when it treats 8 like 0.
  if (p.OutputOption == 0 || p.OutputOption == 1) p.TechnicalOption += 8;
}

}  // namespace durmel
