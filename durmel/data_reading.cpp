#include "durmel/data_reading.h"

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "durmel/problem_setup.h"
#include "durmel/reorder.h"
#include "engine/report_tables.h"

namespace durmel {

namespace {

// One person record: 50 positions x 20 dyadic variables + 20 personality values.
constexpr int kMaxValues = kMaxGroupPersons * kMaxVariables + kMaxVariables;

struct Values {
  float v[kMaxValues + 1]{};  // v[1] is position 1
  float operator()(int position) const { return v[position]; }
};

// The reading of one group: its sizes, its tables and the data file.
class GroupReader {
 public:
  GroupReader(const Problem& p, Units& units, const Constants& k, const GroupSetup& s,
              GroupTables& t, int g)
      : p_(p), units_(units), k_(k), s_(s), t_(t), g_(g), N_(k.N), N1_(k.N1Plus1 - 1) {}

  // Reads the rows at file positions 1..N.
  void readRows() {
    for (int f = 1; f <= N_; ++f) {
      const int r = s_.RowOrder(f);
      if (p_.DesignType == kHalfBlock && r > N1_) continue;  // a half block has no such row
      Order columns = s_.ColumnOrder;
      if (p_.ReorderPattern >= 5) columns = rowColumnOrder(f, r);
      if (p_.InputPattern <= 1)
        readCells(r, columns);
      else
        readPersonRecord(r, columns);
    }
  }

 private:
  // Subgroup membership by person number.
  bool firstSubgroup(int person) const { return person <= N1_; }
  bool sameSubgroup(int a, int b) const { return firstSubgroup(a) == firstSubgroup(b); }
  // The partner's number within its own subgroup.
  int slot(int partner) const { return firstSubgroup(partner) ? partner : partner - N1_; }
  // Partner positions of a row of person r.
  int partnerPositions(int r) const {
    if (p_.InputPattern >= 4) return N_;
    return firstSubgroup(r) ? N_ - N1_ : N1_;
  }
  // The value as stored: LimitSum less it for a reversed variable.
  float scored(int v, float x) const {
    return p_.ReverseFlag(v) == 1 ? p_.LimitSum - x : x;
  }
  // Self values are kept while the self analysis is on; the data file holds them
  // as the problem record says (Constants::SelfValuesInData).
  bool storeSelf() const { return p_.SelfMeasureOption == 1; }

  // Row f's column order: its record echoed as read, then inverted on a copy.
  Order rowColumnOrder(int f, int r) {
    Order order;
    for (int c = 1; c <= N_; ++c) order(c) = s_.ColumnOrdersPerRow(f, c);
    if (p_.OutputOption != 4 && (g_ == 1 || p_.SameReorderOption < 1)) {
      records::ItemList items;
      items.add(f).add(std::span<const std::int32_t>(order.data(), std::size_t(partnerPositions(r))));
      units_.out.write("(/,10X,'REORDER PATTERN OF COLUMNS FOR ROW',I3,' IS',25(1X,I2))", items);
    }
    const std::string card = "COLUMN REORDER CARD FOR ROW " + std::to_string(f);
    REOD(units_.out, order, N_, N1_, card);
    if (p_.InputPattern == 2 || p_.InputPattern == 3)
      checkBlockPositions(units_.out, order, N_, N1_, card);
    return order;
  }

  // One read of `count` values under a format text; the end of the data file
  // within a group ends the run.
  void read(const records::Text<320>& format, Values& values, int count) {
    for (int i = 1; i <= count; ++i) values.v[i] = 0.0f;
    records::ItemList items;
    items.add(std::span<float>(values.v + 1, std::size_t(count)));
    if (!units_.dataFile.read(format.view(), std::as_const(items))) {
      units_.out.write(
          "(/,6X,'PREMATURE END OF DATA IN GROUP',I4,/,10X,'PROCESSING DISCONTINUED')",
          g_);
      engine::FINI(units_.out);
    }
  }

  // Cell patterns: one record per partner (and the own subgroup's members in a
  // round-robin cell file), the self record at the row's own position.
  void readCells(int r, const Order& columns) {
    const int nd = p_.DyadicVariableCount;
    Values values;
    for (int c = 1; c <= N_; ++c) {
      const int q = columns(c);
      if (q == r) {
        if (k_.SelfValuesInData == 0) continue;
        read(s_.FormatText, values, nd);
        if (storeSelf())
          for (int v = 1; v <= nd; ++v) t_.SelfScores(r, v) = scored(v, values(v));
      } else if (sameSubgroup(q, r)) {
        if (p_.InputPattern == 1) read(s_.FormatText, values, nd);
      } else {
        read(s_.FormatText, values, nd);
        for (int v = 1; v <= nd; ++v) t_.CrossScores(r, slot(q), v) = scored(v, values(v));
      }
    }
  }

