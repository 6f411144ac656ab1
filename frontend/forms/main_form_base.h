// The main form logic that both front ends share: the study's variable lists,
// the file commands with their save questions, the change rule, the Variables
// page and the controls of the other pages that both forms have. A front end
// derives its TFrm1 from it and supplies its own reset, writer and reader.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frontend/controls/controls.h"
#include "frontend/forms/setup_records_reader.h"

namespace frontend {

// A dyadic variable; the order of DyVarList is the order of the variables in
// every set-file record, and entry i stands for item i of CmbDyVar.
// A variable belongs to its construct by the construct's number (its 1-based
// position in CmbConst), never by name: two constructs may share a name.
struct _variable {
  std::string name;
  int construct = 0;  // 0: no construct
  unsigned char reversed = 0;
};

// A dropped subject; group 0 drops the subject from every group.
struct DroppedSubject {
  int group = 0;
  int subject = 0;
};

// Texts that differ between the two front ends.
struct FrontEndTexts {
  std::string application;  // "WinKestav"
  std::string engine;       // "Kestav"
  std::string setFileExtension = "set";                   // the set file dialogs' default extension
  std::string setFileFilter = "Set Files|*.set;*.SET";    // what they list
  std::string pointerFile;    // "qj.ist"
  std::string engineProgram;  // "kestav"
  std::string designs;        // what the about box says it sets up: "round-robin designs"
};

// The files of one run, resolved against the current directory.
struct RunPlan {
  std::string setFile, dataFile, outputFile;
  std::string directory;    // the set file's directory: the engine's working directory
  std::string pointerFile;  // written there
};

constexpr int kMaxDyadicVariables = 20;
constexpr int kMaxPersonalityVariables = 20;
constexpr int kMaxConstructs = 20;

class MainFormBase : public ctl::Form {
 public:
  MainFormBase(ctl::Application& app, const FrontEndTexts& texts);
  ~MainFormBase() override = default;

  // --- State shared by every page ---
  std::vector<_variable> DyVarList;
  std::vector<DroppedSubject> DropList;
  int NumGroups = 0;
  std::string CorSelectedVar;
  std::string CorPartnerVar;
  bool Modified = false;

  // --- Tool bar and status bar ---
  ctl::Control ToolBar1{this, "ToolBar1"};
  ctl::Button BtnNewSet{&ToolBar1, "BtnNewSet"};
  ctl::Button BtnOpenSet{&ToolBar1, "BtnOpenSet"};
  ctl::Button BtnSaveSet{&ToolBar1, "BtnSaveSet"};
  ctl::Button BtnOpenData{&ToolBar1, "BtnOpenData"};
  ctl::Button BtnRun{&ToolBar1, "BtnRun"};

  // --- Main menu ---
  ctl::Control MainMenu1{this, "MainMenu1"};
  ctl::MenuItem File1{&MainMenu1, "File1", "&File"};
  ctl::MenuItem SetFiles1{&File1, "SetFiles1", "&Set Files"};
  ctl::MenuItem FileNewItem{&SetFiles1, "FileNewItem", "&New"};
  ctl::MenuItem FileOpenItem{&SetFiles1, "FileOpenItem", "&Open"};
  ctl::MenuItem OpeninNotepad1{&SetFiles1, "OpeninNotepad1", "O&pen in Notepad"};
  ctl::MenuItem FileCloseItem{&SetFiles1, "FileCloseItem", "&Close"};
  ctl::MenuItem FileSaveItem{&SetFiles1, "FileSaveItem", "&Save"};
  ctl::MenuItem SaveSetFileAs1{&SetFiles1, "SaveSetFileAs1", "Save &As"};
  ctl::MenuItem DataFiles1{&File1, "DataFiles1", "&Data Files"};
  ctl::MenuItem Open1{&DataFiles1, "Open1", "&Open in Notepad"};
  ctl::MenuItem N1{&File1, "N1", "-"};
  ctl::MenuItem FileExitItem{&File1, "FileExitItem", "E&xit"};
  ctl::MenuItem Run1{&MainMenu1, "Run1", "&Run"};
  ctl::MenuItem ExecuteWinKestav1;
  ctl::MenuItem Path1{&MainMenu1, "Path1", "&Path"};
  ctl::MenuItem EditOptions1;
  ctl::MenuItem Help1{&MainMenu1, "Help1", "&Help"};
  ctl::MenuItem HelpAboutItem{&Help1, "HelpAboutItem", "&About"};

