/*
 * Builds a front end's main window over the models of a MainFormBase. The constructor makes the
 * menu bar and the tool bar, the page methods return tab pages that have no parent yet, and
 * assemble puts such pages into the tab widget above the Done and Cancel buttons. They all share
 * binding_, which ties widgets to models. Binder::sync leaves the visibility of a parentless
 * widget alone, so the final syncAll in assemble is what brings it in line.
 */
#include "frontend/qt/main_window_base.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

#include "frontend/qt/layout_helpers.h"
#include "frontend/qt/widget_factory.h"

namespace frontend::qt {

// The form must outlive the window: each Binder still calls its control on destruction, to clear
// the view sync.
MainWindowBase::MainWindowBase(MainFormBase& form) : form_(form) {
  WidgetFactory f(binding_);
  QStyle* style = this->style();

  menuBar()->setObjectName(QString::fromStdString(form.MainMenu1.name()));
  buildMenu(nullptr, form.MainMenu1);

  auto* tools = addToolBar("ToolBar1");
  tools->setObjectName("ToolBar1");
  tools->setMovable(false);
  tools->addWidget(f.toolButton(form.BtnNewSet, style->standardIcon(QStyle::SP_FileIcon), "New"));
  tools->addWidget(f.toolButton(form.BtnOpenSet, style->standardIcon(QStyle::SP_DialogOpenButton), "Open"));
  tools->addWidget(f.toolButton(form.BtnSaveSet, style->standardIcon(QStyle::SP_DialogSaveButton), "Save"));
  tools->addWidget(f.toolButton(form.BtnOpenData, style->standardIcon(QStyle::SP_FileDialogContentsView), "Data"));
  tools->addWidget(f.toolButton(form.BtnRun, style->standardIcon(QStyle::SP_MediaPlay), "Run"));
  statusBar()->setObjectName("StatusBar1");
}

MainWindowBase::~MainWindowBase() = default;

void MainWindowBase::assemble(const std::map<const ctl::TabSheet*, QWidget*>& pages) {
  WidgetFactory f(binding_);
  auto* tabs = new QTabWidget;
  // Tabs follow the order of Pages() because PageControlBinder matches tab and sheet by index: tab
  // 1 is the second sheet. A sheet missing from the map throws; a map entry for a sheet outside
  // PageControl1 is ignored.
  for (ctl::TabSheet* sheet : form_.PageControl1.Pages()) {
    auto page = pages.find(sheet);
    if (page == pages.end()) throw std::logic_error("the window draws no page for " + sheet->name());
    tabs->addTab(page->second, QString());
    page->second->setObjectName(QString::fromStdString(sheet->name()));
    binding_.setWidget(*sheet, page->second);
    binding_.add(std::make_unique<TabSheetBinder>(*sheet, page->second));
  }
  // Bound once the tabs are in: QTabWidget emits currentChanged when its first tab arrives, and a
  // binder already connected would pass that to the model as the user's choice.
  binding_.bind<PageControlBinder>(form_.PageControl1, tabs);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(tabs, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(f.button(form_.Done));
  buttons->addWidget(f.button(form_.Cancel));
  layout->addLayout(buttons);
  layout->addStretch(0);
  setCentralWidget(central);

  // Adding a binder syncs it at once, and this one shows the window if the form is already
  // visible, so the central widget is set first.
  binding_.add(std::make_unique<FormBinder>(form_, this, binding_.widgets()));
  // Every widget has its place now, so each can take the visibility of its model.
  binding_.syncAll();
}

// Walks the menu models recursively; a null menu stands for the menu bar. Children that are not
// menu items are skipped, and so is a separator at the top level. An item with two plain children
// becomes a submenu, and the nested call adds two actions to it.
void MainWindowBase::buildMenu(QMenu* menu, ctl::Control& parent) {
  for (ctl::Control* child : parent.children()) {
    auto* item = dynamic_cast<ctl::MenuItem*>(child);
    if (!item) continue;
    QString caption = QString::fromStdString(item->Caption());
    if (item->separator()) {
      if (menu) menu->addSeparator();
    } else if (!item->children().empty()) {
      QMenu* sub = menu ? menu->addMenu(caption) : menuBar()->addMenu(caption);
      sub->setObjectName(QString::fromStdString(item->name()));
      buildMenu(sub, *item);
    } else {
      QAction* action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
      // Uses add, not bind, because a QAction is no QWidget and cannot enter the widget map.
      // MenuItemBinder::sync mirrors only the enabled and visible states, so the caption is the
      // one given above.
      binding_.add(std::make_unique<MenuItemBinder>(*item, action));
    }
  }
}

QWidget* MainWindowBase::variablesPage() {
  WidgetFactory f(binding_);
  MainFormBase& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* dyadic = f.group(m.GrpDyVars);
  auto* dl = new QGridLayout(dyadic);
  dl->addWidget(f.edit(m.TxtDyVars), 0, 0);
  dl->addWidget(f.list(m.CmbDyVar), 1, 0);
  dl->addWidget(f.upDown(m.UDDy), 1, 1);
  dl->addWidget(column({f.button(m.CmdDyVarAdd), f.button(m.CmdDyVarRename), f.button(m.CmdDyVarRem),
                        f.button(m.CmdDyVarRev)}),
                1, 2);
  auto* personality = f.group(m.GrpPerVars);
  auto* pl = new QGridLayout(personality);
  pl->addWidget(f.edit(m.TxtPerVars), 0, 0);
  pl->addWidget(f.list(m.CmbPerVar), 1, 0);
  pl->addWidget(f.upDown(m.UDPer), 1, 1);
  pl->addWidget(column({f.button(m.CmdPerVarAdd), f.button(m.CmdPerVarRename), f.button(m.CmdPerVarRem)}), 1, 2);
  grid->addWidget(dyadic, 0, 0);
  grid->addWidget(personality, 0, 1);
  grid->addWidget(row({f.check(m.ChkSelfM), f.check(m.ChkReverseVar), f.label(m.LBLRevScore),
                       f.edit(m.TxtRevScore, 60)}),
                  1, 0, 1, 2);
  // Spare height goes to the two frames, not to the row of check boxes.
  grid->setRowStretch(0, 1);
  return page;
}

QWidget* MainWindowBase::constructsPage() {
  WidgetFactory f(binding_);
  MainFormBase& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* construct = f.group(m.GrpConstruct);
  auto* cl = new QGridLayout(construct);
  cl->addWidget(f.edit(m.TxtConstruct), 0, 0);
  cl->addWidget(f.list(m.CmbConst), 1, 0);
  cl->addWidget(column({f.button(m.CmdConstAdd), f.button(m.CmdConstRem)}), 1, 1);
  grid->addWidget(construct, 0, 0, 2, 1);
  grid->addWidget(column({f.label(m.LblVars), f.list(m.LstVars)}, false), 0, 1);
  grid->addWidget(column({f.button(m.CmdVarsConstAdd), f.button(m.CmdVarsConstRem)}), 0, 2);
  grid->addWidget(column({f.label(m.LblConstVar), f.label(m.LblVarsConst), f.list(m.LstVarsConst)}, false), 0, 3);
  // Only the construct frame reaches into row 1, so it grows with the window while the columns
  // beside it stay within row 0.
  grid->setRowStretch(1, 1);
  return page;
}

QWidget* MainWindowBase::correlatedErrorsPage() {
  WidgetFactory f(binding_);
  MainFormBase& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(column({f.label(m.LblCorAvail), f.list(m.CorAvailVarList)}, false), 0, 0);
  grid->addWidget(column({f.label(m.LblCorMap), f.list(m.CorMapVarList)}, false), 0, 1);
  grid->addWidget(column({f.button(m.PBCorConnect), f.button(m.PBCorDisconnect)}), 0, 2);
  grid->addWidget(column({f.label(m.LblCorVar), f.list(m.CorVarList)}, false), 0, 3);
  grid->addWidget(row({f.edit(m.ConRecInfo), f.edit(m.CorRecInfo)}), 1, 0);
  // Row 2 is empty and takes the spare height, which keeps the lists and edits at the top.
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* MainWindowBase::fileNamesPage() {
  WidgetFactory f(binding_);
  MainFormBase& m = form_;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Builds one framed file row in which the edit takes the spare width and the button keeps its
  // size.
  auto fileRow = [&](ctl::GroupBox& box, ctl::Edit& edit, ctl::Button& browse) {
    auto* g = f.group(box);
    auto* l = new QHBoxLayout(g);
    l->addWidget(f.edit(edit), 1);
    l->addWidget(f.button(browse));
    return g;
  };
  layout->addWidget(fileRow(m.GrpSetFile, m.TxtSetFile, m.Button2));
  layout->addWidget(fileRow(m.GrpDataFile, m.TxtDataFile, m.Button1));
  layout->addWidget(fileRow(m.GrpOutFile, m.TxtOutFile, m.Button3));
  auto* optional = f.group(m.GrpOptFiles);
  auto* ol = new QGridLayout(optional);
  ol->addWidget(f.label(m.LblCoVar), 0, 0);
  ol->addWidget(f.edit(m.TxtCoVar), 0, 1);
  ol->addWidget(f.button(m.CmdCoVar), 0, 2);
  ol->addWidget(f.label(m.LblIndDif), 1, 0);
  ol->addWidget(f.edit(m.TxtIndDif), 1, 1);
  ol->addWidget(f.button(m.CmdIndDif), 1, 2);
  ol->setColumnStretch(1, 1);
  layout->addWidget(optional);
  layout->addWidget(row({f.button(m.GenInstr), f.edit(m.TxtExeDir)}));
  layout->addStretch();
  return page;
}

}  // namespace frontend::qt
