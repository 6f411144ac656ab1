/*
 * Reads the part of a set file that follows the problem record, and supplies the checks for the
 * problem record's own fields. The counts and signals in SetupRecords must be set before
 * ReadSetupRecords runs, since they decide which records are expected and how many fields each
 * holds. All functions share one cursor and leave it after the last record they read; a value that
 * breaks the layout throws a SetFileFault.
 */
#include "frontend/forms/setup_records_reader.h"

#include <algorithm>
#include <cmath>

#include "records/numeric_input.h"

namespace frontend {

namespace {

// Names of 10 columns, 8 to a record, leading blanks dropped.
std::vector<std::string> readNames(SetFileCursor& in, int count, const std::string& record) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    // The line must exist, but it may be short: names past its end come back empty.
    if (i % 8 == 0) in.require(record);
    std::string f = in.field(10);
    auto first = f.find_first_not_of(' ');
    names.push_back(first == std::string::npos ? std::string() : f.substr(first));
    // Moves on after the 8th name or the last, once even when they coincide. A count of 0 takes no
    // line at all.
    if (i % 8 == 7 || i == count - 1) in.skipLine();
  }
  return names;
}

// Two columns per dyadic variable, read as the engine reads them.
std::vector<int> readTwoDigitRecord(SetFileCursor& in, int count, const std::string& record) {
  in.require(record);
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) {
    std::string f = in.field(2);
    int value = 0;
    // Blank or missing columns read as 0, so a short record passes here; the sign test is needed
    // because "-5" fits two columns.
    if (!FieldNumber(f, value) || value < 0 || value > 99)
      in.fail("columns " + std::to_string(2 * i + 1) + "-" + std::to_string(2 * i + 2) + " of the " + record +
              " hold \"" + f + "\", not a number from 0 to 99");
    numbers.push_back(value);
  }
  in.skipLine();
  return numbers;
}

void readConstructs(SetFileCursor& in, SetupRecords& s) {
  // Kept for the range check below, which runs when the cursor is already past the construct names
  // but must name the designation record.
  int line = in.lineNumber();
  s.constructNumbers = readTwoDigitRecord(in, s.dyadicCount, "construct designation record");
  s.correlatedNumbers = readTwoDigitRecord(in, s.dyadicCount, "correlated indicator record");
  s.constructNames = readNames(in, s.constructCount, "construct names record");
  for (int i = 0; i < s.dyadicCount; ++i) {
    int c = s.constructNumbers[i];
    // A blank designation was read as 0 and is refused here, so each number can serve as a 1-based
    // construct number.
    if (c < 1 || c > s.constructCount)
      throw SetFileFault(line, "dyadic variable " + std::to_string(i + 1) + " (" + s.dyadicNames[i] +
                                   ") belongs to construct " + std::to_string(c) + ", but there are constructs 1 to " +
                                   std::to_string(s.constructCount));
  }
}

void readReverseRecord(SetFileCursor& in, SetupRecords& s) {
  in.require("reverse variable record");
  s.limitSum = in.field(5);
  // The engines read the sum as a number under F5.0; anything else there means
  // the file is not laid out as its problem record says.
  std::string field = s.limitSum + std::string(5 - s.limitSum.size(), ' ');
  float sum = 0;
  if (!records::readReal(field.data(), 5, 0, 0, false, sum) || !std::isfinite(sum))
    in.fail("columns 1-5 of the reverse variable record hold \"" + s.limitSum + "\", not a number");
  for (int i = 0; i < s.dyadicCount; ++i) {
    std::string f = in.field(1);
    if (!f.empty() && f != " " && (f[0] < '0' || f[0] > '9'))
      in.fail("column " + std::to_string(6 + i) + " of the reverse variable record holds \"" + f + "\", not a digit");
    // Only "1" marks a variable; a blank, a missing column or another digit counts as not
    // reversed, so reversed gains one entry per dyadic variable.
    s.reversed.push_back(f == "1");
  }
  in.skipLine();
}

}  // namespace

bool BlankOrEmpty(const std::string& f) { return f.find_first_not_of(' ') == std::string::npos; }

int ProblemNumber(SetFileCursor& in, const std::string& f, int first, const char* name) {
  int value = 0;
  // An empty field reads as 0 and cannot fail, so the last column in the message is never before
  // the first.
  if (!FieldNumber(f, value))
    in.fail("columns " + std::to_string(first) + "-" + std::to_string(first + static_cast<int>(f.size()) - 1) +
            " of the problem record (" + name + ") hold \"" + f + "\", not a number");
  return value;
}

int ProblemDigit(SetFileCursor& in, const std::string& f, int column, const char* name) {
  // Blank gives -1 to keep it apart from a typed 0.
  if (BlankOrEmpty(f)) return -1;
  if (f[0] < '0' || f[0] > '9')
    in.fail("column " + std::to_string(column) + " of the problem record (" + name + ") holds \"" + f +
            "\", not a digit");
  return f[0] - '0';
}

void CheckCount(SetFileCursor& in, int value, int limit, const std::string& what) {
  if (value < 0 || value > limit)
    in.fail("the problem record asks for " + std::to_string(value) + " " + what + "; there can be 0 to " +
            std::to_string(limit));
}

int ConstructCountField(SetFileCursor& in, const std::string& f, int first) {
  int count = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    int digit = ProblemDigit(in, f.substr(i, 1), first + static_cast<int>(i), "constructs");
    count = count * 10 + std::max(digit, 0);
  }
  // A line that ends after the first column lacks the second, which counts as a blank and so as 0:
  // "1" and "1 " both give 10, while " 3" gives 3.
  if (f.size() == 1) count *= 10;
  return count;
}

void ReadSetupRecords(SetFileCursor& in, SetupRecords& s) {
  // The calls follow the order of the records in the file, and readConstructs needs these names
  // for its message.
  s.dyadicNames = readNames(in, s.dyadicCount, "dyadic variable names record");
  if (s.personalitySignal != 0) {
    s.personalityNames = readNames(in, s.personalityCount, "personality variable names record");
    // The engine reads one names record even for no names.
    if (s.personalityCount == 0) {
      // readNames took no line for a count of 0; without this step the next record would be read
      // one line too early.
      in.require("personality variable names record");
      in.skipLine();
    }
  }
  if (s.constructCount > 0) readConstructs(in, s);
  if (s.reverse) readReverseRecord(in, s);
}

}  // namespace frontend