  // --- Pages ---
  ctl::PageControl PageControl1{this, "PageControl1"};
  ctl::TabSheet Groups{&PageControl1, "Groups", "Basic"};
  ctl::TabSheet Variables{&PageControl1, "Variables", "Variables"};
  ctl::TabSheet TabSheet2{&PageControl1, "TabSheet2", "Data Format"};
  ctl::TabSheet Output{&PageControl1, "Output", "Output"};
  ctl::TabSheet Constructs{&PageControl1, "Constructs", "Constructs"};
  ctl::TabSheet CorError{&PageControl1, "CorError", "Correlated Errors"};
  ctl::TabSheet TabSheet1{&PageControl1, "TabSheet1", "File Names"};

  // Basic page, the controls both front ends have.
  ctl::GroupBox GrpTitle{&Groups, "GrpTitle", "Study Title Line"};
  ctl::Edit TxtProgTitle{&GrpTitle, "TxtProgTitle"};
  ctl::Label LblNumGroups{&Groups, "LblNumGroups", "Number of Groups"};
  ctl::Edit TxtNumGroups{&Groups, "TxtNumGroups", "1"};
  ctl::Label LblNumGroupsNote{&Groups, "LblNumGroupsNote", "(Between 1 and 999 Groups)"};
  ctl::CheckBox ChkDropSub{&Groups, "ChkDropSub", "Dropped Subjects"};
  ctl::GroupBox DropSub{&Groups, "DropSub", "Dropped Subjects"};
  ctl::ListBox CmbDrop{&DropSub, "CmbDrop"};
  ctl::Button CmdDrop{&DropSub, "CmdDrop", "(Un) Drop"};

  // Variables page.
  ctl::GroupBox GrpDyVars{&Variables, "GrpDyVars", "Dyadic Variables"};
  ctl::Edit TxtDyVars{&GrpDyVars, "TxtDyVars"};
  ctl::ListBox CmbDyVar{&GrpDyVars, "CmbDyVar"};
  ctl::Button CmdDyVarAdd{&GrpDyVars, "CmdDyVarAdd", "Add"};
  ctl::Button CmdDyVarRename{&GrpDyVars, "CmdDyVarRename", "Rename"};
  ctl::Button CmdDyVarRem{&GrpDyVars, "CmdDyVarRem", "Remove"};
  ctl::Button CmdDyVarRev{&GrpDyVars, "CmdDyVarRev", "Reverse Score"};
  ctl::UpDown UDDy{&GrpDyVars, "UDDy"};
  ctl::GroupBox GrpPerVars{&Variables, "GrpPerVars", "Personality Variables"};
  ctl::Edit TxtPerVars{&GrpPerVars, "TxtPerVars"};
  ctl::ListBox CmbPerVar{&GrpPerVars, "CmbPerVar"};
  ctl::Button CmdPerVarAdd{&GrpPerVars, "CmdPerVarAdd", "Add"};
  ctl::Button CmdPerVarRename{&GrpPerVars, "CmdPerVarRename", "Rename"};
  ctl::Button CmdPerVarRem{&GrpPerVars, "CmdPerVarRem", "Remove"};
  ctl::UpDown UDPer{&GrpPerVars, "UDPer"};
  ctl::CheckBox ChkSelfM{&Variables, "ChkSelfM", "Self Measures"};
  ctl::CheckBox ChkReverseVar{&Variables, "ChkReverseVar", "Reverse Scoring"};
  ctl::Label LBLRevScore{&Variables, "LBLRevScore", "Sum of the Upper Limit and Lower Limit"};
  ctl::Edit TxtRevScore{&Variables, "TxtRevScore"};

  // Data Format page: the personality read order.
  ctl::GroupBox GroupBoxPV{&TabSheet2, "GroupBoxPV", "Personality Variables Read Order"};
  ctl::RadioButton RBPerBeforeDy{&GroupBoxPV, "RBPerBeforeDy", "Read Before Dyadic Variables", true};
  ctl::RadioButton RBPerAfterDy{&GroupBoxPV, "RBPerAfterDy", "Read After Dyadic Variables"};

  // Output page.
  ctl::CheckBox ChkTechOut{&Output, "ChkTechOut", "Technical Output"};

