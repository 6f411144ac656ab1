// The Correlated Errors page: the partner lists of a chosen variable, and
// Correlate and Uncorrelate. Variables of different constructs with the same
// number in the correlated indicator record have correlated errors.
#include "frontend/forms/correlation_chain.h"

namespace frontend {

using namespace correlation;

// The smallest positive number that no entry of the record holds.
int MainFormBase::NextFreeNumberInRecord(const std::string& record) {
  for (int n = 1;; ++n) {
    bool used = false;
    for (int k = 0; 2 * (k + 1) <= static_cast<int>(record.size()) && !used; ++k) used = EntryAt(record, k) == n;
    if (!used) return n;
  }
}

int MainFormBase::ChosenVariable(const std::string& name, int heldAt) const {
  const int count = static_cast<int>(DyVarList.size());
  if (heldAt >= 0 && heldAt < count && DyVarList[heldAt].name == name) return heldAt;
  for (int k = 0; k < count; ++k)
    if (DyVarList[k].name == name) return k;
  return -1;
}

// A variable of the available list was chosen.
void MainFormBase::CorAvailVarListClick() {
  int i = CorAvailVarList.ItemIndex();
  if (i < 0 || i >= static_cast<int>(DyVarList.size())) return;
  CorSelectedVar = CorAvailVarList.Item(i);
  corSelectedNode_ = i;
  corSelectedName_ = DyVarList[i].name;
  // A partner chosen for the previous variable is not one of this one's.
  corPartnerNode_ = -1;
  corPartnerName_.clear();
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
  if (i < 0 || i >= static_cast<int>(corMapNodes_.size()) || corMapNodes_[i] >= static_cast<int>(DyVarList.size()))
    return;
  CorPartnerVar = CorMapVarList.Item(i);
  corPartnerNode_ = corMapNodes_[i];
  corPartnerName_ = DyVarList[corPartnerNode_].name;
  PBCorConnect.setEnabled(true);
  PBCorDisconnect.setEnabled(false);
}

// A correlated partner was chosen: it can be uncorrelated.
void MainFormBase::CorVarListClick() {
  int i = CorVarList.ItemIndex();
  if (i < 0 || i >= static_cast<int>(corVarNodes_.size()) || corVarNodes_[i] >= static_cast<int>(DyVarList.size()))
    return;
  CorPartnerVar = CorVarList.Item(i);
  corPartnerNode_ = corVarNodes_[i];
  corPartnerName_ = DyVarList[corPartnerNode_].name;
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(true);
}

// Correlates the errors of the chosen variable and its partner, found by name
// now: a variable moved or removed since they were chosen leaves another at
// their old places.
void MainFormBase::PRCorConnectClick() {
  int count = static_cast<int>(DyVarList.size());
  int a = ChosenVariable(corSelectedName_, corSelectedNode_), b = ChosenVariable(corPartnerName_, corPartnerNode_);
  if (a < 0 || b < 0) {
    ShowMessage("Cannot find the corresponding dyadic variable");
    return;
  }
  corSelectedNode_ = a;
  corPartnerNode_ = b;
  std::string cor = fitted(CorRecInfo.Text(), count);
  correlate(cor, a, b);
  CorRecInfo.setText(cor);
  RefreshCorrelationLists();
  VerifyCorrelatedErrors(false);
  Modified = true;
}

// Takes the chosen partner, found by name now, out of its correlation; it gets a
// number of its own at the next check.
void MainFormBase::PBCorDisconnectClick() {
  int b = ChosenVariable(corPartnerName_, corPartnerNode_);
  if (b < 0) {
    ShowMessage("Cannot find the corresponding dyadic variable");
    return;
  }
  corPartnerNode_ = b;
  corSelectedNode_ = ChosenVariable(corSelectedName_, corSelectedNode_);
  std::string cor = fitted(CorRecInfo.Text(), static_cast<int>(DyVarList.size()));
  SetEntryAt(cor, b, 0);
  CorRecInfo.setText(cor);
  PBCorConnect.setEnabled(false);
  PBCorDisconnect.setEnabled(false);
  RefreshCorrelationLists();
  Modified = true;
}

}  // namespace frontend
