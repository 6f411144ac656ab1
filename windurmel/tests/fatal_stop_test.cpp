// DURMEL writes the fault that stops it only into its report; the run's message
// names it, and the report is shown.
#include "study_fixture.h"

namespace windurmel::testing {
namespace {

namespace fs = std::filesystem;

using FatalStop = BlockStudy;

TEST_F(FatalStop, TheRunMessageNamesTheFaultOfTheReport) {
  std::vector<std::string> shown;
  form.StartTextEditor = [&shown](const std::string& file) { shown.push_back(file); };
  form.TxtExeDir.setText(fs::path(DURMEL_BINARY).parent_path().string());
  sizes("5", "4", "2");
  addDyadic("LIKING");
  form.TxtGroupFortran.userEdit("(9F2.0)");
  form.ChkDropSub.userClick();  // dropped subjects with two groups: DURMEL refuses them
  form.CmbDrop.setItemIndex(0);
  form.CmdDrop.userClick();
  ASSERT_NE(save("s.set"), "");
  std::ofstream(dir / "d.dat") << "";
  form.TxtDataFile.setText((dir / "d.dat").string());
  form.TxtOutFile.setText((dir / "o.out").string());
  dialogs.boxes.clear();
  form.GenInstr.userClick();

  ASSERT_EQ(dialogs.boxes.size(), 1u);
  const std::string& message = dialogs.boxes[0].text;
  EXPECT_EQ(message.rfind("Durmel stopped with the fatal error \"CANNOT USE DELETE OPTION IF MORE THAN ONE GROUP\". "
                          "Its report follows.",
                          0),
            0u)
      << message;
  EXPECT_EQ(dialogs.boxes[0].kind, ctl::MessageKind::Critical);
  EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "o.out").string()});
}

}  // namespace
}  // namespace windurmel::testing
