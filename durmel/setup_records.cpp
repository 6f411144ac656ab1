/*
 * Reads the set-up records from the set file in their fixed order, echoes them and stores them in
 * the Problem. Each read takes up where the last one ended, so the options already in the Problem
 * must say correctly which records are there, or every later record is misread. Except for the
 * title record, a record that cannot be read ends the run through fatal, as does a bad construct
 * specification.
 */
#include "durmel/setup_records.h"

#include <span>
#include <utility>

#include "engine/construct_pairs.h"
#include "engine/name_records.h"
#include "engine/report_tables.h"
#include "engine/reverse_record.h"

namespace durmel {

namespace {

// Writes a fault's message and stops the run.
[[noreturn]] void fatal(records::RecordWriter& out, std::string_view format) {
  // The message has to be written before FINI, which does not come back; callers therefore need no
  // return after a fault.
  out.write(format);
  engine::FINI(out);
}

// The first `count` entries of a names table as a write list.
records::ItemList nameList(const numeric::Vec<Name, kMaxVariables>& names, int count) {
  records::ItemList list;
  list.add(std::span<const Name>(names.data(), std::size_t(count)));
  return list;
}

// Reads "(20I2)": one two-column integer per dyadic variable.
bool readVariableIntegers(records::RecordReader& in, numeric::Vec<int, kMaxVariables>& values,
                          int count) {
  // Each value takes two columns, so three variables use columns 1 to 6. The list refers to the
  // caller's table, which the read fills in place.
  records::ItemList list;
  list.add(std::span<std::int32_t>(values.data(), std::size_t(count)));
  return in.read("(20I2)", std::as_const(list));
}

}  // namespace

bool readTitleRecord(Problem& p, Units& units) {
  records::ItemList fields;
  fields.add(p.Title).add(p.SubgroupName1).add(p.SubgroupName2);
  // A failed read is handed back to the caller instead of stopping the run, unlike the records
  // below.
  return units.setFile.read("(64A,2A8)", std::as_const(fields));
}

void readSetupRecords(Problem& p, Units& units) {
  // The names come first because the construct and reversal echoes print them.
  readVariableNames(p, units);
  if (p.ConstructCount != 0) readConstructRecords(p, units);
  readReverseRecord(p, units);
}

void readVariableNames(Problem& p, Units& units) {
  records::RecordWriter& out = units.out;
  if (!engine::readNames(units.setFile, p.DyadicNames.data(), p.DyadicVariableCount)) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING DYADIC VARIABLE NAMES CARD')");
  }
  // The format has room for 20 names, five on the first line and five on each of three more. The
  // 28X matches the 6 blanks and 22 characters of the heading, so that the further lines stand
  // under the first.
  out.write("(/,6X,'DYADIC VARIABLE NAMES:',5(3X,A10),3(/,28X,5(3X,A10)))",
            nameList(p.DyadicNames, p.DyadicVariableCount));
  // Without personality variables no names record is expected, and none is read.
  if (p.PersonalityVariableCount > 0) {
    if (!engine::readNames(units.setFile, p.PersonalityNames.data(),
                           p.PersonalityVariableCount)) {
      fatal(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING PERSONALITY VARIABLE NAMES CARD')");
    }
    out.write("(/,6X,'PERSONALITY VARIABLE NAMES:',5(2X,A10),3(/,33X,5(2X,A10)))",
              nameList(p.PersonalityNames, p.PersonalityVariableCount));
  }
}

void readConstructRecords(Problem& p, Units& units) {
  records::RecordWriter& out = units.out;
  const int variables = p.DyadicVariableCount;
  const int constructs = p.ConstructCount;
  out.write("(/,/,10X,'****CONSTRUCT SPECIFICATIONS****',/)");
  if (!readVariableIntegers(units.setFile, p.ConstructNumber, variables)) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING CONSTRUCT DESIGNATION CARD')");
  }
  if (!readVariableIntegers(units.setFile, p.CorrelatedIndicatorNumber, variables)) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING CORRELATED INDICATOR CARD')");
  }
  if (!engine::readNames(units.setFile, p.ConstructNames.data(), constructs)) {
    fatal(out, "(/,6X,'PREMATURE END OF DATA,',/,6X,'EXPECTING CONSTRUCT NAMES CARD')");
  }
  if (constructs > variables) {
    fatal(out, "(5X,'NUMBER OF CONSTRUCTS MAY NOT BE MORE THAN THE',' NUMBER OF VARIABLES')");
  }

  // The result is only kept here and acted on after the echo, so the listing shows the indicator
  // counts before a bad designation stops the run.
  const bool valid =
      engine::countIndicators(variables, constructs, p.ConstructNumber, p.IndicatorCount);
  // Needs the indicator counts from the step above.
  p.CorrelatedErrorsPresent =
      engine::buildConstructPairs(variables, constructs, p.ConstructNumber,
                                  p.CorrelatedIndicatorNumber, p.IndicatorCount,
                                  p.StablePairCount, p.UnstablePairCount);
  for (int k = 1; k <= constructs; ++k) {
    out.write("(/,5X,'NUMBER OF INDICATORS OF CONSTRUCT ',A10,' IS ',I2)", p.ConstructNames(k),
              p.IndicatorCount(k));
    for (int v = 1; v <= variables; ++v) {
      // Variables with indicator number 0 are not listed. With construct numbers 1 1 2 and
      // indicator numbers 1 2 0, construct 1 lists variables 1 and 2 and construct 2 lists none.
      if (p.ConstructNumber(v) == k && p.CorrelatedIndicatorNumber(v) != 0) {
        out.write("(9X,A10,' IS INDICATOR',I2)", p.DyadicNames(v), p.CorrelatedIndicatorNumber(v));
      }
    }
  }
  if (!valid) fatal(out, "(5X,'ERROR IN CONSTRUCT DESIGNATION CARD')");
}

void readReverseRecord(Problem& p, Units& units) {
  const int variables = p.DyadicVariableCount;
  if (p.ReverseOption != 1) {
    // No record is read in this case. The flags are cleared so that later code can read them
    // whether or not the option is on.
    p.ReverseFlag.fill(0);
    return;
  }
  if (!engine::readReverseRecord(units.setFile, variables, p.LimitSum, p.ReverseFlag.data())) {
    fatal(units.out, "(6X,'PREMATURE END OF DATA, REVERSAL CARD EXPECTED')");
  }
  engine::echoReverseRecord(units.out, p.DyadicNames.data(), p.ReverseFlag.data(), variables,
                            p.LimitSum);
}

}  // namespace durmel
