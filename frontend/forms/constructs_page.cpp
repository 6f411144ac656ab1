// The Constructs page: constructs in creation order (a construct's number is
// its position in CmbConst), and the assignment of dyadic variables to them.
// A variable names its construct by number, so equal names never mix two
// constructs up; removing a construct moves the numbers after it down by one.
#include <algorithm>
#include <cctype>

#include "frontend/forms/main_form_base.h"
#include "frontend/forms/trimmed.h"
#include "frontend/forms/record_entries.h"

namespace frontend {

namespace {

// Two names that differ at most in letter case.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Binds the handlers of the Constructs and Correlated Errors pages.
void MainFormBase::bindConstructHandlers() {
  CmdConstAdd.OnClick = [this] { CmdConstAddClick(); };
  CmdConstRem.OnClick = [this] { CmdConstRemClick(); };
  TxtConstruct.OnKeyPress = CmbConst.OnKeyPress = [this](char& key) { CmbConstKeyPress(key); };
  CmbConst.OnKeyDown = [this](ctl::Key key) { CmbConstKeyDown(key); };
  CmbConst.OnClick = [this] { CmdConstSelClick(); };
  CmdVarsConstAdd.OnClick = [this] { CmdVarsConstAddClick(); };
  CmdVarsConstRem.OnClick = [this] { CmdVarsConstRemClick(); };
  PageControl1.OnChange = [this] { PageControl1Change(); };
  CorAvailVarList.OnClick = [this] { CorAvailVarListClick(); };
  CorMapVarList.OnClick = [this] { CorMapVarListClick(); };
  CorVarList.OnClick = [this] { CorVarListClick(); };
  PBCorConnect.OnClick = [this] { PRCorConnectClick(); };
  PBCorDisconnect.OnClick = [this] { PBCorDisconnectClick(); };
}

// New: no construct is edited and no correlation variable chosen.
void MainFormBase::ResetConstructPageState() {
  EditedConstruct = 0;
  lstVarsNodes_.clear();
  lstVarsConstNodes_.clear();
  corMapNodes_.clear();
  corVarNodes_.clear();
  corSelectedNode_ = corPartnerNode_ = -1;
  corSelectedName_.clear();
  corPartnerName_.clear();
}

// Adds the typed construct; a name that exists (in any letter case) is ignored.
void MainFormBase::CmdConstAddClick() {
  std::string name = Trimmed(TxtConstruct.Text());
  TxtConstruct.setText(name);
  if (name.empty()) return;
  for (const std::string& existing : CmbConst.Items())
    if (sameIgnoringCase(existing, name)) return;
  if (CmbConst.Count() >= kMaxConstructs) {
    Warning("There cannot be more than 20 constructs");
    return;
  }
  CmbConst.Add(name);
  EditedConstruct = CmbConst.Count();
  LblConstVar.setCaption(name);
  TxtConstruct.Clear();
  TxtConstruct.SetFocus();
  if (!CorError.TabVisible() && CmbConst.Count() >= 2) CorError.setTabVisible(true);
  RebuildConstructRecord();
  Modified = true;
  // The lists follow the label: the new construct has no variables yet.
  LstVarsRefresh();
}

// Removes the selected construct; its variables are released and lose their
// correlated errors.
void MainFormBase::CmdConstRemClick() {
  int s = CmbConst.ItemIndex();
  if (s < 0) return;
  int removed = s + 1;
  std::string cor = CorRecInfo.Text();
  for (int k = 0; k < static_cast<int>(DyVarList.size()); ++k) {
    _variable& v = DyVarList[k];
    if (v.construct == removed) {
      v.construct = 0;
      SetEntryAt(cor, k, 0);
    } else if (v.construct > removed) {
      --v.construct;
    }
  }
  CorRecInfo.setText(cor);
  EditedConstruct = 0;
  LblConstVar.setCaption("none selected");
  CmdVarsConstAdd.setEnabled(false);
  CmdVarsConstRem.setEnabled(false);
  CmbConst.Delete(s);
  LstVarsRefresh();
  if (CmbConst.Count() < 2) CorError.setTabVisible(false);
  RebuildConstructRecord();
  Modified = true;
}

// Enter in the name edit or the list adds the typed construct.
void MainFormBase::CmbConstKeyPress(char& key) {
  if (key == 13) CmdConstAddClick();
}

// The Delete key in the list removes the selected construct.
void MainFormBase::CmbConstKeyDown(ctl::Key key) {
  if (key == ctl::Key::Delete) CmdConstRemClick();
}

// Makes the chosen construct the one whose variables are edited.
void MainFormBase::CmdConstSelClick() {
  int s = CmbConst.ItemIndex();
  if (s < 0) return;
  EditedConstruct = s + 1;
  LblConstVar.setCaption(CmbConst.Item(s));
  LstVarsRefresh();
  CmdVarsConstAdd.setEnabled(true);
  CmdVarsConstRem.setEnabled(true);
}

// Refills the variables without a construct and those of the edited construct.
void MainFormBase::LstVarsRefresh() {
  LstVars.Clear();
  LstVarsConst.Clear();
  lstVarsNodes_.clear();
  lstVarsConstNodes_.clear();
  for (int k = 0; k < static_cast<int>(DyVarList.size()); ++k) {
    const _variable& v = DyVarList[k];
    if (v.construct == 0) {
      LstVars.Add(v.name);
      lstVarsNodes_.push_back(k);
    } else if (v.construct == EditedConstruct) {
      LstVarsConst.Add(v.name);
      lstVarsConstNodes_.push_back(k);
    }
  }
}

namespace {

// Every variable of the construct loses its correlated indicator number.
void clearCorrelations(const std::vector<_variable>& variables, int construct, ctl::Edit& corRecInfo) {
  if (corRecInfo.Text().empty()) return;
  std::string cor = corRecInfo.Text();
  for (int k = 0; k < static_cast<int>(variables.size()); ++k)
    if (variables[k].construct == construct) SetEntryAt(cor, k, 0);
  corRecInfo.setText(cor);
}

}  // namespace

// Puts the selected variables into the edited construct.
void MainFormBase::CmdVarsConstAddClick() {
  if (EditedConstruct < 1 || EditedConstruct > CmbConst.Count()) return;
  bool any = false;
  for (int i = 0; i < LstVars.Count() && i < static_cast<int>(lstVarsNodes_.size()); ++i) {
    if (!LstVars.Selected(i)) continue;
    DyVarList[lstVarsNodes_[i]].construct = EditedConstruct;
    any = true;
  }
  if (any) {
    clearCorrelations(DyVarList, EditedConstruct, CorRecInfo);
    RebuildConstructRecord();
    Modified = true;
  }
  LstVarsRefresh();
}

// Takes the selected variables out of their construct.
void MainFormBase::CmdVarsConstRemClick() {
  bool any = false;
  for (int i = 0; i < LstVarsConst.Count() && i < static_cast<int>(lstVarsConstNodes_.size()); ++i) {
    if (!LstVarsConst.Selected(i)) continue;
    _variable& v = DyVarList[lstVarsConstNodes_[i]];
    clearCorrelations(DyVarList, v.construct, CorRecInfo);
    v.construct = 0;
    any = true;
  }
  if (any) {
    RebuildConstructRecord();
    Modified = true;
  }
  LstVarsRefresh();
}

// A page was chosen: the construct lists, and the correlation lists while
// their tab is shown, are brought up to date.
void MainFormBase::PageControl1Change() {
  LstVarsRefresh();
  if (CorError.TabVisible()) RebuildConstructRecord();
}

// Rebuilds the construct designation record from DyVarList and refills the
// available variables of the Correlated Errors page.
void MainFormBase::RebuildConstructRecord() {
  CorAvailVarList.Clear();
  CorMapVarList.Clear();
  CorVarList.Clear();
  corMapNodes_.clear();
  corVarNodes_.clear();
  std::string record;
  for (const _variable& v : DyVarList) {
    record += TwoDigits(v.construct);
    CorAvailVarList.Add(v.name);
  }
  if (static_cast<int>(DyVarList.size()) != CmbDyVar.Count()) ShowMessage("Data inconsistency");
  ConRecInfo.setText(record);
  if (CorRecInfo.Text().empty()) {
    std::string cor;
    for (int k = 1; k <= static_cast<int>(DyVarList.size()); ++k) cor += TwoDigits(k);
    CorRecInfo.setText(cor);
  }
}

// Before a save with constructs: every variable without one becomes a
// construct of its own, named like the variable.
void MainFormBase::FillMissingConstructs() {
  if (CmbConst.Count() == 0) return;
  for (_variable& v : DyVarList) {
    if (v.construct != 0) continue;
    CmbConst.Add(v.name);
    v.construct = CmbConst.Count();
  }
  std::string record;
  for (const _variable& v : DyVarList) record += TwoDigits(v.construct);
  ConRecInfo.setText(record);
  if (CmbConst.Count() >= 2) CorError.setTabVisible(true);
  LstVarsRefresh();
}

}  // namespace frontend
