/*
 * ListBox keeps its items and their selection flags in two parallel vectors plus a current index,
 * and each edit must adjust all three together before changed() tells the view. Bad indexes throw
 * from checkIndex, before anything is modified. Setting an index or selection by code fires no
 * handler; only the user methods do. ComboBox works the same way with one current index and a text
 * that follows it.
 */
#include "frontend/controls/lists.h"

#include <stdexcept>

namespace ctl {

void ListBox::checkIndex(int index, bool allowEnd) const {
  // With three items, index 3 is valid for an insertion, which then appends, but throws for a
  // read.
  int limit = Count() + (allowEnd ? 1 : 0);
  if (index < 0 || index >= limit)
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& ListBox::Item(int index) const {
  checkIndex(index, false);
  return items_[index];
}

void ListBox::Add(const std::string& item) { Insert(Count(), item); }

void ListBox::Insert(int index, const std::string& item) {
  checkIndex(index, true);
  items_.insert(items_.begin() + index, item);
  selected_.insert(selected_.begin() + index, false);
  // The current index follows its item: at 2, an insertion at 1 makes it 3 and one at 3 leaves it.
  // With no current item, -1 is below every valid index and stays.
  if (itemIndex_ >= index) ++itemIndex_;
  changed();
}

void ListBox::Delete(int index) {
  checkIndex(index, false);
  items_.erase(items_.begin() + index);
  selected_.erase(selected_.begin() + index);
  // Deleting the current item leaves none current; with index 2 current, deleting item 0 makes it
  // 1.
  if (itemIndex_ == index)
    itemIndex_ = -1;
  else if (itemIndex_ > index)
    --itemIndex_;
  changed();
}

void ListBox::Replace(int index, const std::string& item) {
  checkIndex(index, false);
  items_[index] = item;
  // The new text counts as a new item, so it does not inherit the old one's selection.
  selected_[index] = false;
  if (itemIndex_ == index) itemIndex_ = -1;
  changed();
}

void ListBox::Move(int from, int to) {
  checkIndex(from, false);
  checkIndex(to, false);
  std::string item = items_[from];
  bool sel = selected_[from];
  items_.erase(items_.begin() + from);
  selected_.erase(selected_.begin() + from);
  // The target counts positions after the removal: moving 0 to 2 in A, B, C gives B, C, A.
  items_.insert(items_.begin() + to, item);
  selected_.insert(selected_.begin() + to, sel);
  itemIndex_ = -1;
  // In single selection the flag must agree with the current index, which was just cleared; in
  // multiple selection the moved flags survive.
  if (!multiSelect_) std::fill(selected_.begin(), selected_.end(), false);
  changed();
}

void ListBox::Clear() {
  items_.clear();
  selected_.clear();
  itemIndex_ = -1;
  changed();
}

int ListBox::IndexOf(const std::string& item) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i] == item) return i;
  return -1;
}

void ListBox::setItemIndex(int index) {
  // Out-of-range values mean no selection here, where the item methods throw.
  if (index < -1 || index >= Count()) index = -1;
  itemIndex_ = index;
  if (!multiSelect_) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (index >= 0) selected_[index] = true;
  }
  changed();
}

bool ListBox::Selected(int index) const {
  checkIndex(index, false);
  return selected_[index];
}

void ListBox::setSelected(int index, bool on) {
  checkIndex(index, false);
  if (!multiSelect_) {
    // Deselecting a row that is not current sets the current index again, so the selection stays
    // as it was.
    setItemIndex(on ? index : (itemIndex_ == index ? -1 : itemIndex_));
    return;
  }
  selected_[index] = on;
  changed();
}

int ListBox::SelCount() const {
  int n = 0;
  for (bool s : selected_) n += s ? 1 : 0;
  return n;
}

void ListBox::userClick(int index) {
  if (!usable() || index < 0 || index >= Count()) {
    changed();
    return;
  }
  if (multiSelect_) {
    selected_[index] = !selected_[index];
    itemIndex_ = index;
    changed();
  } else {
    setItemIndex(index);
  }
  // Fires even when the clicked row was already current, unlike the combo box, which ignores
  // choosing its current entry.
  userEvent([&] { fire(OnClick); });
}

char ListBox::userKeyPress(char key) {
  userEvent([&] { fire(OnKeyPress, key); });
  return key;
}

void ListBox::userKeyDown(Key key) {
  userEvent([&] { fire(OnKeyDown, key); });
}

void ComboBox::Add(const std::string& item) {
  items_.push_back(item);
  changed();
}

void ComboBox::Clear() {
  items_.clear();
  itemIndex_ = -1;
  text_.clear();
  changed();
}

void ComboBox::setItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  itemIndex_ = index;
  // The text is the chosen item's, or empty when no item is current.
  text_ = index >= 0 ? items_[index] : std::string();
  changed();
}

void ComboBox::userSelect(int index) {
  if (!usable() || index == itemIndex_) {
    changed();
    return;
  }
  setItemIndex(index);
  userEvent([&] { fire(OnChange); });
}

}  // namespace ctl
