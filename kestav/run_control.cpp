/*
 * Drives a whole run from a pointer file that names the other files. The set, data and output
 * files are opened in that order, then the title, problem record and set-up records are read, the
 * persons are counted and the groups are processed. One Problem object carries the settings
 * through these stages, each relying on what the earlier ones filled in. The checks for left-over
 * input come last, whether or not a problem was found.
 */
#include "kestav/run_control.h"

#include <cstdio>
#include <string>

#include "engine/left_overs.h"
#include "engine/report_tables.h"
#include "kestav/mama.h"
#include "kestav/problem.h"
#include "kestav/problem_record.h"
#include "kestav/setup_records.h"

namespace kestav {

namespace {

// Persons over all groups after the drops.
void countPersons(Problem& p) {
  // With size 5, 4 groups and 2 dropped the total is 18; with sizes 5, 6 and 4 and 1 dropped it is
  // 14.
  if (p.EqualSizes == 1) {
    p.TotalPersons = float(p.GroupSize * p.GroupCount - p.DroppedSubjectCount);
  } else {
    int sum = 0;
    for (int g = 1; g <= p.GroupCount; ++g) sum += p.GroupSizes(g);
    p.TotalPersons = float(sum - p.DroppedSubjectCount);
  }
}

}  // namespace

// Each call moves on by one name, so the order of the calls fixes the order of names in the
// pointer file.
std::string readPointerLine(Units& units) {
  static const engine::PointerFileTexts texts{"(/,10X,'   SETUP FILE MUST HAVE MORE LINES')"};
  return engine::readFileName(units.pointerFile, "QJ.IST", units.console, texts);
}

// Opens the files, reads and checks the problem, runs the groups, ends the run.
void MAIN(Units& units) {
  units.console.attach(stdout);
  if (units.pointerFile.open("QJ.IST"))
    units.files.addInput(units.pointerFile.path(), "INSTRUCTION POINTER FILE");

  std::string name = readPointerLine(units);
  units.console.write("(/,10X,'INSTRUCTIONS TO KESTAV: ',A)", engine::shownName(name));
  units.files.openInput(units.setFile, name, "SET FILE");

  name = readPointerLine(units);
  units.console.write("(/,10X,'DATA FILE: ',A)", engine::shownName(name));
  units.files.openInput(units.dataFile, name, "DATA FILE");

  name = readPointerLine(units);
  units.console.write("(/,10X,'OUTPUT FILE: ',A)", engine::shownName(name));
  units.files.createOutput(units.out, name, "OUTPUT FILE");
  units.files.setReport(&units.out);

  Problem problem;
  // With no title record the analysis is skipped and only the left-over checks run.
  if (units.setFile.read("(A80)", problem.Title)) {
    units.out.write(
        "(/,/,/,10X,'PROGRAM KESTAV         VERSION V.2 7/95',/,/,12X,'PROGRAM DESIGNED FOR "
        "SOCIAL RELATIONS ANALYSIS',/,12X,'OF ROUND ROBIN DESIGNS')");
    readProblemRecord(problem, units);
    readSetupRecords(problem, units);
    countPersons(problem);
    // This tests the total, not each group: 4 groups of 4 with 5 dropped leave 11, below 12, and
    // the run ends.
    if (problem.TotalPersons < 3.0f * float(problem.GroupCount)) {
      units.out.write("(/,6X,'NUMBER OF DROPPED SUBJECTS TOO LARGE FOR THE GROUPS')");
      engine::FINI(units.out);
    }

    MAMA(problem, units);

    // Uses the groups actually set up rather than the announced count; zero writes no closing
    // line.
    if (problem.GroupCounter > 1)
      units.out.write("(/,21X,'END OF PROCESSING FOR ',I3,' GROUPS')",
                      std::int32_t(problem.GroupCounter));
    else if (problem.GroupCounter == 1)
      units.out.write("(/,21X,'END OF PROCESSING FOR ONE GROUP')");
  }
  engine::checkLeftOverData(units.dataFile, units.out);
  engine::checkLeftOverRecords(units.setFile, units.out);
}

}  // namespace kestav
