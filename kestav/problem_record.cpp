/*
 * Turns one fixed-column record into the settings that steer the run. The fields are read
 * together, echoed to the report as read, and only then reduced, corrected and checked, so the
 * echo can differ from the values the run goes on with. The echo is also where up to two optional
 * result files are created, each taking the next name from the pointer file. After the checks, the
 * group size is either 0, for unequal groups, or a size that the group-size check has accepted.
 */
#include "kestav/problem_record.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/report_tables.h"
#include "kestav/run_control.h"

namespace kestav {

namespace {

// Both answers are four characters wide, to fill the A4 fields of the echo.
const char* yesNo(bool yes) { return yes ? " YES" : "  NO"; }

// Reads the next result file's name from the pointer file, names it on the
// console and creates the file.
void openResultFile(Units& units, records::RecordWriter& unit, const char* consoleFormat,
                    const char* what) {
  std::string name = readPointerLine(units);
  units.console.write(consoleFormat, engine::shownName(name));
  units.files.createOutput(unit, name, what);
}

// Echoes the fields as read, opening the result files at their places.
void echoProblem(const Problem& p, Units& units) {
  records::RecordWriter& out = units.out;
  if (p.GroupSize <= 0)
    out.write("(12X,'GROUP SIZES UNEQUAL')");
  else
    out.write("(12X,'GROUP SIZE:',I4)", p.GroupSize);
  out.write("(12X,'NUMBER OF DYADIC VARIABLES:',I3,/,12X,'NUMBER OF GROUPS:',I4)",
            p.DyadicVariableCount, p.GroupCount);
  if (p.ConstructCount > 0) out.write("(12X,'NUMBER OF CONSTRUCTS:',I3)", p.ConstructCount);
  if (p.PersonalityVariableCount > 0)
    out.write("(12X,'NUMBER OF PERSONALITY VARIABLES:',I3)", p.PersonalityVariableCount);
  if (p.JackknifeOption > 0) out.write("(12X,'JACKKNIFE:',A4)", " YES");
  if (p.SelfMeasureOption > 0) out.write("(12X,'SELF MEASURES:',A4)", " YES");
  switch (p.InputPattern) {
    case 0: out.write("(12X,'INPUT PATTERN',/,15X,'DYAD')"); break;
    case 1: out.write("(12X,'INPUT PATTERN',/,15X,'VARIABLES FASTEST MOVING')"); break;
    case 2: out.write("(12X,'INPUT PATTERN',/,15X,'PERSONS FASTEST MOVING')"); break;
    default: break;
  }
  if (p.AdditionalFormatRecordCount > 0)
    out.write("(15X,'NUMBER OF ADDITIONAL FORMAT RECORDS: ',I1)", p.AdditionalFormatRecordCount);
  if (p.PersonalitySignal > 0) {
    if (p.PersonalitySignal == 1)
      out.write("(15X,'PERSONALITY VARIABLES BEFORE DYADIC VARIABLES')");
    else if (p.PersonalitySignal == 2)
      out.write("(15X,'PERSONALITY VARIABLES AFTER DYADIC VARIABLES')");
    if (p.FormatRecordType > 1) out.write("(15X,'SEPARATE FORMAT RECORD FOR PERSONALITY VARIABLES')");
  }
  // The pointer file must give its names in the order they are asked for: the three that MAIN
  // reads, then this one, then the individual differences file at the end of the echo. With both
  // options in force these are the fourth and fifth names; with only one, it takes the fourth.
  if (p.OutputOption == 4) {
    openResultFile(units, units.constructResults,
                   "(/,10X,'CONSTRUCT RESULTS FOR EACH GROUP FILE: ',A)", "CONSTRUCT RESULTS FILE");
    if (p.ConstructCount <= 0) {
      out.write(
          "(/,6X,'NUMBER OF CONSTRUCTS MUST BE AT LEAST ONE TO OUTPUT',' CONSTRUCT COVARIANCE "
          "MATRICES')");
      engine::FINI(out);
    }
  } else {
    out.write("(12X,'OUTPUT',/,15X,'MULTIVARIATE:',A4,/,15X,'SUMMARY ONLY:',A4)",
              yesNo(p.OutputOption != 0 && p.OutputOption != 1),
              yesNo(p.OutputOption != 1 && p.OutputOption != 3));
  }
  if (p.TechnicalOption > 0) out.write("(15X,'TECHNICAL:',A4)", " YES");
  // 1 stands for marginal means, 2 for effect estimates, 3 for both, and 4 for effect estimates
  // with the group means added. From 5 up nothing is printed here, and the last step of the echo
  // opens a file instead.
  if (p.ActorPartnerOption >= 1 && p.ActorPartnerOption <= 4) {
    int a = p.ActorPartnerOption;
    out.write(
        "(15X,'ACTOR AND PARTNER EFFECTS',/,18X,'MARGINAL MEANS:',A4,/,18X,'EFFECT "
        "ESTIMATES:',A4)",
        yesNo(a == 1 || a == 3), yesNo(a != 1));
    if (a == 4) out.write("(18X,'(GROUP MEANS ADDED)')");
  }
  if (p.InteractionOption != 0)
    out.write(
        "(15X,'INTERACTION TERMS',/,18X,'CELL SCORES:',A4,/,18X,'EFFECT ESTIMATES:',A4)",
        yesNo(p.InteractionOption != 2), yesNo(p.InteractionOption != 1));
  // The option is a negative switch: a non-zero digit means that no reciprocity is assumed, hence
  // the fixed NO.
  if (p.ReciprocityOption > 0) out.write("(12X,'DYADIC RECIPROCITY:',A4)", "  NO");
  if (p.DropSignal != 0) {
    out.write("(12X,'DROP SUBJECTS:',A4)", " YES");
    if (p.DropSignal == 2)
      out.write("(15X,'PATTERN SAME FOR EACH GROUP')");
    else if (p.DropSignal == 1)
      out.write("(15X,'PATTERN DIFFERENT FOR EACH GROUP')");
    out.write("(15X,'TOTAL NUMBER DROPPED:',I4)", p.DroppedSubjectCount);
  }
  if (p.ActorPartnerOption >= 5)
    openResultFile(units, units.individualDifferences,
                   "(/,10X,'INDIVIDUAL DIFFERENCES FILE: ',A)", "INDIVIDUAL DIFFERENCES FILE");
}

// Option digits other than 0 and 1 act as 1 from here on.
void normaliseSwitches(Problem& p) {
  // Must run before checkProblem, which does arithmetic on two of these. JKK adds the reciprocity
  // switch to the group size, so a digit 2 with size 3 would give 5 and slip past its jackknife
  // test for 4. TechnicalOption has 8 added to it, which a later reduction would wipe out.
  for (int* option : {&p.JackknifeOption, &p.SelfMeasureOption, &p.ReciprocityOption,
                      &p.TechnicalOption, &p.ReverseOption})
    *option = *option != 0 ? 1 : 0;
}

// The corrections and checks, in their order; a fatal one stops the run.
void checkProblem(Problem& p, records::RecordWriter& out) {
  auto fatal = [&out](const char* format) {
    out.write(format);
    engine::FINI(out);
  };
  // A summary over one group has nothing to pool, so 1 becomes 0 and 3 becomes 2. The multivariate
  // choice stays the same within each pair.
  if (p.GroupCount == 1) {
    if (p.OutputOption == 1) p.OutputOption = 0;
    if (p.OutputOption == 3) p.OutputOption = 2;
  }
  // TechnicalOption stops being a plain switch here: with these outputs it is 8 or 9, the original
  // switch being the part above 8.
  if (p.OutputOption == 0 || p.OutputOption == 1) p.TechnicalOption += 8;
  // Size 0 means unequal groups, so there is no common size to check. A negative size does enter
  // and is refused as below 3.
  if (p.GroupSize != 0) {
    int err = 0;
    JKK(out, p.GroupSize, p.ReciprocityOption, p.JackknifeOption, err);
    if (err == 1) engine::FINI(out);
  }
  if (p.DyadicVariableCount < 1 || p.DyadicVariableCount > kMaxVariables)
    fatal("(/,6X,'NUMBER OF DYADIC VARIABLES MUST BE BETWEEN 1 AND 20')");
  if (p.GroupCount < 1) fatal("(/,6X,'NUMBER OF GROUPS MUST BE AT LEAST ONE')");
  if (p.GroupCount > kMaxGroups) fatal("(/,6X,'NUMBER OF GROUPS MUST BE LESS THAN 1000')");
  if (p.InputPattern < 0 || p.InputPattern > 2)
    fatal("(/,6X,'INPUT OPTION MUST BE BETWEEN 0 AND 2')");
  if (p.PersonalitySignal < 0 || p.PersonalitySignal > 2)
    fatal("(/,6X,'PERSONALITY SIGNAL MUST BE 0, 1, OR 2')");
  // Correcting the count here, ahead of its range check further down, lets a record with signal 0
  // and, say, 30 variables continue with none.
  if (p.PersonalityVariableCount != 0 && p.PersonalitySignal == 0) {
    out.write("(/,6X,'PERSONALITY SIGNAL MUST BE 1 OR 2',/,6X,'IF THERE ARE PERSONALITY VARIABLES')");
    p.PersonalityVariableCount = 0;
  }
  if (p.InputPattern == 0 && (p.PersonalitySignal == 1 || p.PersonalitySignal == 2))
    fatal("(/,6X,'NO PERSONALITY VARIABLES WITH DYADIC INPUT')");
  // The addition of 8 above was skipped for such an option, as it was neither 0 nor 1, so falling
  // back to 0 has to make it here, and it is made just once.
  if (p.OutputOption < 0 || p.OutputOption > 4) {
    out.write("(/,6X,'INVALID OUTPUT OPTION; DEFAULT USED')");
    p.OutputOption = 0;
    p.TechnicalOption += 8;
  }
  // Together with the next check this leaves a positive dropped count exactly when DropSignal is
  // set, and 0 otherwise, so the count can be subtracted later without looking at the signal.
  if (p.DropSignal != 0 && p.DroppedSubjectCount <= 0)
    fatal("(/,6X,'THE NUMBER OF DROPPED SUBJECTS MUST BE GREATER ','THAN ZERO')");
  if (p.DropSignal == 0 && p.DroppedSubjectCount != 0)
    fatal("(/,6X,'CANNOT DROP SUBJECTS IF DROP SIGNAL ','IS ZERO')");
  // Values the later stages have no branch for, and counts beyond the name tables.
  if (p.FormatRecordType < 0 || p.FormatRecordType > 3)
    fatal("(/,6X,'FORMAT RECORD TYPE MUST BE BETWEEN 0 AND 3')");
  if (p.DropSignal < 0 || p.DropSignal > 2) fatal("(/,6X,'DROP SIGNAL MUST BE 0, 1, OR 2')");
  if (p.PersonalityVariableCount < 0 || p.PersonalityVariableCount > kMaxVariables)
    fatal("(/,6X,'NUMBER OF PERSONALITY VARIABLES MUST BE BETWEEN 0 AND 20')");
  if (p.ConstructCount < 0 || p.ConstructCount > kMaxConstructs)
    fatal("(/,6X,'NUMBER OF CONSTRUCTS MUST BE BETWEEN 0 AND 20')");
  if (p.InteractionOption < 0 || p.InteractionOption > 3)
    fatal("(/,6X,'INTERACTION OPTION MUST BE BETWEEN 0 AND 3')");
  if (p.DropSignal == 0) p.Keep.fill(1);
}

}  // namespace

// ERR starts at 1 and only the last branch clears it, so a new refusal needs just a message. RECIP
// must be 0 or 1 because it is added to N: when jackknifing, size 4 with RECIP 0 and size 3 with
// RECIP 1 both give 4 and are refused, while size 4 with RECIP 1 gives 5 and passes. Size 3 passes
// only with RECIP 1 and no jackknife.
void JKK(records::RecordWriter& out, int N, int RECIP, int JACK, int& ERR) {
  ERR = 1;
  if (N > kMaxPersons)
    out.write("(/,6X,'GROUP SIZE CANNOT EXCEED 25')");
  else if (N < 3)
    out.write("(/,6X,'GROUP SIZE MUST BE AT LEAST FOUR')");
  else if (N == 3 && RECIP <= 0)
    out.write("(/,6X,'IF GROUP SIZE THREE, THERE MUST BE NO RECIPROCITY')");
  else if (JACK != 0 && N + RECIP == 4)
    out.write(
        "(/,6X,'MUST BE AT LEAST 5 PERSONS TO JACKKNIFE',/,6X,'OR AT LEAST 4 IF NO RECIPROCITY IS "
        "ASSUMED')");
  else
    ERR = 0;
}

void readProblemRecord(Problem& p, Units& units) {
  records::ItemList fields;
  // The order of this list is the column order of the record. It must match the 19 fields of the
  // format below, 27 columns in all, or values land in the wrong settings.
  for (int* f : {&p.GroupSize, &p.DyadicVariableCount, &p.GroupCount, &p.JackknifeOption,
                 &p.InputPattern, &p.OutputOption, &p.PersonalitySignal,
                 &p.PersonalityVariableCount, &p.SelfMeasureOption, &p.TechnicalOption,
                 &p.FormatRecordType, &p.AdditionalFormatRecordCount, &p.ConstructCount,
                 &p.ActorPartnerOption, &p.InteractionOption, &p.ReciprocityOption,
                 &p.ReverseOption, &p.DropSignal, &p.DroppedSubjectCount})
    fields.add(*f);
  if (!units.setFile.read("(2I2,I3,4I1,I2,4I1,I2,5I1,I3)", std::as_const(fields))) {
    units.out.write("(/,6X,'PREMATURE END OF DATA, EXPECTING PROBLEM RECORD')");
    engine::FINI(units.out);
  }
  units.out.write("(/,7X,A80,/)", p.Title);
  echoProblem(p, units);
  normaliseSwitches(p);
  checkProblem(p, units.out);
  // Set after the checks, when a negative size has already ended the run.
  p.EqualSizes = p.GroupSize > 0 ? 1 : 0;
  p.GroupCountReal = float(p.GroupCount);
}

}  // namespace kestav
