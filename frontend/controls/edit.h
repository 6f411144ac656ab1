// Single-line edits and memos. Setting the text by code runs the change handler
// as typing does, and only when the text really changes; the max length limits
// typing only, never a text set by code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontend/controls/control.h"

namespace ctl {

class Edit : public Control {
 public:
  Edit(Control* parent, std::string name, std::string text = {})
      : Control(parent, std::move(name)), text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void setText(const std::string& text);
  void Clear() { setText({}); }

  int MaxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int length) { maxLength_ = length; }
  // Typing accepts printable ASCII characters only (texts that go into a set file).
  void setPrintableAsciiOnly(bool on) { printableAsciiOnly_ = on; }

  // Selects the whole text (the view shows it selected).
  void SelectAll();
  int selectAllRequests() const { return selectAllRequests_; }

  std::function<void()> OnChange;
  std::function<void(char&)> OnKeyPress;  // the character, 0 to swallow it
  std::function<void()> OnExit;

  // User input. A typed text longer than the max length is refused (false),
  // unless it is not longer than the text it replaces; so is one that brings in a
  // character other than printable ASCII while only those are accepted.
  bool userEdit(const std::string& text);
  // A key press with its character; returns the character to pass on (0: none).
  char userKeyPress(char key);
  void userExit();

 private:
  std::string text_;
  int maxLength_ = 0;
  bool printableAsciiOnly_ = false;
  int selectAllRequests_ = 0;
};

// A multi-line edit. Lines are separated by line ends; an empty line after a
// final line end is not a line.
class Memo : public Edit {
 public:
  using Edit::Edit;
  std::vector<std::string> Lines() const;
  int LineCount() const { return static_cast<int>(Lines().size()); }
  void setLines(const std::vector<std::string>& lines);
};

}  // namespace ctl
