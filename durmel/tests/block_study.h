// A small block study written out as a set file and a data file in any of the
// six input patterns, with rows and columns in any order, and the raw data print
// its scores must give. The data file is laid out from the description of the
// patterns (file positions, column positions, blocks of a person record), not
// from the engine's reading, so that a misplaced value shows in the print.
//
// Scores identify themselves: person r gives partner q the score 10r + q + v/10
// on variable v, its self measure is 10r + r + v/10 and its personality value j
// is 500 + 10r + j. Values the reading must skip are 999.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "in_process.h"

namespace durmel::testing {

struct BlockStudy {
  int N1 = 2;
  int N2 = 3;
  int nd = 2;  // dyadic variables
  int np = 0;  // personality variables
  int self = 0;
  int signal = 0;  // PersonalitySignal
  int pattern = 0;  // InputPattern
  int design = 1;   // DesignType
  int groups = 1;
  int output = 0;  // OutputOption
  int reorderPattern = 0;
  int sameReorder = 0;
  int secondFormat = 0;  // SecondFormatOption
  int rawData = 1;
  int reverse = 0;                    // ReverseOption: the last variable reversed
  float limitSum = 1000.0f;           // with the reverse option
  std::string keep;                   // a drop subjects record (DropSignal 1) when not empty
  // Orders in position-to-person form (empty: the identity), and the per-row
  // column orders of reorder patterns 5 and 6 by file position.
  std::vector<int> rowAt, columnAt;
  std::vector<std::vector<int>> columnAtRow;
  // Orders of each group (group g at g - 1) where they differ between groups.
  std::vector<std::vector<int>> rowAtGroup, columnAtGroup;
  // Self values of each group are 0 in the groups listed here.
  std::vector<int> groupsWithoutSelf;

  int N() const { return N1 + N2; }
  bool first(int person) const { return person <= N1; }
  int row(int g, int f) const {
    if (!rowAtGroup.empty()) return rowAtGroup[std::size_t(g - 1)][std::size_t(f - 1)];
    return rowAt.empty() ? f : rowAt[std::size_t(f - 1)];
  }
  int column(int g, int f, int c) const {
    if (!columnAtGroup.empty()) return columnAtGroup[std::size_t(g - 1)][std::size_t(c - 1)];
    if (!columnAtRow.empty()) return columnAtRow[std::size_t(f - 1)][std::size_t(c - 1)];
    return columnAt.empty() ? c : columnAt[std::size_t(c - 1)];
  }
  float cross(int r, int q, int v) const { return float(10 * r + q) + float(v) / 10.0f; }
  float selfValue(int g, int r, int v) const {
    for (int without : groupsWithoutSelf)
      if (without == g) return 0.0f;
    return float(11 * r) + float(v) / 10.0f;
  }
  float personality(int r, int j) const { return float(500 + 10 * r + j); }
  // The score as the print shows it.
  float stored(int r, int q, int v) const {
    return reverse == 1 && v == nd ? limitSum - cross(r, q, v) : cross(r, q, v);
  }

  static std::string name10(const std::string& n) { return std::string(10 - n.size(), ' ') + n; }
  static std::string number(int width, int value) {
    std::string s = std::to_string(value);
    return std::string(std::size_t(width) - s.size(), ' ') + s;
  }
  // Person-to-position numbers of a position-to-person order, "(26(I2,1X),I2)".
  std::string reorderRecord(const std::vector<int>& at) const {
    std::vector<int> position(at.size());
    for (std::size_t f = 0; f < at.size(); ++f) position[std::size_t(at[f] - 1)] = int(f) + 1;
    std::string text;
    for (std::size_t k = 0; k < position.size(); ++k) {
      text += number(2, position[k]) + (k % 27 == 26 ? "\n" : " ");
    }
    if (position.size() % 27 != 0) text += "\n";
    return text;
  }

