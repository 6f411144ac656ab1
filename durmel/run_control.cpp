/*
 * Runs one analysis from opening the files to the last check. The pointer file gives the file
 * names one at a time in a fixed order: set file, data file, output file, then any optional output
 * that is opened while the problem record is read. The title, problem and set-up records must be
 * read before the group loop.
 */
#include "durmel/run_control.h"

#include <string>

#include "durmel/mama.h"
#include "durmel/problem_record.h"
#include "durmel/setup_records.h"
#include "engine/left_overs.h"
#include "engine/report_tables.h"
#include "engine/run_files.h"

namespace durmel {

namespace {

constexpr const char* kPointerFileName = "QJD.IST";
constexpr engine::PointerFileTexts kPointerTexts{
    "(5X,'INSTRUCTION FILE MUST BE LONGER',/,5X,'PROCESSING DISCONTINUED')"};

// The next name of the pointer file. When it has none, the fault's console lines
// are followed by the check of the set file's records, if that file is open.
std::string nextFileName(Units& units) {
  try {
    return engine::readFileName(units.pointerFile, kPointerFileName, units.console,
                                kPointerTexts);
  } catch (const engine::FatalStop&) {
    if (units.setFile.isOpen()) {
      // Until the output file is open there is no report to write to, so the messages go to the
      // console. The stop is then passed on unchanged.
      engine::checkLeftOverRecords(units.setFile, units.out.isOpen() ? units.out : units.console);
    }
    throw;
  }
}

}  // namespace

void MAIN(Problem& p, Units& units) {
  engine::RunFiles files(units.console);
  if (units.pointerFile.open(kPointerFileName)) {
    files.addInput(units.pointerFile.path(), "INSTRUCTION FILE");
  }

  std::string setName = nextFileName(units);
  units.console.write("(/,10X,'SETUP FOR DURMEL: ',A)", engine::shownName(setName));
  files.openInput(units.setFile, setName, "SET FILE");

  std::string dataName = nextFileName(units);
  units.console.write("(/,10X,'DATA FILE: ',A)", engine::shownName(dataName));
  files.openInput(units.dataFile, dataName, "DATA FILE");

  std::string outName = nextFileName(units);
  units.console.write("(/,10X,'OUTPUT FILE: ',A)", engine::shownName(outName));
  files.createOutput(units.out, outName, "OUTPUT FILE");
  files.setReport(&units.out);

  // Without a title record the whole analysis is skipped, but both checks for left-over input
  // still run.
  if (readTitleRecord(p, units)) {
    units.out.write(
        "(/,/,/,39X,'PROGRAM DURMEL         VERSION VI  10/95',/,21X,'PROGRAM DESIGNED FOR "
        "SOCIAL RELATIONS ANALYSIS',' OF BLOCK DESIGNS')");
    units.out.write("(/,7X,'****',A64,'****',/)", p.Title);

    // Each opener takes the next pointer-file name when it is called, so the order of the calls
    // decides which name goes to which file.
    ResultFileOpeners open;
    open.constructResults = [&] {
      std::string name = nextFileName(units);
      units.console.write("(/,10X,'CONSTRUCT RESULTS FOR EACH GROUP FILE: ',A,/)", engine::shownName(name));
      files.createOutput(units.constructResults, name, "CONSTRUCT RESULTS FILE");
    };
    open.individualDifferences = [&] {
      std::string name = nextFileName(units);
      units.console.write("(/,10X,'INDIVIDUAL DIFFERENCES FILE: ',A)", engine::shownName(name));
      files.createOutput(units.individualDifferences, name, "INDIVIDUAL DIFFERENCES FILE");
    };
    readProblemRecord(p, units, open);
    readSetupRecords(p, units);
    // Must be set before the group loop, because each group's means and matrices are divided by
    // GroupCountReal as they are added to the summary.
    p.GroupCountReal = float(p.GroupCount);
    p.GroupCountLessOne = float(p.GroupCount - 1);
    MAMA(p, units);
  }

  engine::checkLeftOverData(units.dataFile, units.out);
  engine::checkLeftOverRecords(units.setFile, units.out);
}

}  // namespace durmel
