// Tab sheets and the page control that shows one of them. A page chosen by code
// runs no handler; a user's choice runs OnChange. Hiding a sheet's tab never
// changes the active page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontend/controls/control.h"

namespace ctl {

class PageControl;

class TabSheet : public Control {
 public:
  TabSheet(PageControl* owner, std::string name, std::string caption);
  const std::string& Caption() const { return caption_; }
  bool TabVisible() const { return tabVisible_; }
  void setTabVisible(bool on);
  PageControl* pageControl() const { return owner_; }
  // The sheet's place among its page control's sheets; setting it moves the sheet.
  int pageIndex() const;
  void setPageIndex(int index);

 private:
  PageControl* owner_;
  std::string caption_;
  bool tabVisible_ = true;
};

class PageControl : public Control {
 public:
  using Control::Control;
  const std::vector<TabSheet*>& Pages() const { return pages_; }
  int ActivePageIndex() const { return active_; }
  TabSheet* ActivePage() const { return active_ >= 0 ? pages_[active_] : nullptr; }
  void setActivePage(TabSheet* page);
  void setActivePageIndex(int index);
  std::function<void()> OnChange;
  // A user's choice of a page by its tab; hidden tabs cannot be chosen.
  void userSelectPage(int index);

 private:
  friend class TabSheet;
  void addPage(TabSheet* page);
  std::vector<TabSheet*> pages_;
  int active_ = -1;
};

// One arrow of an up-down control.
enum class UDBtnType { btNext, btPrev };

class UpDown : public Control {
 public:
  using Control::Control;
  std::function<void(UDBtnType)> OnClick;
  void userClick(UDBtnType button);
};

// A menu command.
class MenuItem : public Control {
 public:
  MenuItem(Control* parent, std::string name, std::string caption)
      : Control(parent, std::move(name)), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  bool separator() const { return caption_ == "-"; }
  std::function<void()> OnClick;
  void userClick();

 private:
  std::string caption_;
};

}  // namespace ctl
