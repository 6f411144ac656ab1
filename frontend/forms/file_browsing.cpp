// The File Names page's browse buttons and the two commands that show a data or
// set file in the text editor. They share OpenDialog: each sets only the
// properties it needs, the others keep what the last use left. A name chosen
// for an edit is taken without surrounding blanks, as typed names are.
#include "frontend/forms/main_form_base.h"
#include "frontend/forms/trimmed.h"

namespace frontend {

namespace {

const std::string kDataFilter = "Dat Files|*.dat;*.DAT;*.txt";
const std::string kOutputFilter = "Output Files|*.out";
const std::string kOutputTitle = "Choose The Output File Name";

}  // namespace

bool MainFormBase::ChooseFile(const std::string& title, const std::string& defaultExt, const std::string& fileName,
                              const std::string* filter) {
  if (!title.empty()) OpenDialog.Title() = title;
  OpenDialog.DefaultExt() = defaultExt;
  OpenDialog.FileName() = fileName;
  if (filter) OpenDialog.Filter() = *filter;
  return OpenDialog.Execute();
}

// Browse for the data file.
void MainFormBase::Button1Click() {
  if (ChooseFile("Choose The Data File", "txt", "", &kDataFilter)) TxtDataFile.setText(Trimmed(OpenDialog.FileName()));
}

// Browse for the set file.
void MainFormBase::Button2Click() {
  if (ChooseFile("Choose The Set File", "set", "*.set *.SET", nullptr))
    TxtSetFile.setText(Trimmed(OpenDialog.FileName()));
}

// Browse for the output file.
void MainFormBase::Button3Click() {
  if (ChooseFile(kOutputTitle, "", "*.out", &kOutputFilter)) TxtOutFile.setText(Trimmed(OpenDialog.FileName()));
}

// Browse for the construct results file.
void MainFormBase::CmdCoVarClick() {
  if (ChooseFile(kOutputTitle, "", "*.*", &kOutputFilter)) TxtCoVar.setText(Trimmed(OpenDialog.FileName()));
}

// Browse for the individual differences file.
void MainFormBase::CmdIndDifClick() {
  if (ChooseFile(kOutputTitle, "", "*.*", &kOutputFilter)) TxtIndDif.setText(Trimmed(OpenDialog.FileName()));
}

// Shows a chosen data file in the text editor.
void MainFormBase::BtnOpenDataClick() {
  static const std::string filter = "dat files|*.dat;*.DAT;*.txt";
  if (ChooseFile("", "txt", "", &filter) && StartTextEditor) StartTextEditor(OpenDialog.FileName());
}

// Shows a chosen set file in the text editor.
void MainFormBase::OpeninNotepad1Click() {
  if (ChooseFile("", "set", "*.set *.SET", nullptr) && StartTextEditor) StartTextEditor(OpenDialog.FileName());
}

}  // namespace frontend