  // Constructs page.
  ctl::GroupBox GrpConstruct{&Constructs, "GrpConstruct", "Construct"};
  ctl::Edit TxtConstruct{&GrpConstruct, "TxtConstruct"};
  ctl::ListBox CmbConst{&GrpConstruct, "CmbConst"};
  ctl::Button CmdConstAdd{&GrpConstruct, "CmdConstAdd", "Add"};
  ctl::Button CmdConstRem{&GrpConstruct, "CmdConstRem", "Remove"};
  ctl::Label LblVars{&Constructs, "LblVars", "Variables Not in a Construct"};
  ctl::ListBox LstVars{&Constructs, "LstVars", true};
  ctl::Label LblVarsConst{&Constructs, "LblVarsConst", "Variables in Construct"};
  ctl::ListBox LstVarsConst{&Constructs, "LstVarsConst", true};
  ctl::Label LblConstVar{&Constructs, "LblConstVar", "none selected"};
  ctl::Button CmdVarsConstAdd{&Constructs, "CmdVarsConstAdd", "Add ->"};
  ctl::Button CmdVarsConstRem{&Constructs, "CmdVarsConstRem", "<- Remove"};

  // Correlated Errors page.
  ctl::Label LblCorAvail{&CorError, "LblCorAvail", "Available Dyadic Variables"};
  ctl::ListBox CorAvailVarList{&CorError, "CorAvailVarList"};
  ctl::Label LblCorMap{&CorError, "LblCorMap", "Possibly Correlated Variables"};
  ctl::ListBox CorMapVarList{&CorError, "CorMapVarList"};
  ctl::Label LblCorVar{&CorError, "LblCorVar", "Correlated Variables"};
  ctl::ListBox CorVarList{&CorError, "CorVarList"};
  ctl::Button PBCorConnect{&CorError, "PBCorConnect", "Correlate ->"};
  ctl::Button PBCorDisconnect{&CorError, "PBCorDisconnect", "<- Uncorrelate"};
  ctl::Edit ConRecInfo{&CorError, "ConRecInfo"};
  ctl::Edit CorRecInfo{&CorError, "CorRecInfo"};

  // File Names page.
  ctl::GroupBox GrpSetFile{&TabSheet1, "GrpSetFile", "Set File"};
  ctl::Edit TxtSetFile{&GrpSetFile, "TxtSetFile"};
  ctl::Button Button2{&GrpSetFile, "Button2", "Browse"};
  ctl::GroupBox GrpDataFile{&TabSheet1, "GrpDataFile", "Data File"};
  ctl::Edit TxtDataFile{&GrpDataFile, "TxtDataFile"};
  ctl::Button Button1{&GrpDataFile, "Button1", "Browse"};
  ctl::GroupBox GrpOutFile{&TabSheet1, "GrpOutFile", "Output File"};
  ctl::Edit TxtOutFile{&GrpOutFile, "TxtOutFile"};
  ctl::Button Button3{&GrpOutFile, "Button3", "Browse"};
  ctl::GroupBox GrpOptFiles{&TabSheet1, "GrpOptFiles", "Optional Output Files"};
  ctl::Label LblCoVar{&GrpOptFiles, "LblCoVar", "Covariances"};
  ctl::Edit TxtCoVar{&GrpOptFiles, "TxtCoVar"};
  ctl::Button CmdCoVar{&GrpOptFiles, "CmdCoVar", "Browse"};
  ctl::Label LblIndDif{&GrpOptFiles, "LblIndDif", "Individual Differences"};
  ctl::Edit TxtIndDif{&GrpOptFiles, "TxtIndDif"};
  ctl::Button CmdIndDif{&GrpOptFiles, "CmdIndDif", "Browse"};
  ctl::Button GenInstr;
  ctl::Edit TxtExeDir{&TabSheet1, "TxtExeDir"};

  // Below the pages.
  ctl::Button Done{this, "Done", "Save Set File"};
  ctl::Button Cancel{this, "Cancel", "Close"};

  ctl::FileDialog OpenDialog;
  ctl::FileDialog SaveDialog;

  // --- File commands and the change rule ---
  void BtnNewSetClick();
  void BtnOpenSetClick();
  void DoneClick();
  void SaveAsClick();
  void CancelClick();
  void FileExitItemClick();
  void onFrmClose(ctl::TCloseAction& action);
  void ChangeCallback() { Modified = true; }

  // Asks for the set file's name in SaveDialog; true when one was chosen.
  bool AskSetFileName();
  // The name in a file-name edit without its leading and trailing blanks, as the
  // engines read a line of the pointer file: saves, Run and its checks take it so,
  // and the file saved is the file the engine reads.
  static std::string FileNameIn(const ctl::Edit& edit);
  // Completes the constructs, checks the correlated errors, then writes the
  // study to the set file of TxtSetFile, asking for a name when it is empty;
  // true when the file was written.
  virtual bool SaveSetFile();
  // Reads a set file into the form; true when it was read.
  virtual bool OpenSetFile(const std::string& fileName) = 0;