  // The first format text writes 10 values a line, the second (subgroup 2's person
  // records) 8 values a line in wider fields.
  static constexpr const char* kFormat = "(10F7.1)";
  static constexpr const char* kSecondFormat = "(8F9.1)";

  std::string setFile() const {
    std::string set = std::string("BLOCK STUDY") + std::string(53, ' ') + "RATERS  RATED   \n";
    set += record({{1, number(2, N1)},
                   {3, number(2, N2)},
                   {5, number(2, nd)},
                   {7, number(3, groups)},
                   {10, std::to_string(design)},
                   {11, std::to_string(pattern)},
                   {12, std::to_string(output)},
                   {13, std::to_string(signal)},
                   {14, number(2, np)},
                   {16, std::to_string(self)},
                   {18, std::to_string(secondFormat)},
                   {20, keep.empty() ? "0" : "1"},
                   {24, std::to_string(rawData)},
                   {25, std::to_string(reorderPattern)},
                   {26, std::to_string(sameReorder)},
                   {27, std::to_string(reverse)}}) +
           "\n";
    for (int v = 1; v <= nd; ++v) set += name10("VAR" + std::to_string(v));
    set += "\n";
    if (np > 0) {
      for (int j = 1; j <= np; ++j) set += name10("PERS" + std::to_string(j));
      set += "\n";
    }
    if (reverse == 1) {
      char limit[8];
      std::snprintf(limit, sizeof limit, "%5.0f", double(limitSum));
      set += std::string(limit) + std::string(std::size_t(nd - 1), '0') + "1\n";
    }
    for (int g = 1; g <= groups; ++g) {
      if (g == 1 || secondFormat >= 2) {
        set += std::string(kFormat) + "\n";
        if (secondFormat != 0) set += std::string(kSecondFormat) + "\n";
      }
      if (g == 1 || (reorderPattern != 0 && sameReorder == 0)) {
        std::vector<int> rows, columns;
        for (int f = 1; f <= N(); ++f) rows.push_back(row(g, f));
        for (int c = 1; c <= N(); ++c) columns.push_back(column(g, 1, c));
        const int rp = reorderPattern;
        if (rp != 0 && rp != 3 && rp != 5) set += reorderRecord(rows);
        if (rp == 3 || rp == 4) set += reorderRecord(columns);
        if (rp >= 5) {
          for (int f = 1; f <= N(); ++f) {
            std::vector<int> at;
            for (int c = 1; c <= N(); ++c) at.push_back(column(g, f, c));
            set += reorderRecord(at);
          }
        }
      }
      if (!keep.empty()) set += keep + "\n";
    }
    return set;
  }

