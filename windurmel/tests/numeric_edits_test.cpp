// The numbers of the Basic page that a save refuses: a whole number outside what
// DURMEL takes is named with its limits, a text that is no number as such.
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

using NumericEdits = BlockStudy;

TEST_F(NumericEdits, ASaveRefusesANumberOutsideItsLimitsNamingThem) {
  const struct {
    ctl::Edit TFrm1::*edit;
    const char* text;
    const char* reason;
  } cases[] = {
      {&TFrm1::TxtNumGroups, "-7", "the number of groups \"-7\" must be between 1 and 999"},
      {&TFrm1::TxtNumGroups, "0", "the number of groups \"0\" must be between 1 and 999"},
      {&TFrm1::TxtNumGroups, "1000", "the number of groups \"1000\" must be between 1 and 999"},
      {&TFrm1::TxtNumSubGroup1, "-3", "the size of subgroup 1 \"-3\" must be between 2 and 25"},
      {&TFrm1::TxtNumSubGroup1, "1", "the size of subgroup 1 \"1\" must be between 2 and 25"},
      {&TFrm1::TxtNumSubGroup2, "26", "the size of subgroup 2 \"26\" must be between 2 and 25"},
      {&TFrm1::TxtNumSubGroup2, "12345678901", "the size of subgroup 2 \"12345678901\" must be between 2 and 25"},
      {&TFrm1::TxtNumSubGroup2, "-", "the size of subgroup 2 \"-\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    sizes("5", "4", "2");
    addDyadic("LIKING");
    (form.*c.edit).setText(c.text);
    dialogs.boxes.clear();
    EXPECT_EQ(save("study.set"), "");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(dialogs.boxes[0].text.find(c.reason), std::string::npos) << dialogs.boxes[0].text;
    EXPECT_EQ(dialogs.boxes[0].kind, ctl::MessageKind::Warning);
    dialogs.answer(ctl::Answer::No);
    form.FileNewItem.userClick();
  }
  // Within the limits the study is saved.
  sizes("2", "25", "999");
  addDyadic("LIKING");
  EXPECT_NE(save("study.set"), "");
}

}  // namespace
}  // namespace windurmel::testing
