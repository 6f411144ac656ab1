// The construct designation and correlated indicator records as the form holds
// them: two digits per dyadic variable, in list order.
#pragma once

#include <string>

namespace frontend {

// A number from 0 to 99 as two digits.
inline std::string TwoDigits(int number) {
  return {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

// Entry k (0-based) of a record; 0 where the record does not reach or holds no digits.
inline int EntryAt(const std::string& record, int k) {
  if (static_cast<int>(record.size()) < 2 * (k + 1)) return 0;
  char a = record[2 * k], b = record[2 * k + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

// Sets entry k of a record when the record reaches that far.
inline void SetEntryAt(std::string& record, int k, int number) {
  if (static_cast<int>(record.size()) < 2 * (k + 1)) return;
  record.replace(2 * k, 2, TwoDigits(number));
}

}  // namespace frontend
