// The Correlated Errors page and the check of the correlated indicator record.
// Variables of different constructs with the same number have correlated
// errors; the engine wants correlated constructs to have equally many
// indicators, each paired with exactly one indicator of the other construct.
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/record_entries.h"

namespace winkestav {

namespace {

// One construct of a chain: its indicators (variable positions, list order)
// and a flag per indicator.
struct _tab_cor_construct {
  int number = -1;
  bool flag = false;
  std::vector<int> indicators;
  std::vector<bool> flags;
};

std::vector<int> indicatorsOf(const std::vector<_variable>& variables, int construct) {
  std::vector<int> result;
  for (int k = 0; k < static_cast<int>(variables.size()); ++k)
    if (variables[k].construct == construct) result.push_back(k);
  return result;
}

_tab_cor_construct chainRecord(const std::vector<_variable>& variables, int construct, bool flags) {
  _tab_cor_construct r;
  r.number = construct;
  r.indicators = indicatorsOf(variables, construct);
  r.flags.assign(r.indicators.size(), flags);
  return r;
}

// A record padded with "00" (or cut) to one entry per variable.
std::string fitted(std::string record, int count) {
  record.resize(2 * count, '0');
  return record;
}

// Every entry equal to from becomes to.
void replaceNumber(std::string& record, int from, int to) {
  for (int k = 0; 2 * (k + 1) <= static_cast<int>(record.size()); ++k)
    if (EntryAt(record, k) == from) SetEntryAt(record, k, to);
}

// Gives a and b one number: a fresh one when neither has any, the other's when
// one has none, else the smaller of the two everywhere.
void correlate(std::string& record, int a, int b) {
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

std::string formatted(const char* format, int a, int b = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// The engine's own checks of the correlations: no two indicators of one
// construct share a number, and constructs that share numbers have equally many
// indicators, each paired with exactly one of the other. The fault found, or
// nothing.
std::string engineFault(const std::vector<_variable>& variables, const std::string& record, int constructs) {
  const int count = static_cast<int>(variables.size());
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (variables[i].construct != 0 && variables[i].construct == variables[j].construct &&
          EntryAt(record, i) != 0 && EntryAt(record, i) == EntryAt(record, j))
        return formatted("Variables %d and %d cannot be correlated.", i + 1, j + 1);
  for (int k = 1; k <= constructs; ++k)
    for (int l = k + 1; l <= constructs; ++l) {
      std::vector<int> ks = indicatorsOf(variables, k), ls = indicatorsOf(variables, l);
      if (ks.size() < 2 || ls.size() < 2) continue;
      std::size_t shared = 0;
      for (int a : ks)
        for (int b : ls)
          if (EntryAt(record, a) != 0 && EntryAt(record, a) == EntryAt(record, b)) ++shared;
      if (shared == 0) continue;
      if (ks.size() != ls.size())
        return formatted("Construct %d and %d have different number", k, l) + std::string(24, ' ') + "\t" +
               "of variables.";
      if (shared != ks.size()) return formatted("Construct %d and %d have not been correlated correctlly.", k, l);
    }
  return {};
}

}  // namespace

int MainFormBase::NextFreeNumberInRecord(const std::string& record) {
  for (int n = 1;; ++n) {
    bool used = false;
    for (int k = 0; 2 * (k + 1) <= static_cast<int>(record.size()) && !used; ++k) used = EntryAt(record, k) == n;
    if (!used) return n;
  }
}

// A variable of the available list was chosen.
void MainFormBase::CorAvailVarListClick() {
  int i = CorAvailVarList.ItemIndex();
  if (i < 0) return;
  CorSelectedVar = CorAvailVarList.Item(i);
  corSelectedNode_ = i;
  // A partner chosen for the previous variable is not one of this one's.
  corPartnerNode_ = -1;
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(false);
  RefreshCorrelationLists();
}

// Fills the partner lists of the chosen variable: the variables it is
// correlated with, and the indicators of equally large constructs that are
// still free to be paired with it.
void MainFormBase::RefreshCorrelationLists() {
  CorMapVarList.Clear();
  CorVarList.Clear();
  corMapNodes_.clear();
  corVarNodes_.clear();
  int a = corSelectedNode_;
  if (a < 0 || a >= static_cast<int>(DyVarList.size())) return;
  int c = DyVarList[a].construct;
  if (c == 0) return;
  std::vector<int> own = indicatorsOf(DyVarList, c);
  int n = static_cast<int>(own.size());
  if (n < 2) return;  // a single indicator cannot have correlated errors

  std::vector<_tab_cor_construct> chain{chainRecord(DyVarList, c, true)};
  chain[0].flag = true;
  for (int d = 1; d <= CmbConst.Count(); ++d)
    if (d != c && static_cast<int>(indicatorsOf(DyVarList, d).size()) == n) chain.push_back(chainRecord(DyVarList, d, true));

  std::string cor = CorRecInfo.Text();
  int number = EntryAt(cor, a);
  if (number != 0) {
    bool cleared = false;
    for (int v = 0; v < static_cast<int>(DyVarList.size()); ++v) {
      if (v == a || EntryAt(cor, v) != number) continue;
      if (DyVarList[v].construct == c) {
        SetEntryAt(cor, v, 0);  // two indicators of one construct cannot share a number
        cleared = true;
        continue;
      }
      for (auto& r : chain)
        if (r.number == DyVarList[v].construct) r.flag = true;
      const _variable& var = DyVarList[v];
      CorVarList.Add(var.reversed ? var.name + " R" : var.name);
      corVarNodes_.push_back(v);
    }
    if (cleared) CorRecInfo.setText(cor);
  }
  for (int b : own) {
    int nb = EntryAt(cor, b);
    if (b == a || nb == 0) continue;
    for (auto& r : chain) {
      if (r.flag) continue;
      for (std::size_t x = 0; x < r.indicators.size(); ++x)
        if (EntryAt(cor, r.indicators[x]) == nb) r.flags[x] = false;
    }
  }
  for (const auto& r : chain) {
    if (r.flag) continue;
    for (std::size_t x = 0; x < r.indicators.size(); ++x) {
      if (!r.flags[x]) continue;
      CorMapVarList.Add(DyVarList[r.indicators[x]].name);
      corMapNodes_.push_back(r.indicators[x]);
    }
  }
}

// A possible partner was chosen: it can be correlated.
void MainFormBase::CorMapVarListClick() {
  int i = CorMapVarList.ItemIndex();
  if (i < 0 || i >= static_cast<int>(corMapNodes_.size())) return;
  CorPartnerVar = CorMapVarList.Item(i);
  corPartnerNode_ = corMapNodes_[i];
  PBCorConnect.setEnabled(true);
  PBCorDisconnect.setEnabled(false);
}

// A correlated partner was chosen: it can be uncorrelated.
void MainFormBase::CorVarListClick() {
  int i = CorVarList.ItemIndex();
  if (i < 0 || i >= static_cast<int>(corVarNodes_.size())) return;
  CorPartnerVar = CorVarList.Item(i);
  corPartnerNode_ = corVarNodes_[i];
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(true);
}

// Correlates the errors of the chosen variable and its partner.
void MainFormBase::PRCorConnectClick() {
  int count = static_cast<int>(DyVarList.size());
  int a = corSelectedNode_, b = corPartnerNode_;
  if (a < 0 || a >= count || b < 0 || b >= count) {
    ShowMessage("Cannot find the corresponding dyadic variable");
    return;
  }
  std::string cor = fitted(CorRecInfo.Text(), count);
  correlate(cor, a, b);
  CorRecInfo.setText(cor);
  RefreshCorrelationLists();
  VerifyCorrelatedErrors(false);
  Modified = true;
}

// Takes the chosen partner out of its correlation; it gets a number of its own
// at the next check.
void MainFormBase::PBCorDisconnectClick() {
  int b = corPartnerNode_;
  if (b < 0 || b >= static_cast<int>(DyVarList.size())) {
    ShowMessage("Cannot find the corresponding dyadic variable");
    return;
  }
  std::string cor = fitted(CorRecInfo.Text(), static_cast<int>(DyVarList.size()));
  SetEntryAt(cor, b, 0);
  CorRecInfo.setText(cor);
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(false);
  RefreshCorrelationLists();
  Modified = true;
}

// Checks the correlated indicator record against the constructs, pairs the
// indicators that the pairing leaves only one way to pair, gives every
// unnumbered variable a number of its own and renumbers from 01. False, with
// the record unchanged (apart from single-indicator fixes), when the
// correlations cannot be what the engine accepts.
bool MainFormBase::VerifyCorrelatedErrors(bool showMessages) {
  if (CmbConst.Count() == 0) return true;
  const int count = static_cast<int>(DyVarList.size());
  const std::string original = CorRecInfo.Text();
  std::string record = fitted(original, count);
  std::string committed = original;  // receives the single-indicator fixes at once
  bool committedChanged = false;

  auto fail = [&](const std::string& message) {
    if (committedChanged) CorRecInfo.setText(committed);
    if (showMessages) ShowMessage(message);
    return false;
  };
  auto constructOf = [&](int v) { return DyVarList[v].construct; };

  std::vector<bool> settled(CmbConst.Count() + 1, false);
  for (int c = 1; c <= CmbConst.Count(); ++c) {
    if (settled[c]) continue;
    std::vector<int> own = indicatorsOf(DyVarList, c);
    const int n = static_cast<int>(own.size());
    if (n == 0) {
      settled[c] = true;
      continue;
    }
    if (n == 1) {
      int i = own[0], number = EntryAt(record, i);
      if (number != 0)
        for (int j = 0; j < count; ++j)
          if (j != i && EntryAt(record, j) == number) {
            number = 0;
            break;
          }
      if (number == 0) number = NextFreeNumberInRecord(record);
      if (number != EntryAt(record, i)) {
        SetEntryAt(record, i, number);
        if (committed.size() < 2 * static_cast<std::size_t>(i + 1)) committed = fitted(committed, count);
        SetEntryAt(committed, i, number);
        committedChanged = true;
      }
      settled[c] = true;
      continue;
    }

    std::vector<_tab_cor_construct> chain{chainRecord(DyVarList, c, false)};
    auto inChain = [&](int d) -> _tab_cor_construct* {
      for (auto& r : chain)
        if (r.number == d) return &r;
      return nullptr;
    };
    auto setFlag = [&](int d, int v) {
      _tab_cor_construct* r = inChain(d);
      for (std::size_t x = 0; r && x < r->indicators.size(); ++x)
        if (r->indicators[x] == v) r->flags[x] = true;
    };
    for (int i : own) {
      for (int j = 0; j < count; ++j) {
        int number = EntryAt(record, i);
        if (number == 0) break;
        if (j == i || EntryAt(record, j) != number) continue;
        int d = constructOf(j);
        if (d == c) return fail(formatted("Variables %d and %d cannot be correlated.", i + 1, j + 1));
        if (d == 0) {
          SetEntryAt(record, j, NextFreeNumberInRecord(record));  // a variable without a construct correlates with nothing
          continue;
        }
        if (!inChain(d)) {
          std::vector<int> theirs = indicatorsOf(DyVarList, d);
          int m = static_cast<int>(theirs.size());
          if (m > n)
            return fail(formatted("Construct %d and %d have different number", c, d) + std::string(24, ' ') + "\t" +
                        "of variables.");
          if (m < n) {
            for (int v : theirs) SetEntryAt(record, v, NextFreeNumberInRecord(record));
            continue;
          }
          chain.push_back(chainRecord(DyVarList, d, false));
        }
        setFlag(c, i);
        setFlag(d, j);
      }
    }

    if (chain.size() > 1) {
      for (bool changed = true; changed;) {
        changed = false;
        std::string noted;
        for (std::size_t l = 0; l < chain.size(); ++l) {
          std::vector<std::size_t> clear;
          for (std::size_t x = 0; x < chain[l].flags.size(); ++x)
            if (!chain[l].flags[x]) clear.push_back(x);
          if (clear.size() >= 2)
            return fail(formatted("Construct %d has more than one unspecified variables", chain[l].number));
          if (clear.size() != 1) continue;
          int u = chain[l].indicators[clear[0]];
          for (std::size_t step = 1; step < chain.size(); ++step) {
            _tab_cor_construct& mRec = chain[(l + step) % chain.size()];
            std::vector<std::size_t> candidates;
            for (std::size_t y = 0; y < mRec.indicators.size(); ++y) {
              int nv = EntryAt(record, mRec.indicators[y]);
              bool shares = false;
              for (int w : chain[l].indicators)
                if (w != u && nv != 0 && EntryAt(record, w) == nv) shares = true;
              if (!shares) candidates.push_back(y);
            }
            if (candidates.size() == 1) {
              chain[l].flags[clear[0]] = true;
              mRec.flags[candidates[0]] = true;
              correlate(record, u, mRec.indicators[candidates[0]]);
              changed = true;
            } else if (candidates.size() >= 2 && noted.empty()) {
              noted = formatted("Construct %d and %d have not been correlated correctlly.", chain[l].number, mRec.number);
            }
          }
        }
        if (!noted.empty()) return fail(noted);
      }
    }
    for (const auto& r : chain) settled[r.number] = true;
  }

  for (int k = 0; k < count; ++k)
    if (EntryAt(record, k) == 0) SetEntryAt(record, k, NextFreeNumberInRecord(record));
  // A record that the pairing could not complete is refused here rather than by the engine.
  std::string fault = engineFault(DyVarList, record, CmbConst.Count());
  if (!fault.empty()) return fail(fault);
  std::map<int, int> renumbered;
  for (int k = 0; k < count; ++k) {
    int old = EntryAt(record, k);
    auto it = renumbered.find(old);
    if (it == renumbered.end()) it = renumbered.emplace(old, static_cast<int>(renumbered.size()) + 1).first;
    SetEntryAt(record, k, it->second);
  }
  CorRecInfo.setText(record);
  return true;
}

}  // namespace winkestav
