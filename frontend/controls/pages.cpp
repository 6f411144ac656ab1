/*
 * Keeps a page control's sheet list and active index in step and turns user actions into handler
 * calls. A sheet adds itself to its owner on construction, and the first one added becomes active.
 * Changes by code end at changed(), while user actions must pass their checks before a handler
 * fires inside userEvent.
 */
#include "frontend/controls/pages.h"

#include <algorithm>

#include <stdexcept>

namespace ctl {

TabSheet::TabSheet(PageControl* owner, std::string name, std::string caption)
    : Control(owner, std::move(name)), owner_(owner), caption_(std::move(caption)) {
  owner_->addPage(this);
}

void TabSheet::setTabVisible(bool on) {
  if (tabVisible_ == on) return;
  tabVisible_ = on;
  changed();
  owner_->changed();
}

int TabSheet::pageIndex() const {
  const auto& pages = owner_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::setPageIndex(int index) {
  auto& pages = owner_->pages_;
  // Held by pointer because the move shifts positions: with A, B, C and A active, moving A to 2
  // gives B, C, A, and active_ goes from 0 to 2.
  TabSheet* active = owner_->ActivePage();
  pages.erase(pages.begin() + pageIndex());
  // Clamped after the erase, so the largest index puts the sheet last.
  index = std::clamp(index, 0, static_cast<int>(pages.size()));
  pages.insert(pages.begin() + index, this);
  if (active) owner_->active_ = static_cast<int>(std::find(pages.begin(), pages.end(), active) - pages.begin());
  changed();
}

void PageControl::addPage(TabSheet* page) {
  pages_.push_back(page);
  if (active_ < 0) active_ = 0;
}

void PageControl::setActivePage(TabSheet* page) {
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
    if (pages_[i] == page) setActivePageIndex(i);
}

void PageControl::setActivePageIndex(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) throw std::out_of_range("Page index out of bounds");
  active_ = index;
  changed();
}

void PageControl::userSelectPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == active_ || !pages_[index]->TabVisible() ||
      !usable()) {
    changed();
    return;
  }
  // Set before OnChange runs, so the handler already finds the new page active.
  active_ = index;
  changed();
  userEvent([&] { fire(OnChange); });
}

void UpDown::userClick(UDBtnType button) {
  if (!usable()) return;
  userEvent([&] { fire(OnClick, button); });
}

void MenuItem::userClick() {
  if (!Enabled()) return;
  userEvent([&] { fire(OnClick); });
}

}  // namespace ctl
