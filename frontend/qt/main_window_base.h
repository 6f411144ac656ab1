// What both front ends' main windows share: the menu bar, the tool bar, the
// pages in the page control's order, the buttons below them, and the pages whose
// controls both main forms have.
#pragma once

#include <QMainWindow>
#include <map>

#include "frontend/forms/main_form_base.h"
#include "frontend/qt/binders.h"

class QMenu;

namespace frontend::qt {

class MainWindowBase : public QMainWindow {
 public:
  explicit MainWindowBase(MainFormBase& form);
  ~MainWindowBase() override;

 protected:
  // Puts each sheet's page into the tab widget in the page control's order, adds
  // the buttons below the pages and mirrors every model. Called once by the
  // derived window with a page for every sheet.
  void assemble(const std::map<const ctl::TabSheet*, QWidget*>& pages);

  QWidget* variablesPage();
  QWidget* constructsPage();
  QWidget* correlatedErrorsPage();
  QWidget* fileNamesPage();

  Binding binding_;

 private:
  void buildMenu(QMenu* menu, ctl::Control& parent);
  MainFormBase& form_;
};

}  // namespace frontend::qt
