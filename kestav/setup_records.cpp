/*
 * Reads the records that follow the problem record straight into the Problem, in one fixed order:
 * group sizes, dyadic names, personality names, constructs, reversed variables. Options in the
 * problem record decide which of these are expected, so a wrong option makes a later record be
 * read as another kind. A record that cannot be read stops the run at once, while the construct
 * checks gather their messages first and stop the run afterwards.
 */
#include "kestav/setup_records.h"

#include <cstdint>
#include <span>
#include <utility>

#include "engine/construct_pairs.h"
#include "engine/name_records.h"
#include "engine/report_tables.h"
#include "engine/reverse_record.h"
#include "kestav/problem_record.h"

namespace kestav {

namespace {

// Callers go straight on after this call without testing anything, so FINI must not return. It
// also serves for records that were read but are wrong, such as too many constructs; the format
// given decides the message.
[[noreturn]] void prematureEnd(records::RecordWriter& out, const char* format) {
  out.write(format);
  engine::FINI(out);
}

// The group size records, when the groups differ in size; each size is checked.
void readGroupSizes(Problem& p, Units& units) {
  records::ItemList sizes;
  sizes.add(std::span<std::int32_t>(p.GroupSizes.data(), std::size_t(p.GroupCount)));
  // One record holds up to 27 sizes, each two columns wide with a column between them.
  if (!units.setFile.read("(26(I2,1X),I2)", std::as_const(sizes)))
    prematureEnd(units.out, "(/,6X,'PREMATURE END OF DATA, EXPECTING GROUP SIZE RECORD')");
  units.out.write("(/,/,6X,'GROUP #     SIZE')");
  for (int g = 1; g <= p.GroupCount; ++g) {
    units.out.write("(8X,I2,8X,I2)", std::int32_t(g), p.GroupSizes(g));
    int err = 0;
    // The size is echoed before it is checked, so when a size ends the run the report already
    // shows which group it belongs to.
    JKK(units.out, p.GroupSizes(g), p.ReciprocityOption, p.JackknifeOption, err);
    if (err == 1) engine::FINI(units.out);
  }
}

// A one-record read of `count` two-column integers, "(20I2)".
bool readPerVariable(records::RecordReader& in, numeric::Vec<int, kMaxVariables>& values,
                     int count) {
  records::ItemList list;
  list.add(std::span<std::int32_t>(values.data(), std::size_t(count)));
  return in.read("(20I2)", std::as_const(list));
}

// The construct designation, correlated indicator and construct names records.
void readConstructs(Problem& p, Units& units) {
  records::RecordWriter& out = units.out;
  out.write("(/,/,10X,'****CONSTRUCT SPECIFICATIONS****',/)");
  if (!readPerVariable(units.setFile, p.ConstructNumber, p.DyadicVariableCount))
    prematureEnd(out,
                 "(/,6X,'PREMATURE END OF DATA IN GROUP,',' EXPECTING CONSTRUCT DESIGNATION "
                 "RECORD')");
  if (!readPerVariable(units.setFile, p.CorrelatedIndicatorNumber, p.DyadicVariableCount))
    prematureEnd(out,
                 "(/,6X,'PREMATURE END OF DATA IN GROUP,',' EXPECTING CORRELATED INDICATOR "
                 "RECORD')");
  if (!engine::readNames(units.setFile, p.ConstructNames.data(), p.ConstructCount))
    prematureEnd(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING CONSTRUCT NAMES RECORD')");
  // Every construct needs at least one indicator and a variable belongs to one construct only, so
  // 4 constructs on 3 variables could never be filled.
  if (p.ConstructCount > p.DyadicVariableCount)
    prematureEnd(out,
                 "(5X,'NUMBER OF CONSTRUCTS MAY NOT BE MORE THAN THE',' NUMBER OF VARIABLES')");
  if (buildConstructTables(p, out)) prematureEnd(out, "(5X,'ERROR IN CONSTRUCT RECORDS')");
}

}  // namespace

// An error only sets the flag and the checks go on, so one run reports all the faults they find in
// the construct records. The caller ends the run when the result is true.
bool buildConstructTables(Problem& p, records::RecordWriter& out) {
  const int nv = p.DyadicVariableCount;
  const int nc = p.ConstructCount;
  auto valid = [&](int i) { return p.ConstructNumber(i) >= 1 && p.ConstructNumber(i) <= nc; };
  bool error = false;

  for (int i = 1; i <= nv; ++i)
    if (!valid(i)) {
      error = true;
      out.write("(/,8X,'THERE IS NO CONSTRUCT ',I3,' FOR ',A10)", p.ConstructNumber(i),
                p.DyadicNames(i));
    }
  // The indicator counts come first because the pair tables are built with them, and the checks
  // below read both.
  engine::countIndicators(nv, nc, p.ConstructNumber, p.IndicatorCount);
  p.CorrelatedErrorsPresent =
      engine::buildConstructPairs(nv, nc, p.ConstructNumber, p.CorrelatedIndicatorNumber,
                                  p.IndicatorCount, p.StablePairCount, p.UnstablePairCount);

  for (int k = 1; k <= nc; ++k) {
    out.write("(/,5X,'NUMBER OF INDICATORS OF CONSTRUCT ',A10,' IS ',I2)", p.ConstructNames(k),
              p.IndicatorCount(k));
    // A construct that no variable names gets no further message; the line above, with its count
    // of 0, is what shows the fault.
    if (p.IndicatorCount(k) == 0) error = true;
    for (int i = 1; i <= nv; ++i) {
      if (p.ConstructNumber(i) != k) continue;
      int ci = p.CorrelatedIndicatorNumber(i);
      // A correlated indicator number must lie between 1 and the number of dyadic variables. The
      // variable is still echoed below with the number as read.
      if (ci < 1 || ci > nv) {
        error = true;
        out.write("(/,5X,'ERROR IN CORRELATED INDICATOR RECORD FOR ',A10)", p.DyadicNames(i));
      }
      out.write("(9X,A10,' IS INDICATOR',I3)", p.DyadicNames(i), ci);
      // Starting at i + 1 reports each clashing pair once. If variables 1, 2 and 3 belong to one
      // construct and have correlated indicator numbers 1, 2 and 1, the one message names
      // variables 3 and 1.
      for (int j = i + 1; j <= nv; ++j)
        if (p.ConstructNumber(j) == k && p.CorrelatedIndicatorNumber(j) == ci) {
          error = true;
          out.write(
              "(/,5X,'INDICATORS OF THE SAME CONSTRUCT CANNOT HAVE ','CORRELATED ERROR',/,10X,A10,"
              "' AND ',A10,' DO')",
              p.DyadicNames(j), p.DyadicNames(i));
        }
    }
  }

  for (int k = 1; k <= nc; ++k)
    for (int l = 1; l <= nc; ++l) {
      // Each pair of constructs is checked once, with k below l, and only if it has unstable
      // pairs.
      if (k >= l || p.UnstablePairCount(k, l) == 0) continue;
      if (p.IndicatorCount(k) != p.IndicatorCount(l)) {
        error = true;
        out.write(
            "(/,5X,'FOR CORRELATED ERRORS THE NUMBER OF INDICATORS',' MUST BE THE SAME',/,10X,"
            "A10,' HAS ',I2,' AND ',A10,' HAS',I2)",
            p.ConstructNames(k), p.IndicatorCount(k), p.ConstructNames(l), p.IndicatorCount(l));
      }
      // The pair count is compared with construct k alone. With 3 indicators against 2 and 2
      // unstable pairs, both messages appear; with 2 against 3 and 2 pairs, only the one above
      // does.
      if (p.IndicatorCount(k) != p.UnstablePairCount(k, l)) {
        error = true;
        out.write(
            "(/,5X,'EACH INDICATOR OF CONSTRUCT ',A10,/,8X,'MUST CORRELATE WITH ONE INDICATOR OF "
            "',A10,/)",
            p.ConstructNames(k), p.ConstructNames(l));
      }
    }
  return error;
}

void readSetupRecords(Problem& p, Units& units) {
  records::RecordWriter& out = units.out;
  // A group size of 0 or less in the problem record means that the groups differ, and only then is
  // there a size record to read.
  if (p.GroupSize <= 0) readGroupSizes(p, units);

  if (!engine::readNames(units.setFile, p.DyadicNames.data(), p.DyadicVariableCount))
    prematureEnd(out,
                 "(/,6X,'PREMATURE END OF DATA,',' EXPECTING DYADIC VARIABLE NAMES RECORD')");
  // Five names go on a line, with room for 20 on four lines; the 28 blanks bring later lines under
  // the first name.
  out.write("(/,6X,'DYADIC VARIABLE NAMES:',5(2X,A10),3(/,28X,5(2X,A10)))",
            std::span<const records::Name>(p.DyadicNames.data(), std::size_t(p.DyadicVariableCount)));

  if (p.PersonalitySignal != 0) {
    if (!engine::readNames(units.setFile, p.PersonalityNames.data(), p.PersonalityVariableCount))
      prematureEnd(out,
                   "(/,6X,'PREMATURE END OF DATA,',' EXPECTING PERSONALITY VARIABLE NAMES "
                   "RECORD')");
    out.write("(/,6X,'PERSONALITY VARIABLE NAMES:',5(2X,A10),3(/,33X,5(2X,A10)))",
              std::span<const records::Name>(p.PersonalityNames.data(),
                                             std::size_t(p.PersonalityVariableCount)));
  }

  if (p.ConstructCount != 0) readConstructs(p, units);

  // Cleared whatever the option, so that without a reverse record no variable counts as reversed
  // and no earlier values remain.
  p.ReverseFlag.fill(0);
  p.LimitSum = 0;
  if (p.ReverseOption == 1) {
    if (!engine::readReverseRecord(units.setFile, p.DyadicVariableCount, p.LimitSum,
                                   p.ReverseFlag.data()))
      prematureEnd(out, "(/,6X,'PREMATURE END OF DATA,',' EXPECTING REVERSE VARIABLE RECORD')");
    engine::echoReverseRecord(out, p.DyadicNames.data(), p.ReverseFlag.data(),
                              p.DyadicVariableCount, p.LimitSum);
  }
}

}  // namespace kestav
