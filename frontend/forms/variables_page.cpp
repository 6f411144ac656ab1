// The Variables page: dyadic and personality variables, self measures and
// reverse scoring. Item i of CmbDyVar stands for entry i of DyVarList, so that
// every command acts on the selected variable even when two share a name.
#include <algorithm>
#include <utility>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/trimmed.h"

namespace frontend {

namespace {

std::string itemText(const _variable& v) { return v.reversed ? v.name + " R" : v.name; }

// Swaps two two-digit entries of a record text when it holds both.
void swapEntries(ctl::Edit& record, int a, int b) {
  std::string t = record.Text();
  int hi = std::max(a, b);
  if (static_cast<int>(t.size()) < 2 * (hi + 1)) return;
  std::swap_ranges(t.begin() + 2 * a, t.begin() + 2 * a + 2, t.begin() + 2 * b);
  record.setText(t);
}

// Moves the selected item one place up or down; the index it moved from and to, or nothing.
bool moveSelected(ctl::ListBox& list, ctl::UDBtnType button, int& from, int& to) {
  int i = list.ItemIndex();
  from = i;
  if (button == ctl::UDBtnType::btNext) {
    if (i <= 0) return false;
    to = i - 1;
  } else {
    if (i < 0 || i + 1 >= list.Count()) return false;
    to = i + 1;
  }
  list.Move(from, to);
  list.setItemIndex(to);
  return true;
}

}  // namespace

// Adds the typed dyadic variable at the end of the list.
void MainFormBase::CmdDyVarAddClick() {
  std::string name = Trimmed(TxtDyVars.Text());
  TxtDyVars.setText(name);
  if (name.empty()) return;
  if (CmbDyVar.Count() >= kMaxDyadicVariables) {
    Warning("There cannot be more than 20 dyadic variables");
    return;
  }
  CmbDyVar.Add(name);
  DyVarList.push_back({name, 0, 0});
  TxtDyVars.Clear();
  TxtDyVars.SetFocus();
  if (!CorRecInfo.Text().empty()) CorRecInfo.setText(CorRecInfo.Text() + "00");
  RebuildConstructRecord();
  Modified = true;
}

// Removes the selected dyadic variable with its correlated indicator entry.
void MainFormBase::CmdDyVarRemClick() {
  int p = CmbDyVar.ItemIndex();
  if (p < 0) return;
  if (p < static_cast<int>(DyVarList.size())) DyVarList.erase(DyVarList.begin() + p);
  CmbDyVar.Delete(p);
  TxtDyVars.Clear();
  std::string cor = CorRecInfo.Text();
  if (static_cast<int>(cor.size()) >= 2 * (p + 1)) CorRecInfo.setText(cor.erase(2 * p, 2));
  RebuildConstructRecord();
  Modified = true;
}

// Renames the selected dyadic variable to the typed name, which may be empty.
void MainFormBase::CmdDyVarRenameClick() {
  int p = CmbDyVar.ItemIndex();
  if (p >= 0) {
    std::string name = Trimmed(TxtDyVars.Text());
    TxtDyVars.setText(name);
    if (p < static_cast<int>(DyVarList.size())) {
      DyVarList[p].name = name;
      CmbDyVar.Replace(p, itemText(DyVarList[p]));
    } else {
      CmbDyVar.Replace(p, name);
    }
    TxtDyVars.Clear();
  }
  if (CmbDyVar.Count() > 0) Modified = true;
}

// Copies the chosen item into the name edit, where a rename starts.
void MainFormBase::CmbDyVarClick() {
  int p = CmbDyVar.ItemIndex();
  if (p >= 0) TxtDyVars.setText(CmbDyVar.Item(p));
}

// Marks the selected variable reverse scored, or takes the mark away.
void MainFormBase::CmdDyVarRevClick() {
  int p = CmbDyVar.ItemIndex();
  if (p < 0 || p >= static_cast<int>(DyVarList.size())) return;
  _variable& v = DyVarList[p];
  v.reversed = v.reversed ? 0 : 1;
  CmbDyVar.Replace(p, itemText(v));
  TxtDyVars.Clear();
  Modified = true;
}

// Moves the selected dyadic variable one place; its construct and correlated
// indicator numbers move with it.
void MainFormBase::UDDyClick(ctl::UDBtnType button) {
  int from = 0, to = 0;
  if (moveSelected(CmbDyVar, button, from, to)) {
    if (std::max(from, to) < static_cast<int>(DyVarList.size())) std::swap(DyVarList[from], DyVarList[to]);
    swapEntries(CorRecInfo, from, to);
    swapEntries(ConRecInfo, from, to);
  }
  Modified = true;
}

// Enter adds the typed variable.
void MainFormBase::TxtDyVarsKeyPress(char& key) {
  if (key == 13) CmdDyVarAddClick();
}

// The Delete key removes the selected variable.
void MainFormBase::CmbDyVarKeyDown(ctl::Key key) {
  if (key == ctl::Key::Delete) CmdDyVarRemClick();
}

// Adds the typed personality variable.
void MainFormBase::CmdPerVarAddClick() {
  std::string name = Trimmed(TxtPerVars.Text());
  TxtPerVars.setText(name);
  if (name.empty()) return;
  if (CmbPerVar.Count() >= kMaxPersonalityVariables) {
    Warning("There cannot be more than 20 personality variables");
    return;
  }
  CmbPerVar.Add(name);
  TxtPerVars.Clear();
  TxtPerVars.SetFocus();
  GroupBoxPV.setEnabled(true);
  RBPerBeforeDy.setEnabled(true);
  RBPerAfterDy.setEnabled(true);
  Modified = true;
}

// Removes the selected personality variable.
void MainFormBase::CmdPerVarRemClick() {
  int p = CmbPerVar.ItemIndex();
  if (p < 0) return;
  CmbPerVar.Delete(p);
  TxtPerVars.Clear();
  Modified = true;
  if (CmbPerVar.Count() == 0) {
    GroupBoxPV.setEnabled(false);
    RBPerBeforeDy.setEnabled(false);
    RBPerAfterDy.setEnabled(false);
  }
}

// Renames the selected personality variable.
void MainFormBase::CmdPerVarRenameClick() {
  int p = CmbPerVar.ItemIndex();
  if (p >= 0) {
    std::string name = Trimmed(TxtPerVars.Text());
    TxtPerVars.setText(name);
    CmbPerVar.Replace(p, name);
    TxtPerVars.Clear();
  }
  if (CmbPerVar.Count() > 0) Modified = true;
}

void MainFormBase::CmbPerVarClick() {
  int p = CmbPerVar.ItemIndex();
  if (p >= 0) TxtPerVars.setText(CmbPerVar.Item(p));
}

// Moves the selected personality variable one place.
void MainFormBase::UDPerClick(ctl::UDBtnType button) {
  int from = 0, to = 0;
  moveSelected(CmbPerVar, button, from, to);
  Modified = true;
}

void MainFormBase::TxtPerVarsKeyPress(char& key) {
  if (key == 13) CmdPerVarAddClick();
}

void MainFormBase::CmbPerVarKeyDown(ctl::Key key) {
  if (key == ctl::Key::Delete) CmdPerVarRemClick();
}

// Reverse scoring on or off; off takes every reverse mark away.
void MainFormBase::ChkReverseVarClick() {
  if (ChkReverseVar.Checked()) {
    CmdDyVarRev.setEnabled(true);
    LBLRevScore.setVisible(true);
    TxtRevScore.setVisible(true);
    CmdDyVarRename.setEnabled(false);
  } else {
    CmdDyVarRev.setEnabled(false);
    LBLRevScore.setVisible(false);
    TxtRevScore.setVisible(false);
    CmdDyVarRename.setEnabled(true);
    for (int i = 0; i < static_cast<int>(DyVarList.size()); ++i) {
      if (!DyVarList[i].reversed) continue;
      DyVarList[i].reversed = 0;
      if (i < CmbDyVar.Count()) CmbDyVar.Replace(i, DyVarList[i].name);
    }
  }
  Modified = true;
}

}  // namespace frontend
