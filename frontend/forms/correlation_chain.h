// What the correlation lists and the check of the correlated indicator record
// share: chains of constructs, and the numbering of correlated variables.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/record_entries.h"

namespace frontend::correlation {

// One construct of a chain: its indicators (variable positions, list order)
// and a flag per indicator.
struct _tab_cor_construct {
  int number = -1;
  bool flag = false;
  std::vector<int> indicators;
  std::vector<bool> flags;
};

// The positions of the construct's indicators, in list order.
inline std::vector<int> indicatorsOf(const std::vector<_variable>& variables, int construct) {
  std::vector<int> result;
  for (int k = 0; k < static_cast<int>(variables.size()); ++k)
    if (variables[k].construct == construct) result.push_back(k);
  return result;
}

// The chain record of a construct, every indicator flag set or clear.
inline _tab_cor_construct chainRecord(const std::vector<_variable>& variables, int construct, bool flags) {
  _tab_cor_construct r;
  r.number = construct;
  r.indicators = indicatorsOf(variables, construct);
  r.flags.assign(r.indicators.size(), flags);
  return r;
}

// A record padded with "00" (or cut) to one entry per variable.
inline std::string fitted(std::string record, int count) {
  record.resize(2 * count, '0');
  return record;
}

// Every entry equal to from becomes to.
inline void replaceNumber(std::string& record, int from, int to) {
  for (int k = 0; 2 * (k + 1) <= static_cast<int>(record.size()); ++k)
    if (EntryAt(record, k) == from) SetEntryAt(record, k, to);
}

// Gives a and b one number: a fresh one when neither has any, the other's when
// one has none, else the smaller of the two everywhere.
inline void correlate(std::string& record, int a, int b) {
  int na = EntryAt(record, a), nb = EntryAt(record, b);
  if (na == 0 && nb == 0) {
    int fresh = MainFormBase::NextFreeNumberInRecord(record);
    SetEntryAt(record, a, fresh);
    SetEntryAt(record, b, fresh);
  } else if (na == 0) {
    SetEntryAt(record, a, nb);
  } else if (nb == 0) {
    SetEntryAt(record, b, na);
  } else {
    int low = std::min(na, nb);
    replaceNumber(record, na, low);
    replaceNumber(record, nb, low);
  }
}

// A message with up to two numbers put in.
inline std::string formatted(const char* format, int a, int b = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace frontend::correlation
