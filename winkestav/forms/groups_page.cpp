// The Basic page's groups: the number of groups, one common size or a size per
// group, and the subjects dropped from every group or from single groups.
#include <algorithm>
#include <stdexcept>

#include "winkestav/forms/frm_main.h"

namespace winkestav {

using namespace frontend;

namespace {

constexpr int kMinGroups = 1;
constexpr int kMaxGroups = 999;
constexpr int kMinGroupSize = 3;
constexpr int kMaxGroupSize = 25;

std::string subjectItem(int subject, bool dropped) {
  return "Subject " + std::to_string(subject) + (dropped ? " D" : "");
}

bool endsDropped(const std::string& item) { return item.size() >= 2 && item.compare(item.size() - 2, 2, " D") == 0; }

}  // namespace

int TFrm1::SelectedGroup() const { return LstGroups.ItemIndex() + 1; }

int TFrm1::GroupSize(int g) const {
  if (ChkVarGrpSize.Checked() && GrpSizes && g >= 1 && g <= static_cast<int>(GrpSizes->size()))
    return (*GrpSizes)[g - 1];
  return CommonGrpSize;
}

// Rebuilds the group list, the group sizes and the per-group formats for the
// number of groups typed; runs on every change of the count.
void TFrm1::UpdateGroups() {
  if (TxtNumGroups.Text().empty()) {
    Modified = true;
    return;
  }
  int n = WholeNumber(TxtNumGroups);
  // A corrected text runs this rebuild again before this run goes on.
  if (n < kMinGroups) TxtNumGroups.setText(std::to_string(kMinGroups));
  if (n > kMaxGroups) TxtNumGroups.setText(std::to_string(kMaxGroups));
  LstGroups.Clear();
  LstGroups.setEnabled(true);
  PrevNumGroups = NumGroups;
  NumGroups = std::stoi(TxtNumGroups.Text());
  if (ChkVarGrpSize.Checked()) ResizeGroupSizes();
  for (int g = 1; g <= NumGroups; ++g) LstGroups.Add("Group " + std::to_string(g));
  GrowFormatArrays();
  if (PerGrpFmtShown) FillGroupFormatList();
  UpdateDropped();
  Modified = true;
}

void TFrm1::ResizeGroupSizes() {
  std::vector<int> sizes(NumGroups, kMinGroupSize);
  if (GrpSizes) std::copy_n(GrpSizes->begin(), std::min<std::size_t>(GrpSizes->size(), sizes.size()), sizes.begin());
  GrpSizes = std::move(sizes);
}

// Switches between one size for all groups and a size per group.
void TFrm1::ChkVarGrpSizeClick() {
  UpdateGroups();
  // An empty count rebuilds nothing; the groups there are still need their sizes.
  if (ChkVarGrpSize.Checked() && (!GrpSizes || static_cast<int>(GrpSizes->size()) != NumGroups)) ResizeGroupSizes();
  if (ChkDropSub.Checked()) {
    if (ChkVarGrpSize.Checked()) {
      ChkDropSubSame.setChecked(false);
      ChkDropSubSame.setEnabled(false);
    } else {
      ChkDropSubSame.setEnabled(true);
      ChkDropSubSame.setChecked(true);
    }
  }
  LstGroups.setItemIndex(0);
  LstGroupsClick();
  Modified = true;
}

// Shows the stored size of the selected group (or the common size) and its subjects.
void TFrm1::LstGroupsClick() {
  int g = SelectedGroup();
  if (g < 1) return;
  if (ChkVarGrpSize.Checked()) {
    LblGrpSize.setCaption("Number in Group " + std::to_string(g));
  } else {
    LblGrpSize.setCaption("Size of all groups:");
  }
  TxtNumInGroup.setText(std::to_string(GroupSize(g)));
  UpdateDropped();
}

// Enter in the size edit stores the size.
void TFrm1::FormKeyPress(char& key) {
  if (key != 13) return;
  key = 0;
  StoreGroupSize();
}

void TFrm1::BTNentergroupClick() { StoreGroupSize(); }

bool TFrm1::TakeGroupSize() {
  if (TxtNumInGroup.Text().empty()) {
    TxtNumInGroup.setText(std::to_string(kMinGroupSize));
  } else {
    int n = WholeNumber(TxtNumInGroup);
    if (n < kMinGroupSize) TxtNumInGroup.setText(std::to_string(kMinGroupSize));
    if (n > kMaxGroupSize) TxtNumInGroup.setText(std::to_string(kMaxGroupSize));
  }
  int size = std::stoi(TxtNumInGroup.Text());
  int* stored = &CommonGrpSize;
  if (ChkVarGrpSize.Checked()) {
    int g = SelectedGroup();
    if (g < 1 || !GrpSizes || g > static_cast<int>(GrpSizes->size())) return false;
    stored = &(*GrpSizes)[g - 1];
  }
  if (*stored == size) return true;
  *stored = size;
  Modified = true;
  UpdateDropped();
  return true;
}

// Stores the size typed, corrected into 3 to 25; with sizes per group the next
// group is selected, so that sizes can be typed group after group.
void TFrm1::StoreGroupSize() {
  bool stored = TakeGroupSize();
  if (!ChkVarGrpSize.Checked()) {
    UpdateDropped();
    return;
  }
  if (stored) {
    int g = SelectedGroup();
    int next = g < LstGroups.Count() ? g + 1 : 1;
    LstGroups.setItemIndex(next - 1);
    TxtNumInGroup.setText(std::to_string(GroupSize(next)));
    TxtNumInGroup.SetFocus();
    TxtNumInGroup.SelectAll();
  }
  LstGroupsClick();
}

// A size left in the edit without Enter is the size the window shows, so it is
// stored as Enter stores it, without moving to the next group. A text that is
// no whole number stays as typed and is why a save is refused.
std::string TFrm1::TakeTypedValues() {
  try {
    TakeGroupSize();
  } catch (const std::invalid_argument&) {
    return "the group size \"" + TxtNumInGroup.Text() + "\" is not a whole number";
  }
  return {};
}

// Dropped subjects on or off; off forgets every drop.
void TFrm1::ChkDropSubClick() {
  bool on = ChkDropSub.Checked();
  DropSub.setEnabled(on);
  CmbDrop.setEnabled(on);
  CmdDrop.setEnabled(on);
  if (!on) {
    ChkDropSubSame.setEnabled(false);
  } else if (ChkVarGrpSize.Checked()) {
    ChkDropSubSame.setChecked(false);
    ChkDropSubSame.setEnabled(false);
  } else {
    ChkDropSubSame.setEnabled(true);
  }
  UpdateDropped();
  Modified = true;
}

// "Same for Each Group" switched: the other kind of drops stays in DropList.
void TFrm1::DropSubSameCallback() {
  UpdateDropped();
  Modified = true;
}

// Lists the subjects of the selected group (or of every group) with their drop marks.
void TFrm1::UpdateDropped() {
  CmbDrop.Clear();
  if (!ChkDropSub.Checked()) {
    DropList.clear();
    return;
  }
  int group = ChkDropSubSame.Checked() && !ChkVarGrpSize.Checked() ? 0 : SelectedGroup();
  if (group == 0 && !ChkDropSubSame.Checked()) return;  // no group chosen
  int size = group == 0 ? CommonGrpSize : GroupSize(group);
  for (int s = 1; s <= size; ++s) {
    bool dropped = std::any_of(DropList.begin(), DropList.end(),
                               [&](const DroppedSubject& d) { return d.group == group && d.subject == s; });
    CmbDrop.Add(subjectItem(s, dropped));
  }
}

// Drops the chosen subject, or restores it when it is dropped.
void TFrm1::CmdDropClick() {
  int s = CmbDrop.ItemIndex() + 1;
  if (s < 1) return;
  int k = ChkDropSubSame.Checked() ? 0 : SelectedGroup();
  if (k == 0 && !ChkDropSubSame.Checked()) return;  // no group chosen
  if (endsDropped(CmbDrop.Item(s - 1))) {
    auto entry = std::find_if(DropList.begin(), DropList.end(),
                              [&](const DroppedSubject& d) { return d.group == k && d.subject == s; });
    if (entry != DropList.end()) DropList.erase(entry);
    CmbDrop.Replace(s - 1, subjectItem(s, false));
  } else {
    DropList.push_back({k, s});
    CmbDrop.Replace(s - 1, CmbDrop.Item(s - 1) + " D");
  }
  Modified = true;
}

}  // namespace winkestav
