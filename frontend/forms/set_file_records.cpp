/*
 * Turns numbers, names and format texts into the fixed-column records of a set file. Each value is
 * checked before it is laid out, and one that breaks a rule throws SaveRefused with the caller's
 * field name in the message. The Append functions add to the caller's vector, so records appended
 * before a refusal stay in it.
 */
#include "frontend/forms/set_file_records.h"

#include <algorithm>

namespace frontend {

namespace {
constexpr int kNameColumns = 10;
constexpr int kNamesPerRecord = 8;
constexpr int kFormatColumns = 80;
constexpr int kFormatRecords = 4;

// The largest number of width digits, for example 99999 for width 5.
long largest(int width) {
  long limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  return limit - 1;
}

void checkFits(long value, int width, const std::string& field) {
  if (value < 0 || value > largest(width))
    throw SaveRefused(field + " (" + std::to_string(value) + ") does not fit its " + std::to_string(width) +
                      " columns: it must be from 0 to " + std::to_string(largest(width)));
}
}  // namespace

std::string RightJustified(long value, int width, const std::string& field) {
  // Must come first: the padding length below is an unsigned subtraction, which would wrap if the
  // digits were wider than the field.
  checkFits(value, width, field);
  std::string digits = std::to_string(value);
  return std::string(width - digits.size(), ' ') + digits;
}

std::string ZeroPadded(long value, int width, const std::string& field) {
  checkFits(value, width, field);
  std::string digits = std::to_string(value);
  return std::string(width - digits.size(), '0') + digits;
}

void CheckPrintable(const std::string& text, const std::string& field) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Each byte of a multi-byte UTF-8 character lies above 0x7e, so accented letters are refused
    // too; the position counts bytes from 1.
    if (c < 0x20 || c > 0x7e)
      throw SaveRefused(field + " holds a character that is not printable ASCII (at position " +
                        std::to_string(i + 1) + ")");
  }
}

void AppendNamesRecords(std::vector<std::string>& records, const std::vector<std::string>& names,
                        const std::string& field) {
  std::string record;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    CheckPrintable(name, field + " \"" + name + "\"");
    if (static_cast<int>(name.size()) > kNameColumns)
      throw SaveRefused(field + " \"" + name + "\" is longer than " + std::to_string(kNameColumns) + " characters");
    record += std::string(kNameColumns - name.size(), ' ') + name;
    // 17 names give two records of 80 columns and one of 10; with 16 names both conditions hold at
    // the last one, yet it is pushed once.
    if ((i + 1) % kNamesPerRecord == 0 || i + 1 == names.size()) {
      records.push_back(record);
      record.clear();
    }
  }
}

int AdditionalFormatRecordCount(const std::vector<std::pair<std::string, std::string>>& namedTexts) {
  std::size_t longest = 0;
  for (const auto& [name, text] : namedTexts) {
    CheckPrintable(text, name);
    if (text.size() > std::size_t{kFormatColumns * kFormatRecords})
      throw SaveRefused(name + " is " + std::to_string(text.size()) + " characters long, more than the " +
                        std::to_string(kFormatColumns * kFormatRecords) + " that four format records hold");
    longest = std::max(longest, text.size());
  }
  // 80 characters need 0 continuation records, 81 and 160 need 1, and 320 need 3. The first branch
  // also keeps an empty text from wrapping longest - 1.
  return longest <= kFormatColumns ? 0 : static_cast<int>((longest - 1) / kFormatColumns);
}

void AppendFormatRecords(std::vector<std::string>& records, const std::string& text, int k, bool padded) {
  if (!padded) {
    if (text.empty()) records.push_back(" ");
    for (std::size_t start = 0; start < text.size(); start += kFormatColumns)
      records.push_back(text.substr(start, kFormatColumns));
    return;
  }
  // Text beyond record k is not written, so k must come from a count that included this text. With
  // k = 1, 100 characters give a record of 80 and one of 21, the last being the added blank.
  for (int r = 0; r <= k; ++r) {
    std::size_t start = static_cast<std::size_t>(r) * kFormatColumns;
    if (start >= text.size()) {
      records.push_back(" ");
      continue;
    }
    std::string record = text.substr(start, kFormatColumns);
    if (record.size() < std::size_t{kFormatColumns}) record += ' ';
    records.push_back(record);
  }
}

}  // namespace frontend