  // --- Variables page ---
  void CmdDyVarAddClick();
  void CmdDyVarRemClick();
  void CmdDyVarRenameClick();
  void CmbDyVarClick();
  void CmdDyVarRevClick();
  void UDDyClick(ctl::UDBtnType button);
  void TxtDyVarsKeyPress(char& key);
  void CmbDyVarKeyDown(ctl::Key key);
  void CmdPerVarAddClick();
  void CmdPerVarRemClick();
  void CmdPerVarRenameClick();
  void CmbPerVarClick();
  void UDPerClick(ctl::UDBtnType button);
  void TxtPerVarsKeyPress(char& key);
  void CmbPerVarKeyDown(ctl::Key key);
  void ChkReverseVarClick();

  // --- Constructs and correlated errors ---
  void CmdConstAddClick();
  void CmdConstRemClick();
  void CmbConstKeyPress(char& key);
  void CmbConstKeyDown(ctl::Key key);
  void CmdConstSelClick();
  void CmdVarsConstAddClick();
  void CmdVarsConstRemClick();
  void PageControl1Change();
  void LstVarsRefresh();
  void RebuildConstructRecord();
  void CorAvailVarListClick();
  void CorMapVarListClick();
  void CorVarListClick();
  void PRCorConnectClick();
  void PBCorDisconnectClick();
  void RefreshCorrelationLists();
  // Checks and renumbers the correlated indicator record CorRecInfo; false (and,
  // when asked, a message) when its correlations cannot be written.
  virtual bool VerifyCorrelatedErrors(bool showMessages);
  // The smallest positive number that no two-digit entry of the record holds.
  static int NextFreeNumberInRecord(const std::string& record);
  // Gives every dyadic variable without a construct a construct of its own;
  // the writer calls it first when the study has constructs.
  void FillMissingConstructs();
  // The construct whose variables the Constructs page edits (1-based; 0: none);
  // LblConstVar shows its name.
  int EditedConstruct = 0;

  // --- File Names page: browsing for file names, files shown in the text editor ---
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void CmdCoVarClick();
  void CmdIndDifClick();
  void BtnOpenDataClick();
  void OpeninNotepad1Click();

  const FrontEndTexts& texts() const { return texts_; }

  // --- Running the engine ---
  // Run: saves first when asked to, writes the pointer file into the set file's
  // directory and runs the engine there (BtnRunClick).
  void GenInstrClick();
  // Runs the engine and shows its output file, or why there is none.
  void BtnRunClick(const RunPlan& plan);
  // The directory the engine program is started from: the configured one, else
  // the directory of the running front end.
  std::string EngineDirectory() const;
  std::string DefaultEngineDir;
  // The window shows that the engine runs and takes no input, once attached.
  std::function<void(bool running)> EngineRunning;
  // Keeps the window drawn while the engine runs, once attached.
  std::function<void()> WhileEngineRuns;

  // Path > Engine Directory: the options form with the configuration file read.
  void EditOptions1Click() {
    if (LoadOptions) LoadOptions(true);
  }

  // --- Shared by the pages ---
  // The options form's load of the configuration file, once it is attached.
  std::function<void(bool show)> LoadOptions;
  // Shows the about box without blocking the main window, once it is attached.
  std::function<void()> HelpAboutItemClick;
  // Starts the text editor on a file without waiting for it, once it is attached;
  // nothing is shown while none is.
  std::function<void(const std::string& file)> StartTextEditor;