  // Person patterns: one record of personality, self and dyadic blocks.
  void readPersonRecord(int r, const Order& columns) {
    const int nd = p_.DyadicVariableCount;
    const int np = p_.PersonalityVariableCount;
    const int NP = partnerPositions(r);
    const bool blockPerson = p_.InputPattern <= 3;
    const int selfBlock = blockPerson ? k_.SelfBlockCount : 0;
    const int L = blockPerson ? np + (selfBlock + NP) * nd : N_ * nd + np;
    const bool second = p_.SecondFormatOption != 0 && !firstSubgroup(r);
    Values values;
    read(second ? s_.SecondFormatText : s_.FormatText, values, L);

    const bool after = p_.PersonalitySignal == 2;
    const int P0 = after ? nd * (selfBlock + NP) : 0;
    const int D = after ? 0 : np + nd * selfBlock;
    for (int j = 1; j <= np; ++j) t_.PersonalityScores(r, j) = values(P0 + j);
    if (selfBlock == 1 && storeSelf()) {
      const int S0 = after ? nd * NP : np;
      for (int v = 1; v <= nd; ++v) t_.SelfScores(r, v) = scored(v, values(S0 + v));
    }

    if (blockPerson) {
      // Only the other subgroup's positions are in the record.
      const int first = firstSubgroup(r) ? N1_ + 1 : 1;
      for (int c = first; c < first + NP; ++c) {
        const int t = c - first + 1;
        const int q = columns(c);
        for (int v = 1; v <= nd; ++v) {
          const int at = p_.InputPattern == 2 ? D + t + (v - 1) * NP : D + v + (t - 1) * nd;
          t_.CrossScores(r, slot(q), v) = scored(v, values(at));
        }
      }
      return;
    }
    for (int c = 1; c <= N_; ++c) {
      const int q = columns(c);
      for (int v = 1; v <= nd; ++v) {
        const int at = p_.InputPattern == 4 ? D + c + (v - 1) * N_ : D + v + (c - 1) * nd;
        if (q == r) {
          if (storeSelf()) t_.SelfScores(r, v) = scored(v, values(at));
        } else if (!sameSubgroup(q, r)) {
          t_.CrossScores(r, slot(q), v) = scored(v, values(at));
        }
      }
    }
  }

  const Problem& p_;
  Units& units_;
  const Constants& k_;
  const GroupSetup& s_;
  GroupTables& t_;
  const int g_;
  const int N_;
  const int N1_;
};

}  // namespace

// Reads the current group's rows into the score tables.
void readGroupData(const Problem& p, Units& units, const Constants& k, const GroupSetup& s,
                   GroupTables& t, int g) {
  GroupReader(p, units, k, s, t, g).readRows();
}

// Drops and renumbers the persons, then rebuilds the constants for the new sizes.
void dropPersons(Problem& p, Units& units, Constants& k, const GroupSetup& s, GroupTables& t) {
  const int N = k.N;
  const int N1 = k.N1Plus1 - 1;
  Order number;  // new number of each kept old person, 0 for a dropped one
  int kept = 0;
  for (int o = 1; o <= N; ++o) number(o) = s.KeepFlag(o) == 1 ? ++kept : 0;

  auto cross = std::make_unique<CrossScoreTable>();
  auto self = std::make_unique<PersonTable>();
  auto personality = std::make_unique<PersonTable>();
  for (int o = 1; o <= N; ++o) {
    const int n = number(o);
    if (n == 0) continue;
    for (int v = 1; v <= kMaxVariables; ++v) {
      (*self)(n, v) = t.SelfScores(o, v);
      (*personality)(n, v) = t.PersonalityScores(o, v);
    }
    // The kept partners of o, in slot order.
    const int firstPartner = o <= N1 ? N1 + 1 : 1;
    const int partners = o <= N1 ? N - N1 : N1;
    int newSlot = 0;
    for (int slot = 1; slot <= partners; ++slot) {
      if (number(firstPartner + slot - 1) == 0) continue;
      ++newSlot;
      for (int v = 1; v <= kMaxVariables; ++v) (*cross)(n, newSlot, v) = t.CrossScores(o, slot, v);
    }
  }
  t.CrossScores = *cross;
  t.SelfScores = *self;
  t.PersonalityScores = *personality;

  p.SubgroupSize1 -= s.D1;
  p.SubgroupSize2 -= s.D2;
  CN(k, p.SubgroupSize1, p.SubgroupSize2, p.DesignType);
  CPMA(k, k.FN1, k.FN2, units);
}

}  // namespace durmel
