// A file name with blanks around it names the file without them: the set file
// saved, the pointer file's lines (which DURMEL reads without trailing blanks)
// and the report shown are one set of files.
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

namespace fs = std::filesystem;

struct FileNames : BlockStudy {
  fs::path before = fs::current_path();
  std::vector<std::string> shown;
  FileNames() {
    // Writes a report where the pointer file's third line, taken whole, says.
    fs::create_directories(dir / "fake");
    std::ofstream(dir / "fake" / "durmel")
        << "#!/bin/sh\n{ IFS= read -r s; IFS= read -r d; IFS= read -r o; } < qjd.ist; echo REPORT > \"$o\"\n";
    fs::permissions(dir / "fake" / "durmel", fs::perms::owner_all);
    form.TxtExeDir.setText((dir / "fake").string());
    form.StartTextEditor = [this](const std::string& file) { shown.push_back(file); };
    fs::current_path(dir);
  }
  ~FileNames() override { fs::current_path(before); }
};

TEST_F(FileNames, BlanksAroundANameAreNotPartOfIt) {
  form.TxtProgTitle.userEdit("BLOCK");
  sizes("5", "4", "2");
  addDyadic("LIKING");
  form.TxtGroupFortran.userEdit("(9F2.0)");
  form.RadOut4.userClick();
  form.RadAP1.userClick();
  const std::vector<ctl::Edit TFrm1::*> edits = {&TFrm1::TxtSetFile, &TFrm1::TxtDataFile, &TFrm1::TxtOutFile,
                                                 &TFrm1::TxtCoVar, &TFrm1::TxtIndDif};
  for (ctl::Edit TFrm1::*edit : edits) {
    SCOPED_TRACE((form.*edit).name());
    for (const char* f : {"s.set", "o.out", "qjd.ist"}) fs::remove(dir / f);
    form.TxtSetFile.setText("s.set");
    form.TxtDataFile.setText("d.dat");
    form.TxtOutFile.setText("o.out");
    form.TxtCoVar.setText("c.out");
    form.TxtIndDif.setText("e.out");
    (form.*edit).setText(" " + (form.*edit).Text() + " ");
    form.TxtProgTitle.userEdit(std::string("BLANKS AROUND ") + (form.*edit).name());
    dialogs.boxes.clear();
    shown.clear();
    dialogs.answer(ctl::Answer::Yes);  // save before running
    form.GenInstr.userClick();
    ASSERT_EQ(dialogs.boxes.size(), 1u) << dialogs.boxes.back().text;
    EXPECT_EQ(ReadWhole(dir / "s.set").rfind("BLANKS AROUND ", 0), 0u);
    EXPECT_EQ(ReadWhole(dir / "qjd.ist"), "s.set\nd.dat\no.out\nc.out\ne.out\n");
    EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "o.out").string()});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4) << "s.set, qjd.ist, o.out, fake";
  }
  // Blanks alone are no name: Run waits for one.
  form.TxtDataFile.setText("  ");
  EXPECT_FALSE(form.GenInstr.Enabled());
}

}  // namespace
}  // namespace windurmel::testing