 protected:
  // Empties the study and puts every control back to its starting state.
  virtual void ResetForm() = 0;
  // Builds the set file in memory and only then replaces the file named by
  // TxtSetFile with it; true when written. A refused value or a failed write is
  // shown with its reason and leaves the file on disk as it was.
  virtual bool WriteSetFile();
  // The front end's set file as records, every value checked; throws
  // SaveRefused for a value that cannot be written.
  virtual std::vector<std::string> BuildSetFile() = 0;
  // True when the study reverse scores a variable: the reverse variable record follows.
  bool ReverseScoring() const;
  // Appends the names, construct and reverse variable records; throws SaveRefused.
  void AppendSetupRecords(std::vector<std::string>& records);
  // Open's first step before a read file is put in: the first page shown, a new
  // study (Open has settled the old one's changes), the correlation lists emptied.
  void StartReadStudy();
  // Open's naming of a read study: the window caption takes the set file's base
  // name, and the Correlated Errors tab shows when the file has two constructs or more.
  void NameReadStudy(const std::string& fileName, int constructCount);
  // Puts what a file's names, construct and reverse variable records hold into
  // the lists and the record edits, and the personality read order into its buttons.
  void ApplySetupRecords(const SetupRecords& records);
  // Takes what is typed into an edit whose value counts only once entered, so
  // that a save writes what the window shows; run when such an edit is left and
  // before every save, run and question about changes. A taken value that
  // differs marks the study changed. A text that cannot be taken is left as
  // typed, and the result says why a save or a run is refused.
  virtual std::string TakeTypedValues() { return {}; }
  // Shows that a save was refused: "The set file <name> was not saved: <reason>."
  void ShowNotSaved(const std::string& reason);
  // The save question; Exit offers Yes and No only.
  ctl::Answer AskSaveQuestion(bool withCancel);
  // Asks the save question (Yes, No, Cancel) about unsaved changes. True when the
  // command may go on: the study was saved (saved is then set) or its changes were
  // given up; false when it is abandoned (Cancel, or a save that did not happen).
  // askName: Yes always asks for the file name first.
  bool SettleChanges(bool askName, bool* saved = nullptr);
  // Asks for a set file name and saves under it; true when written. A save that
  // does not happen leaves the set file name as it was.
  bool SaveUnderAskedName();
  // The window's caption names the study's set file.
  void NameWindow(const std::string& fileName);
  // Which optional result files the set file's problem record asks for.
  virtual void ResultFilesAsked(const std::string& problemRecord, bool& constructResults,
                                bool& individualDifferences) const = 0;
  // The whole number in an edit; the class library's conversion error otherwise.
  static int WholeNumber(const ctl::Edit& edit);
  // The digit of the checked member of a radio group, '0' for the first.
  static char CheckedDigit(std::initializer_list<const ctl::RadioButton*> group);
  // Enables the result file names that the output and effect options ask for,
  // then applies the Run rule and marks the study changed.
  void ShowResultFileNames(bool covariances, bool differences);
  virtual void FileNameChangeCallback() = 0;
  // The records of a set file parsed whole by parse; false, after the message
  // that says why, when it cannot be read or parsed ("Cannot read <file>[, line
  // n]: <what>"). A file that does not read as this front end's design, or leaves
  // records over, but reads whole as the other design's (otherFits) is named as
  // that: otherDesign says what it looks like.
  template <typename Parsed>
  bool ParseSetFile(const std::string& fileName, int maxRecords, Parsed (*parse)(const std::vector<std::string>&),
                    bool (*otherFits)(const std::vector<std::string>&), const std::string& otherDesign, Parsed& out) {
    std::vector<std::string> lines;
    std::string failure = ReadSetFileLines(fileName, maxRecords, lines);
    if (!failure.empty()) {
      ShowMessage(failure);
      return false;
    }
    auto otherDesignsFile = [&] {
      if (!otherFits(lines)) return false;
      ShowMessage("Cannot read " + fileName + ": it looks like " + otherDesign + ".");
      return true;
    };
    try {
      out = parse(lines);
    } catch (const SetFileFault& fault) {
      if (!otherDesignsFile())
        ShowMessage("Cannot read " + fileName + ", line " + std::to_string(fault.line) + ": " + fault.what());
      return false;
    }
    return !(RecordsLeftOver(lines, out.recordsUsed) && otherDesignsFile());
  }
  // Shows what was refused or could not be done: an OK box with the warning
  // icon and the application's own caption.
  void ShowMessage(const std::string& text);
  // The same with the critical icon, for a program that failed.
  void ShowError(const std::string& text);
  // A limit reached: the warning icon, the caption "Warning".
  void Warning(const std::string& text);
  const FrontEndTexts texts_;

 private:
  void bindSharedHandlers();
  void bindConstructHandlers();
  // Forgets the construct being edited and the chosen correlation variables.
  void ResetConstructPageState();
  // The variables behind the items of the construct and correlation lists.
  std::vector<int> lstVarsNodes_, lstVarsConstNodes_, corMapNodes_, corVarNodes_;
  // The chosen variable and partner by name, and where each stood when chosen:
  // Correlate and Uncorrelate look them up when pressed, since the variables may
  // have moved or gone since.
  int corSelectedNode_ = -1;
  int corPartnerNode_ = -1;
  std::string corSelectedName_, corPartnerName_;
  // The variable of that name, preferring the one at heldAt; -1 when none has it.
  int ChosenVariable(const std::string& name, int heldAt) const;
  // The pairs of variables (positions) of different constructs that share a
  // correlated indicator number.
  std::vector<std::pair<int, int>> CorrelatedPairs() const;
  // Runs OpenDialog for a file name; true when one was chosen.
  bool ChooseFile(const std::string& title, const std::string& defaultExt, const std::string& fileName,
                  const std::string* filter);
};

}  // namespace frontend
