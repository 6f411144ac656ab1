// The Data Format page: the format-record type, one format for all groups or
// one per group, and a personality format of its own or combined with the
// dyadic one. The shown group's texts live in the edits until another group is
// shown or the study is saved; every other group's texts live in the arrays.
#include "winkestav/forms/frm_main.h"

namespace winkestav {

namespace {

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

int TFrm1::FormatRecordType() const {
  if (RadFmtInfo2.Checked()) return 1;
  if (RadFmtInfo3.Checked()) return 2;
  if (RadFmtInfo4.Checked()) return 3;
  return 0;
}

// A format-record type was chosen.
void TFrm1::RadFmtInfo1Click() {
  UpdateFormatRecordType(false);
  Modified = true;
}

// Switches the page to the chosen type. From the reader the edits and arrays
// already hold the file's texts and only the group list is set up.
void TFrm1::UpdateFormatRecordType(bool fromFile) {
  int type = FormatRecordType();
  bool combined = type == 0 || type == 1;
  bool perGroup = type == 1 || type == 3;
  if (!fromFile) {
    bool personalityChanged = false;
    if (combined && PerFmtEnabled) {
      SavedPerFormat = TxtFortranPer.Text();
      TxtFortranPer.Clear();
      PerFmtEnabled = false;
      TxtFortranPer.setEnabled(false);
      DFLabelPersonFmt.setEnabled(false);
      personalityChanged = true;
    } else if (!combined && !PerFmtEnabled) {
      TxtFortranPer.setText(SavedPerFormat);
      PerFmtEnabled = true;
      TxtFortranPer.setEnabled(true);
      DFLabelPersonFmt.setEnabled(true);
      personalityChanged = true;
    }
    if (PerGrpFmtShown && perGroup) {
      if (type == 3 && !GrpPerFormats) GrpPerFormats.emplace(NumGroups, TxtFortranPer.Text());
      return;
    }
    if (!PerGrpFmtShown && !perGroup && !personalityChanged) return;
  }
  if (perGroup) {
    LstGrpFmt.setEnabled(true);
    DFLabelGrp.setEnabled(true);
    PerGrpFmtShown = true;
    if (!GrpDyFormats) {
      GrpDyFormats.emplace(NumGroups, TxtFortran.Text());
      ShownFmtGrp = 0;
    }
    if (type == 3 && !GrpPerFormats) GrpPerFormats.emplace(NumGroups, TxtFortranPer.Text());
    GrowFormatArrays();
    FillGroupFormatList();
  } else {
    LstGrpFmt.Clear();
    LstGrpFmt.setEnabled(false);
    DFLabelGrp.setEnabled(false);
    PerGrpFmtShown = false;
  }
}

// Shows the formats of the group chosen in LstGrpFmt, keeping the edited ones.
void TFrm1::LstGrpFmtClick() {
  int i = LstGrpFmt.ItemIndex();
  if (!PerGrpFmtShown || !GrpDyFormats || i < 0 || i == ShownFmtGrp) return;
  GrowFormatArrays();
  bool wasModified = Modified;  // showing texts changes none of them
  StoreShownFormats();
  ShowFormatsOf(i);
  Modified = wasModified;
}

void TFrm1::StoreShownFormats() {
  if (!GrpDyFormats || ShownFmtGrp >= static_cast<int>(GrpDyFormats->size())) return;
  (*GrpDyFormats)[ShownFmtGrp] = TxtFortran.Text();
  if (!GrpPerFormats || ShownFmtGrp >= static_cast<int>(GrpPerFormats->size())) return;
  // A combined type keeps the shown group's personality text put aside.
  (*GrpPerFormats)[ShownFmtGrp] = FormatRecordType() == 3 ? TxtFortranPer.Text() : SavedPerFormat;
}

void TFrm1::ShowFormatsOf(int g) {
  ShownFmtGrp = g;
  TxtFortran.setText((*GrpDyFormats)[g]);
  if (!GrpPerFormats) return;
  if (FormatRecordType() == 3)
    TxtFortranPer.setText((*GrpPerFormats)[g]);
  else
    SavedPerFormat = (*GrpPerFormats)[g];
}

void TFrm1::GrowFormatArrays() {
  auto grow = [this](std::optional<std::vector<std::string>>& formats) {
    if (formats && static_cast<int>(formats->size()) < NumGroups) formats->resize(NumGroups);
  };
  grow(GrpDyFormats);
  grow(GrpPerFormats);
}

void TFrm1::FillGroupFormatList() {
  LstGrpFmt.Clear();
  for (int g = 1; g <= NumGroups; ++g) LstGrpFmt.Add("Group " + std::to_string(g));
  if (GrpDyFormats) {
    StoreShownFormats();
    // A shown group beyond the count gives way to the last group.
    if (ShownFmtGrp >= NumGroups) ShowFormatsOf(NumGroups - 1);
  }
  LstGrpFmt.setItemIndex(ShownFmtGrp);
}

std::string TFrm1::GroupFormatFault() const {
  int type = FormatRecordType();
  if (type != 1 && type != 3) return {};
  auto text = [this](const std::optional<std::vector<std::string>>& formats, const ctl::Edit& edit, int g) {
    if (g == ShownFmtGrp) return edit.Text();
    return formats && g < static_cast<int>(formats->size()) ? (*formats)[g] : std::string();
  };
  for (int g = 0; g < NumGroups; ++g) {
    std::string group = "group " + std::to_string(g + 1);
    if (blank(text(GrpDyFormats, TxtFortran, g))) return "the format text of " + group + " is empty";
    if (type == 3 && CmbPerVar.Count() > 0 && blank(text(GrpPerFormats, TxtFortranPer, g)))
      return "the personality format text of " + group + " is empty";
  }
  return {};
}

}  // namespace winkestav
