// List boxes (single or multiple selection) and drop-down combo boxes. Changing
// the items or the selection by code runs no handler; a user's choice runs the
// click (or change) handler. Replacing an item loses its selection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontend/controls/control.h"

namespace ctl {

enum class Key { Delete, Up, Down };

class ListBox : public Control {
 public:
  ListBox(Control* parent, std::string name, bool multiSelect = false)
      : Control(parent, std::move(name)), multiSelect_(multiSelect) {}

  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int index) const;  // throws when out of range
  void Add(const std::string& item);
  void Insert(int index, const std::string& item);
  void Delete(int index);
  void Replace(int index, const std::string& item);
  void Move(int from, int to);
  void Clear();
  int IndexOf(const std::string& item) const;  // -1 when absent

  bool MultiSelect() const { return multiSelect_; }
  // The focused (single selection: the selected) item, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  void setItemIndex(int index);
  bool Selected(int index) const;
  void setSelected(int index, bool on);
  int SelCount() const;

  std::function<void()> OnClick;
  std::function<void(char&)> OnKeyPress;
  std::function<void(Key)> OnKeyDown;

  // A user's click on an item: selects it (toggles it in a multiple selection).
  void userClick(int index);
  char userKeyPress(char key);
  void userKeyDown(Key key);

 private:
  void checkIndex(int index, bool allowEnd) const;
  std::vector<std::string> items_;
  std::vector<bool> selected_;
  bool multiSelect_;
  int itemIndex_ = -1;
};

class ComboBox : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& Items() const { return items_; }
  void Add(const std::string& item);
  void Clear();
  int ItemIndex() const { return itemIndex_; }
  void setItemIndex(int index);  // by code: no handler
  const std::string& Text() const { return text_; }
  std::function<void()> OnChange;
  void userSelect(int index);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  std::string text_;
};

}  // namespace ctl
