// Studies built by long random sequences of a user's actions on every page
// (fixed seeds, so every run builds the same studies). Whatever the pages hold:
// a set file the form saves opens again and saves back the same, apart from the
// format padding; every action after which a save writes other bytes has marked
// the study changed; and KESTAV reads every saved file's records to their end,
// never missing a record or finding one left over.
#include <optional>
#include <random>

#include "engine/tests/support/engine_dir.h"
#include "writer_fixture.h"

namespace winkestav::testing {
namespace {

namespace fs = std::filesystem;

// The lines of a set file without their trailing blanks (the format padding
// grows by a blank each time a read text is written again).
std::vector<std::string> trimmedLines(const std::string& text) {
  std::vector<std::string> lines = engine::testing::splitLines(text);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

struct RandomStudies : WriterTest {
  std::mt19937 rng{20241226};
  int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  void clickAny(ctl::ListBox& list) {
    if (list.Count() > 0) list.userClick(below(list.Count()));
  }
  std::string format() {
    std::string text = "(";
    for (int i = below(3) ? below(10) : below(60); i > 0; --i) text += "F2.0,";
    return text + "F2.0)";
  }

  // One action of a user, anywhere in the form.
  void act() {
    ctl::CheckBox* checks[] = {&form.ChkVarGrpSize, &form.ChkDropSub,  &form.ChkDropSubSame, &form.ChkReverseVar,
                               &form.ChkTechOut,    &form.ChkSelfM,    &form.ChkJacknife,    &form.ChkDyRec};
    ctl::RadioButton* radios[] = {&form.RadFmtInfo1, &form.RadFmtInfo2, &form.RadFmtInfo3,   &form.RadFmtInfo4,
                                  &form.RadInpPat0,  &form.RadInpPat1,  &form.RadInpPat2,    &form.RBPerBeforeDy,
                                  &form.RBPerAfterDy, &form.RadOut1,    &form.RadOut4,       &form.RadOut5,
                                  &form.RadAP0,      &form.RadAP3,      &form.RadAP5,        &form.RadIE2};
    switch (below(21)) {
      case 0: form.TxtNumGroups.userEdit(std::to_string(below(6))); break;
      case 1: checks[below(8)]->userClick(); break;
      case 2:
        clickAny(form.LstGroups);
        form.TxtNumInGroup.userEdit(std::to_string(2 + below(8)));
        form.BTNentergroup.userClick();
        break;
      case 3: clickAny(form.CmbDrop); form.CmdDrop.userClick(); break;
      case 4: addDyadic(std::string(1, static_cast<char>('A' + below(6))) + std::to_string(below(10))); break;
      case 5: clickAny(form.CmbDyVar); form.CmdDyVarRem.userClick(); break;
      case 6: clickAny(form.CmbDyVar); form.CmdDyVarRev.userClick(); break;
      case 7:
        clickAny(form.CmbDyVar);
        form.UDDy.userClick(below(2) ? ctl::UDBtnType::btNext : ctl::UDBtnType::btPrev);
        break;
      case 8: addPersonality("P" + std::to_string(below(9))); break;
      case 9: clickAny(form.CmbPerVar); form.CmdPerVarRem.userClick(); break;
      case 10: form.TxtRevScore.userEdit(std::to_string(below(20))); break;
      case 11: radios[below(16)]->userClick(); break;
      case 12: form.TxtFortran.userEdit(format()); break;
      case 13: form.TxtFortranPer.userEdit(format()); break;
      case 14: clickAny(form.LstGrpFmt); break;
      case 15: form.TxtConstruct.userEdit("K" + std::to_string(below(5))); form.CmdConstAdd.userClick(); break;
      case 16:
        clickAny(form.CmbConst);
        if (below(3) == 0) {
          form.CmdConstRem.userClick();
        } else {
          clickAny(form.LstVars);
          form.CmdVarsConstAdd.userClick();
        }
        break;
      case 17: clickAny(form.CmbConst); clickAny(form.LstVarsConst); form.CmdVarsConstRem.userClick(); break;
      case 18:
        form.PageControl1.userSelectPage(below(7));
        clickAny(form.CorAvailVarList);
        clickAny(form.CorMapVarList);
        form.PBCorConnect.userClick();
        break;
      case 19: clickAny(form.CorVarList); form.PBCorDisconnect.userClick(); break;
      case 20: clickAny(form.CmbDyVar); form.TxtDyVars.userEdit("R" + std::to_string(below(9))); form.CmdDyVarRename.userClick(); break;
    }
  }
  // A new study, the previous one given up.
  void startOver() {
    dialogs.answer(ctl::Answer::No);
    form.FileNewItem.userClick();
    dialogs = ctl::ScriptedDialogs();
  }
  // Saves under name; the file's bytes, or nothing when the save was refused.
  std::optional<std::string> saved(const std::string& name) {
    dialogs.boxes.clear();
    form.TxtSetFile.setText((dir / name).string());
    form.FileSaveItem.userClick();
    if (!dialogs.boxes.empty() || form.Modified) {
      form.Modified = false;
      return std::nullopt;
    }
    return ReadWhole(dir / name);
  }
};

TEST_F(RandomStudies, EverySavedFileOpensAndSavesBackAndKestavReadsItWhole) {
  // Data enough for any of these studies: lines of one-digit values in two columns each.
  std::string data;
  for (int line = 0; line < 4000; ++line) {
    for (int v = 0; v < 80; ++v) data += ' ', data += static_cast<char>('1' + (line * 7 + v * 3) % 9);
    data += '\n';
  }
  int savedStudies = 0, runs = 0;
  for (int study = 0; study < 400; ++study) {
    SCOPED_TRACE("study " + std::to_string(study));
    startOver();
    for (int step = 20 + below(60); step > 0; --step) act();
    std::optional<std::string> first = saved("a.set");
    if (!first) continue;  // a group without a format, say: refused with its reason
    ++savedStudies;
    dialogs.chooseFile((dir / "a.set").string());
    form.BtnOpenSet.userClick();
    ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text << "\n" << *first;
    std::optional<std::string> second = saved("b.set");
    ASSERT_TRUE(second) << *first;
    EXPECT_EQ(trimmedLines(*second), trimmedLines(*first));

    if (study % 5 != 0) continue;
    ++runs;
    engine::testing::EngineDir run("winkestav-random");
    run.write("s.set", *first);
    run.write("d.dat", data);
    run.write("qj.ist", "s.set\nd.dat\no.out\nc.out\ni.out\n");
    engine::testing::ProgramRun ran = run.run(KESTAV_BINARY, 60);
    const std::string report = run.read("o.out") + ran.console + ran.errors;
    // A fault of the study itself (a group too small, say) may stop the run;
    // the records of the file never do.
    EXPECT_EQ(report.find("EXPECTING"), std::string::npos) << *first << report;
    EXPECT_EQ(report.find("RECORDS STILL REMAIN AT THE END OF THE INSTRUCTIONS FILE"), std::string::npos) << *first;
  }
  EXPECT_GT(savedStudies, 300);
  EXPECT_GT(runs, 60);
}

TEST_F(RandomStudies, EveryActionThatChangesTheSavedFileMarksTheStudyChanged) {
  std::optional<std::string> before;
  int compared = 0;
  for (int round = 0; round < 6000; ++round) {
    if (round % 50 == 0) {
      startOver();
      before.reset();
    }
    act();
    const bool marked = form.Modified;
    std::optional<std::string> now = saved("c.set");
    if (before && now) {
      ++compared;
      if (*now != *before) {
        ASSERT_TRUE(marked) << "round " << round << ": the file changed from\n" << *before << "to\n" << *now;
      }
    }
    before = now;
  }
  EXPECT_GT(compared, 4000);
}

}  // namespace
}  // namespace winkestav::testing
