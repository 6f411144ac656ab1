#include "winkestav/qt/main_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "frontend/qt/widget_factory.h"

namespace winkestav::qt {

namespace {

QWidget* column(std::initializer_list<QWidget*> widgets, bool stretch = true) {
  auto* w = new QWidget;
  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* child : widgets) layout->addWidget(child);
  if (stretch) layout->addStretch();
  return w;
}

QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch = true) {
  auto* w = new QWidget;
  auto* layout = new QHBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* child : widgets) layout->addWidget(child);
  if (stretch) layout->addStretch();
  return w;
}

template <typename Box>
Box* fill(Box* box, std::initializer_list<QWidget*> widgets) {
  auto* layout = new QVBoxLayout(box);
  for (QWidget* child : widgets) layout->addWidget(child);
  layout->addStretch();
  return box;
}

}  // namespace

MainWindow::MainWindow(TFrm1& form) : form_(form) {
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

  auto* tabs = new QTabWidget;
  tabs->addTab(basicPage(), QString());
  tabs->addTab(variablesPage(), QString());
  tabs->addTab(dataFormatPage(), QString());
  tabs->addTab(outputPage(), QString());
  tabs->addTab(constructsPage(), QString());
  tabs->addTab(correlatedErrorsPage(), QString());
  tabs->addTab(fileNamesPage(), QString());
  const auto& sheets = form.PageControl1.Pages();
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->widget(i)->setObjectName(QString::fromStdString(sheets[i]->name()));
    binding_.setWidget(*sheets[i], tabs->widget(i));
    binding_.add(std::make_unique<TabSheetBinder>(*sheets[i], tabs->widget(i)));
  }
  binding_.bind<PageControlBinder>(form.PageControl1, tabs);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(tabs, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(f.button(form.Done));
  buttons->addWidget(f.button(form.Cancel));
  layout->addLayout(buttons);
  layout->addStretch(0);
  setCentralWidget(central);

  binding_.add(std::make_unique<FormBinder>(form, this, binding_.widgets()));
  // Every widget has its place now, so each can take the visibility of its model.
  binding_.syncAll();
  resize(780, 640);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu(QMenu* menu, ctl::Control& parent) {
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
      binding_.add(std::make_unique<MenuItemBinder>(*item, action));
    }
  }
}

QWidget* MainWindow::basicPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* title = fill(f.group(m.GrpTitle), {f.edit(m.TxtProgTitle)});
  grid->addWidget(title, 0, 0, 1, 3);
  // The list of groups has no label of its own; its accessible name says what it lists.
  QListWidget* groups = f.list(m.LstGroups, 150);
  groups->setAccessibleName("Groups");
  grid->addWidget(column({f.label(m.LblNumGroups), f.edit(m.TxtNumGroups, 60), f.label(m.LblNumGroupsNote),
                          groups}),
                  1, 0);
  grid->addWidget(column({f.label(m.LblGrpSize), row({f.edit(m.TxtNumInGroup, 40), f.button(m.BTNentergroup)}),
                          f.label(m.LblGrpSizeNote1), f.label(m.LblGrpSizeNote2), f.label(m.LblGrpSizeNote3)}),
                  1, 1);
  auto* drop = fill(f.group(m.DropSub), {f.check(m.ChkDropSubSame), f.list(m.CmbDrop, 120), f.button(m.CmdDrop)});
  grid->addWidget(column({f.check(m.ChkVarGrpSize), f.check(m.ChkDyRec), f.check(m.ChkJacknife),
                          f.check(m.ChkDropSub), drop}),
                  1, 2);
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* MainWindow::variablesPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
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
  grid->setRowStretch(0, 1);
  return page;
}

QWidget* MainWindow::dataFormatPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(fill(f.group(m.GrpFmtInfo), {f.radio(m.RadFmtInfo1), f.radio(m.RadFmtInfo2),
                                               f.radio(m.RadFmtInfo3), f.radio(m.RadFmtInfo4)}),
                  0, 0, 1, 2);
  grid->addWidget(fill(f.group(m.GrpInpPat), {f.radio(m.RadInpPat0), f.radio(m.RadInpPat1), f.radio(m.RadInpPat2)}),
                  1, 0);
  grid->addWidget(fill(f.group(m.GroupBoxPV), {f.radio(m.RBPerBeforeDy), f.radio(m.RBPerAfterDy)}), 1, 1);
  auto* fortran = f.group(m.GrpFortran);
  auto* fl = new QGridLayout(fortran);
  fl->addWidget(f.label(m.DFLabelGrp), 0, 0);
  fl->addWidget(f.list(m.LstGrpFmt, 90), 1, 0, 4, 1);
  fl->addWidget(f.label(m.DFLabelDyFmt), 0, 1);
  fl->addWidget(f.edit(m.TxtFortran), 1, 1);
  fl->addWidget(f.label(m.DFLabelPersonFmt), 2, 1);
  fl->addWidget(f.edit(m.TxtFortranPer), 3, 1);
  fl->setColumnStretch(1, 1);
  grid->addWidget(fortran, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* MainWindow::outputPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(fill(f.group(m.GrpOut), {f.radio(m.RadOut1), f.radio(m.RadOut2), f.radio(m.RadOut3),
                                           f.radio(m.RadOut4), f.radio(m.RadOut5)}),
                  0, 0);
  grid->addWidget(fill(f.group(m.GrpAP), {f.radio(m.RadAP0), f.radio(m.RadAP1), f.radio(m.RadAP2), f.radio(m.RadAP3),
                                          f.radio(m.RadAP4), f.radio(m.RadAP5), f.radio(m.RadAP6)}),
                  0, 1, 2, 1);
  grid->addWidget(fill(f.group(m.GrpIE), {f.radio(m.RadIE0), f.radio(m.RadIE1), f.radio(m.RadIE2), f.radio(m.RadIE3)}),
                  1, 0);
  grid->addWidget(column({f.check(m.ChkTechOut), f.label(m.LblTechNote1), f.label(m.LblTechNote2)}), 2, 0);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* MainWindow::constructsPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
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
  grid->setRowStretch(1, 1);
  return page;
}

QWidget* MainWindow::correlatedErrorsPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(column({f.label(m.LblCorAvail), f.list(m.CorAvailVarList)}, false), 0, 0);
  grid->addWidget(column({f.label(m.LblCorMap), f.list(m.CorMapVarList)}, false), 0, 1);
  grid->addWidget(column({f.button(m.PBCorConnect), f.button(m.PBCorDisconnect)}), 0, 2);
  grid->addWidget(column({f.label(m.LblCorVar), f.list(m.CorVarList)}, false), 0, 3);
  grid->addWidget(row({f.edit(m.ConRecInfo), f.edit(m.CorRecInfo)}), 1, 0);
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* MainWindow::fileNamesPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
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

}  // namespace winkestav::qt
