// Fields and records of a set file as the front ends write them: numbers in
// fixed columns, names right-justified in 10 columns eight to a record, format
// texts cut into 80-character records. A value that does not fit its columns
// refuses the save instead of shifting the fields after it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace frontend {

// A save refused before anything was written; what() says which value and why.
struct SaveRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number of 0 or more right-justified and blank-padded to width columns.
std::string RightJustified(long value, int width, const std::string& field);
// A number of 0 or more zero-padded to width columns.
std::string ZeroPadded(long value, int width, const std::string& field);
// Refuses a text that holds anything but printable ASCII characters.
void CheckPrintable(const std::string& text, const std::string& field);
// Appends names records: each name right-justified in 10 columns, a record
// ending after every 8th and after the last name; no record for no names.
void AppendNamesRecords(std::vector<std::string>& records, const std::vector<std::string>& names,
                        const std::string& field);
// The number of continuation records (0 to 3) that the longest of the format
// texts needs; a text longer than 320 characters refuses the save.
int AdditionalFormatRecordCount(const std::vector<std::pair<std::string, std::string>>& namedTexts);
// Appends a format text cut into records of 80 characters. Exact: the last
// record ends where the text ends (an empty text is one blank). Padded: exactly
// 1 + k records, a short last record with one blank appended and each missing
// record one blank.
void AppendFormatRecords(std::vector<std::string>& records, const std::string& text, int k, bool padded);

}  // namespace frontend
