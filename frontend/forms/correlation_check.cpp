// The check of the correlated indicator record before a save: the engine wants
// correlated constructs to have equally many indicators, each paired with
// exactly one indicator of the other construct, and no two indicators of one
// construct sharing a number.
#include <map>

#include "frontend/forms/correlation_chain.h"

namespace frontend {

using namespace correlation;

namespace {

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
        return formatted("Construct %d and %d have different number of variables.", k, l);
      if (shared != ks.size()) return formatted("Construct %d and %d have not been correlated correctlly.", k, l);
    }
  return {};
}

}  // namespace

std::vector<std::pair<int, int>> MainFormBase::CorrelatedPairs() const {
  const std::string& record = CorRecInfo.Text();
  const int count = std::min<int>(DyVarList.size(), record.size() / 2);
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (DyVarList[i].construct != 0 && DyVarList[j].construct != 0 &&
          DyVarList[i].construct != DyVarList[j].construct && EntryAt(record, i) != 0 &&
          EntryAt(record, i) == EntryAt(record, j))
        pairs.emplace_back(i, j);
  return pairs;
}

// Checks the correlated indicator record against the constructs, pairs the
// indicators that the pairing leaves only one way to pair, gives every
// unnumbered variable a number of its own and renumbers from 01. False, with
// the record unchanged (apart from single-indicator fixes), when the
// correlations cannot be what the engine accepts; with messages, the save this
// check belongs to is then shown refused.
bool MainFormBase::VerifyCorrelatedErrors(bool showMessages) {
  if (CmbConst.Count() == 0) return true;
  const int count = static_cast<int>(DyVarList.size());
  const std::string original = CorRecInfo.Text();
  std::string record = fitted(original, count);
  std::string committed = original;  // receives the single-indicator fixes at once
  bool committedChanged = false;

  auto fail = [&](const std::string& message) {
    if (committedChanged) CorRecInfo.setText(committed);
    if (showMessages) ShowNotSaved(message);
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
            return fail(formatted("Construct %d and %d have different number of variables.", c, d));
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

}  // namespace frontend
