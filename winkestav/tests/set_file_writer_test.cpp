// The set-file writer against golden set files typed from the record layouts,
// each study entered through the form, plus the problem-record column of every
// output, effect and interaction option.
#include "writer_fixture.h"

namespace winkestav::testing {
namespace {

using GoldenSetFile = WriterTest;

// A study straight from the New command, with no names or options entered, must still give a
// complete set file. The save also has to clear Modified, or the form would go on asking about
// changes already on disk.
TEST_F(GoldenSetFile, NoVariables) {
  EXPECT_EQ(save("study.set"), golden("no-variables.set"));
  EXPECT_FALSE(form.Modified);
}

// Names are right-aligned in fields of ten columns, so eight of them end exactly at column 80 and
// no second names record may follow. RESPECTFUL has ten letters and fills its field without a
// blank before it.
TEST_F(GoldenSetFile, EightNamesFillOneRecord) {
  form.TxtProgTitle.userEdit("Eight dyadic variables");
  for (const char* name : {"LIKING", "TRUST", "DISTANCE", "V4", "RESPECTFUL", "A", "BB", "CCC"}) addDyadic(name);
  setGroups(2);
  setCommonSize(5);
  form.RadOut2.userClick();
  form.RadAP1.userClick();
  form.RadIE2.userClick();
  form.ChkSelfM.userClick();
  form.TxtFortran.userEdit("(8F2.0)");
  EXPECT_EQ(save("study.set"), golden("eight-names.set"));
}

// A size takes two columns and a comma, except that the last has no comma: 26 * 3 + 2 = 80, so 27
// sizes just fit one record. Sixteen names of ten columns need two.
TEST_F(GoldenSetFile, SixteenNamesAnd27GroupSizesFillTwoAndOneRecords) {
  form.TxtProgTitle.userEdit("Sixteen variables, 27 groups");
  for (int i = 1; i <= 16; ++i) addDyadic((i < 10 ? "V0" : "V") + std::to_string(i));
  addPersonality("EXTRA");
  addPersonality("AGREE");
  form.RBPerAfterDy.userClick();
  setGroups(27);
  // 3 to 25 gives 23 sizes and 3 to 6 four more, one for each of the 27 groups.
  std::vector<int> sizes;
  for (int s = 3; s <= 25; ++s) sizes.push_back(s);
  for (int s = 3; s <= 6; ++s) sizes.push_back(s);
  setSizes(sizes);
  form.ChkJacknife.userClick();
  form.ChkSelfM.userClick();
  form.ChkTechOut.userClick();
  form.ChkDyRec.userClick();
  form.RadInpPat2.userClick();
  form.RadOut4.userClick();
  form.RadAP2.userClick();
  form.RadIE3.userClick();
  form.TxtFortran.userEdit("(16F2.0,2F3.0)");
  EXPECT_EQ(save("study.set"), golden("sixteen-names-27-groups.set"));
}

TEST_F(GoldenSetFile, TwentyEightGroupsWithDropsPerGroupWriteOnlyTheDigitsOfExistingSubjects) {
  form.TxtProgTitle.userEdit("Twenty-eight groups");
  addDyadic("LIKING");
  addDyadic("TRUST");
  setGroups(28);
  std::vector<int> sizes(28, 4);
  sizes.front() = 6;
  sizes.back() = 5;
  setSizes(sizes);
  form.ChkDropSub.userClick();
  // With this box cleared, drops carry a group number counted from 1; group 0 marks a drop made
  // for all groups alike.
  form.ChkDropSubSame.setChecked(false);
  // Beyond the groups, beyond group 2's size, and of the other kind: kept, not written.
  form.DropList = {{1, 2}, {29, 1}, {1, 6}, {2, 5}, {28, 5}, {0, 1}, {3, 1}};
  form.TxtFortran.userEdit("(2F1.0)");
  // A drop record has one digit per subject, 0 for a dropped one. Group 1 has six subjects and
  // loses 2 and 6, which gives 101110; group 2 has four, so its drop of subject 5 leaves 1111.
  EXPECT_EQ(save("study.set"), golden("28-groups-drops-per-group.set"));
  EXPECT_EQ(form.DropList.size(), 7u);
}

TEST_F(GoldenSetFile, SameDropsWithAFormatPerGroupStoreTheShownGroupsEditFirst) {
  form.TxtProgTitle.userEdit("Same drops, one format per group");
  for (const char* name : {"A", "B", "C"}) addDyadic(name);
  setGroups(5);
  setCommonSize(6);
  form.ChkDropSub.userClick();
  form.ChkDropSubSame.setChecked(true);
  // Only group 0 entries within the common size of 6 count here, so subjects 2 and 5 are dropped
  // and the single record is 101101.
  form.DropList = {{0, 2}, {0, 7}, {3, 1}, {0, 5}};
  form.RadFmtInfo2.userClick();
  // Longer than 80 characters, so the text runs on into a second format record.
  const std::string a90 =
      "(1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,10X,T1,3F1)";
  form.GrpDyFormats = std::vector<std::string>{a90, "stale", "(3I1)", "(3F1.0)", "(3F2.0)"};
  // The index counts from 0, so the edit belongs to group 2, whose stored text is "stale". The
  // save must put the edit's text into that slot before it writes the formats.
  form.ShownFmtGrp = 1;
  form.TxtFortran.setText("(3F1.0,1X)");
  EXPECT_EQ(save("study.set"), golden("same-drops-format-per-group.set"));
  EXPECT_EQ((*form.GrpDyFormats)[1], "(3F1.0,1X)");
}

TEST_F(GoldenSetFile, ReversedVariablesAndSeparateFormats) {
  form.TxtProgTitle.userEdit("Reversed variables, separate formats");
  for (const char* name : {"LIKING", "TRUST", "DISTANCE"}) addDyadic(name);
  addPersonality("EXTRA");
  setCommonSize(4);
  form.ChkReverseVar.userClick();
  // Clicked last to first on purpose: the digits follow the order of the variables, not of the
  // clicks, so TRUST and DISTANCE give 011 after the five-column sum 00008.
  for (int item : {2, 1}) {
    form.CmbDyVar.userClick(item);
    form.CmdDyVarRev.userClick();
  }
  form.TxtRevScore.userEdit(" 8  ");
  form.RadOut3.userClick();
  form.RadAP5.userClick();
  form.RadIE1.userClick();
  form.RadFmtInfo3.userClick();
  form.TxtFortran.setText(
      "(1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,1X,T1,3F1.0)");
  form.TxtFortranPer.setText("(T5,F1.0,1X,11X,10X)");
  EXPECT_EQ(save("study.set"), golden("reverse-separate-formats.set"));
  EXPECT_EQ(form.TxtRevScore.Text(), "8");
}

TEST_F(GoldenSetFile, ConstructsWithSeparateFormatsAndDropsPerGroup) {
  form.TxtProgTitle.userEdit("Constructs, per-group separate formats");
  for (const char* name : {"V1", "V2", "V3", "V4"}) addDyadic(name);
  addPersonality("P1");
  form.RBPerAfterDy.userClick();
  setGroups(3);
  setSizes({4, 5, 4});
  // Variables leave the list once they are in a construct, so C1 takes V1 and V2, and C2 takes V3
  // and V4. The correlated-error text below pairs them differently: V1 with V3, V2 with V4.
  addConstruct("C1", 2);
  addConstruct("C2", 2);
  form.CorRecInfo.setText("01020102");
  form.ChkDropSub.userClick();
  form.ChkDropSubSame.setChecked(false);
  form.DropList = {{2, 5}, {3, 1}};
  form.RadOut5.userClick();
  form.RadAP6.userClick();
  form.RadFmtInfo4.userClick();
  form.GrpDyFormats = std::vector<std::string>{"(4F1.0)", "(4F1.0,1X)", "(4F2.0)"};
  form.GrpPerFormats = std::vector<std::string>{"(F1.0)", "(F2.0)", "(F3.0)"};
  // The save stores the shown edits back into this group's slots, so both edits have to hold group
  // 1's own formats or they would replace them.
  form.ShownFmtGrp = 0;
  form.TxtFortran.setText("(4F1.0)");
  form.TxtFortranPer.setEnabled(true);
  form.TxtFortranPer.setText("(F1.0)");
  EXPECT_EQ(save("study.set"), golden("constructs-separate-formats-per-group.set"));
}

// Column 10, 20 or 21 of the problem record for each option.
TEST_F(WriterTest, EveryOptionWritesItsDigit) {
  struct Case {
    ctl::RadioButton TFrm1::*radio;
    int column;
    char digit;
  };
  const Case cases[] = {
      {&TFrm1::RadOut1, 10, '0'}, {&TFrm1::RadOut2, 10, '1'}, {&TFrm1::RadOut3, 10, '2'},
      {&TFrm1::RadOut4, 10, '3'}, {&TFrm1::RadOut5, 10, '4'}, {&TFrm1::RadAP0, 20, '0'},
      {&TFrm1::RadAP1, 20, '1'},  {&TFrm1::RadAP2, 20, '2'},  {&TFrm1::RadAP3, 20, '3'},
      {&TFrm1::RadAP4, 20, '4'},  {&TFrm1::RadAP5, 20, '5'},  {&TFrm1::RadAP6, 20, '6'},
      {&TFrm1::RadIE0, 21, '0'},  {&TFrm1::RadIE1, 21, '1'},  {&TFrm1::RadIE2, 21, '2'},
      {&TFrm1::RadIE3, 21, '3'},  {&TFrm1::RadInpPat0, 9, '0'}, {&TFrm1::RadInpPat2, 9, '2'},
  };
  // One form serves all cases, so each save also carries the options clicked earlier; only the
  // column of the current case is compared.
  for (const Case& c : cases) {
    (form.*c.radio).userClick();
    std::string file = save("options.set");
    // The problem record is the second line, after the title. Columns count from 1 and the string
    // from 0, hence the subtraction below.
    std::string problem = file.substr(file.find('\n') + 1, 27);
    SCOPED_TRACE((form.*c.radio).name());
    EXPECT_EQ(problem[c.column - 1], c.digit);
  }
}

// A size typed but not entered with Enter is written as the window shows it,
// and the save counts; a typed text that is no number refuses the save.
TEST_F(WriterTest, ATypedSizeIsSavedAsShown) {
  form.TxtNumInGroup.userEdit("7");
  std::string file = save("common.set");
  EXPECT_EQ(file.substr(file.find('\n') + 1, 2), " 7");
  EXPECT_FALSE(form.Modified);

  setGroups(2);
  setSizes({4, 4});
  // Item 1 is group 2, so the typed 9 must land in the second size and leave the first at 4.
  form.LstGroups.userClick(1);
  form.TxtNumInGroup.userEdit("9");
  file = save("per-group.set");
  EXPECT_NE(file.find("\n 4, 9\n"), std::string::npos) << file;

  form.TxtNumInGroup.userEdit("9x");
  const std::size_t shown = dialogs.boxes.size();
  // save() returns what is on disk, so equal bytes mean the refused save left the earlier file
  // alone.
  EXPECT_EQ(save("per-group.set"), file);
  ASSERT_EQ(dialogs.boxes.size(), shown + 1);
  EXPECT_EQ(dialogs.boxes.back().text, "The set file " + (dir / "per-group.set").string() +
                                           " was not saved: the group size \"9x\" is not a whole number.");
}

TEST_F(WriterTest, ReverseScoringWithoutAReversedVariableWritesNoRecordAndAnEmptySumAsZeros) {
  addDyadic("LIKING");
  addDyadic("TRUST");
  form.ChkReverseVar.userClick();
  std::string file = save("study.set");
  // Offset 22 is column 23, the reverse signal: it stays 0 while the box is checked but no
  // variable is reversed.
  EXPECT_EQ(file.substr(file.find('\n') + 1 + 22, 1), "0");
  EXPECT_EQ(file.find("\n00000"), std::string::npos);
  form.CmbDyVar.userClick(1);
  form.CmdDyVarRev.userClick();
  file = save("study.set");
  // Five zeros stand for the empty sum, then 0 for LIKING and 1 for TRUST.
  EXPECT_NE(file.find("\n0000001\n"), std::string::npos) << file;
}

TEST_F(WriterTest, DroppedSubjectsCheckedWithNoneDroppedWriteSignalZero) {
  form.ChkDropSub.userClick();
  form.DropList = {{0, 4}};  // beyond the size of 3
  std::string file = save("study.set");
  // Column 24 is the drop signal and columns 25 to 27 the count of drops; an entry beyond the
  // group size adds to neither.
  EXPECT_EQ(file.substr(file.find('\n') + 1 + 23, 4), "0000");
}

TEST_F(WriterTest, ExactlyEightyCharactersNeedNoContinuationAndEightyOneOne) {
  form.TxtFortran.setText(std::string(80, 'X'));
  std::string file = save("study.set");
  // Offset 16 is column 17, which says whether formats continue on a second record. With 81
  // characters it turns to 1 and the last X stands alone on that record.
  EXPECT_EQ(file.substr(file.find('\n') + 1 + 16, 1), "0");
  EXPECT_NE(file.find("\n" + std::string(80, 'X') + "\n"), std::string::npos);
  form.TxtFortran.setText(std::string(81, 'X'));
  file = save("study.set");
  EXPECT_EQ(file.substr(file.find('\n') + 1 + 16, 1), "1");
  EXPECT_NE(file.find("\n" + std::string(80, 'X') + "\nX\n"), std::string::npos);
}

}  // namespace
}  // namespace winkestav::testing