  // Values written under a format of `perLine` fields of `width` with 1 decimal.
  static std::string lines(const std::vector<float>& values, int perLine, int width) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
      char field[32];
      std::snprintf(field, sizeof field, "%*.1f", width, double(values[i]));
      text += field;
      if (i % std::size_t(perLine) == std::size_t(perLine - 1) || i + 1 == values.size()) text += "\n";
    }
    return text;
  }

  std::string dataFile() const {
    std::string data;
    for (int g = 1; g <= groups; ++g) {
      for (int f = 1; f <= N(); ++f) {
        const int r = row(g, f);
        if (design == 2 && !first(r)) continue;
        if (pattern <= 1)
          data += cellRecords(g, f, r);
        else if (secondFormat != 0 && !first(r))
          data += lines(personRecord(g, f, r), 8, 9);
        else
          data += lines(personRecord(g, f, r), 10, 7);
      }
    }
    return data;
  }

  // The cell records of row f: one per column position that has one.
  std::string cellRecords(int g, int f, int r) const {
    std::string text;
    for (int c = 1; c <= N(); ++c) {
      const int q = column(g, f, c);
      std::vector<float> values;
      for (int v = 1; v <= nd; ++v) {
        if (q == r)
          values.push_back(selfValue(g, r, v));
        else if (first(q) == first(r))
          values.push_back(999.0f);
        else
          values.push_back(cross(r, q, v));
      }
      if (q == r && self == 0) continue;
      if (q != r && first(q) == first(r) && pattern == 0) continue;
      text += lines(values, 10, 7);
    }
    return text;
  }

  // The values of row f's person record, in block order.
  std::vector<float> personRecord(int g, int f, int r) const {
    std::vector<float> personalityBlock, selfBlock, dyadic;
    for (int j = 1; j <= np; ++j) personalityBlock.push_back(personality(r, j));
    if (pattern <= 3 && self == 1)
      for (int v = 1; v <= nd; ++v) selfBlock.push_back(selfValue(g, r, v));
    std::vector<int> positions;  // column positions in the record
    for (int c = 1; c <= N(); ++c)
      if (pattern >= 4 || first(c) != first(r)) positions.push_back(c);
    auto value = [&](int c, int v) {
      const int q = column(g, f, c);
      if (q == r) return self == 1 ? selfValue(g, r, v) : 999.0f;
      if (first(q) == first(r)) return 999.0f;
      return cross(r, q, v);
    };
    const bool personsFastest = pattern == 2 || pattern == 4;
    if (personsFastest) {
      for (int v = 1; v <= nd; ++v)
        for (int c : positions) dyadic.push_back(value(c, v));
    } else {
      for (int c : positions)
        for (int v = 1; v <= nd; ++v) dyadic.push_back(value(c, v));
    }
    std::vector<float> all;
    auto append = [&](const std::vector<float>& block) { all.insert(all.end(), block.begin(), block.end()); };
    if (signal == 2) {
      append(dyadic);
      append(selfBlock);
      append(personalityBlock);
    } else {
      append(personalityBlock);
      append(selfBlock);
      append(dyadic);
    }
    return all;
  }

  // The raw data print of one group, from its layout: persons renumbered by
  // `kept` (old person numbers of the kept persons, subgroup 1 first).
  std::vector<std::string> rawDataPrint(std::vector<int> kept = {}, int keptN1 = 0) const {
    if (kept.empty()) {
      for (int i = 1; i <= N(); ++i) kept.push_back(i);
      keptN1 = N1;
    }
    const int n = int(kept.size());
    std::vector<std::string> out{"", "", "          RAW DATA FOR SUBGROUP ONE"};
    auto table = [&](int firstRater, int lastRater, int firstPartner, int lastPartner) {
      for (int v = 1; v <= nd; ++v) {
        out.push_back(std::string(15, ' ') + name10("VAR" + std::to_string(v)));
        std::string line = std::string(7, ' ');
        int count = 0;
        for (int q = firstPartner; q <= lastPartner; ++q) {
          line += number(10, q);
          if (++count % 9 == 0) {
            out.push_back(line);
            line = std::string(7, ' ');
          }
        }
        out.push_back(line);  // after exactly 9 or 18 numbers: the facility's empty line
        for (int i = firstRater; i <= lastRater; ++i) {
          line = "     " + number(2, i);
          count = 0;
          for (int q = firstPartner; q <= lastPartner; ++q) {
            char field[16];
            std::snprintf(field, sizeof field, "%10.4f",
                          double(stored(kept[std::size_t(i - 1)], kept[std::size_t(q - 1)], v)));
            line += field;
            if (++count % 9 == 0) {
              out.push_back(line);
              line = std::string(7, ' ');
            }
          }
          out.push_back(line);
        }
      }
    };
    table(1, keptN1, keptN1 + 1, n);
    if (design != 2) {
      out.insert(out.end(), {"", "", "          RAW DATA FOR SUBGROUP TWO"});
      table(keptN1 + 1, n, 1, keptN1);
    }
    // A line that only held its seven leading blanks is written empty.
    for (std::string& l : out)
      if (l.find_first_not_of(' ') == std::string::npos) l.clear();
    return out;
  }
};

}  // namespace durmel::testing
