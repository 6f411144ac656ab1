// What the matrix tests of both engines build alike: a problem's dyadic variables,
// constructs and personality variables with their names, and the lines of a named
// matrix table as the reports lay them out.
#pragma once

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/construct_pairs.h"
#include "numeric/table.h"
#include "records/text.h"

namespace engine::testing {

// Gives the problem V dyadic variables named V1.. and, when constructNumbers is not
// empty, the constructs C1.. with their pair tables built as the set-up does.
template <class Problem>
void setVariables(Problem& p, int V, std::initializer_list<int> constructNumbers = {},
                  std::initializer_list<int> correlatedNumbers = {}) {
  p.DyadicVariableCount = V;
  for (int v = 1; v <= V; ++v) p.DyadicNames(v) = records::Name("V" + std::to_string(v));
  if (constructNumbers.size() == 0) return;
  int cc = 0, v = 1;
  for (int c : constructNumbers) {
    p.ConstructNumber(v++) = c;
    cc = std::max(cc, c);
  }
  v = 1;
  for (int c : correlatedNumbers) p.CorrelatedIndicatorNumber(v++) = c;
  p.ConstructCount = cc;
  for (int c = 1; c <= cc; ++c) p.ConstructNames(c) = records::Name("C" + std::to_string(c));
  engine::countIndicators(V, cc, p.ConstructNumber, p.IndicatorCount);
  p.CorrelatedErrorsPresent =
      engine::buildConstructPairs(V, cc, p.ConstructNumber, p.CorrelatedIndicatorNumber,
                                  p.IndicatorCount, p.StablePairCount, p.UnstablePairCount);
}

// Gives the problem Q personality variables named P1...
template <class Problem>
void setPersonality(Problem& p, int Q) {
  p.PersonalitySignal = Q > 0 ? 1 : 0;
  p.PersonalityVariableCount = Q;
  for (int q = 1; q <= Q; ++q) p.PersonalityNames(q) = records::Name("P" + std::to_string(q));
}

// A name as the tables print it: 10 columns, blank-padded.
inline std::string name10(const std::string& n) {
  std::string s = n;
  s.resize(10, ' ');
  return s;
}

// A value in F10.4, the field of the report tables and the result records.
inline std::string f10(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%10.4f", x);
  return b;
}

// The lines of a named matrix table of up to ten columns: an empty line, the
// header of column names (none for a single cell), then one line per row.
inline std::vector<std::string> tableLines(const std::vector<std::string>& columns,
                                           const std::vector<std::string>& rows,
                                           const std::vector<std::vector<double>>& cells) {
  std::vector<std::string> lines;
  if (columns.size() * rows.size() != 1) {
    std::string header = std::string(13, ' ');
    for (const auto& c : columns) header += "  " + name10(c);
    lines = {"", header};
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string line = "   " + name10(rows[i]);
    for (double x : cells[i]) line += "  " + f10(x);
    lines.push_back(line);
  }
  return lines;
}

// Fills the upper-left corner of a matrix row by row.
inline void fill(numeric::Matrix20& M, const std::vector<std::vector<float>>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) M(int(i) + 1, int(j) + 1) = rows[i][j];
}

}  // namespace engine::testing
