// The options form and the configuration file that keeps the engine's path
// between runs: one line, the key, a blank and the path, in the directory that
// was current when the front end started.
#pragma once

#include <string>

#include "frontend/controls/controls.h"

namespace frontend {

// What differs between the two front ends' options forms.
struct OptionsTexts {
  std::string fileName;    // "winksv.cfg"
  std::string key;         // "ksvpath"
  std::string pathEdit;    // the path edit's name, "TxtKsvPath"
  std::string caption;     // "WinKestav - Kestav.exe Directory"
  std::string label;       // "Path to kestav.exe"
  std::string browseName;  // the engine program's file name, "kestav"
};

class OptionsFormBase : public ctl::Form {
 public:
  // exeDir: the main form's hidden edit that holds the engine's directory.
  OptionsFormBase(ctl::Application& app, const OptionsTexts& texts, ctl::Edit& exeDir, std::string startupDir);

  ctl::Label LblPath;
  ctl::Edit PathEdit;
  ctl::Button Button1{this, "Button1", "Browse"};
  ctl::Button CmdOptSave{this, "CmdOptSave", "Save"};
  ctl::Button CmdOptCancel{this, "CmdOptCancel", "Cancel"};
  ctl::FileDialog DlgOpen;

  // Reads the configuration file into the path edit and the engine's
  // directory, then shows the form when asked.
  void LoadOptions(bool show);
  // Chooses the engine program in DlgOpen.
  void Button1Click();
  // Writes the configuration file from the path edit and hides the form.
  void CmdOptSaveClick();
  // Hides the form; nothing is written.
  void CmdOptCancelClick();

  // The configuration file's full name.
  std::string ConfigurationFile() const;

 private:
  // The directory part of a path: up to its last "/", the whole path without one.
  static std::string DirectoryOf(const std::string& path);
  void ShowMessage(const std::string& text);
  OptionsTexts texts_;
  ctl::Edit& exeDir_;
  std::string startupDir_;
};

}  // namespace frontend
