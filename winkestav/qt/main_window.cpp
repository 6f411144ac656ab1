/*
 * Lays out the main form's pages as Qt widgets. The constructor pairs each tab of the form with
 * the widget that draws it, and the page methods build those widgets, asking a WidgetFactory for
 * one per form control and placing them in a grid. The factories share one binding, and the
 * study's data stays in the form, so these methods decide only arrangement.
 */
#include "winkestav/qt/main_window.h"

#include <QGridLayout>

#include "frontend/qt/layout_helpers.h"
#include "frontend/qt/widget_factory.h"

namespace winkestav::qt {

using namespace frontend::qt;

// Three pages are built here and the other four come from the base class. The window keeps a
// reference to the form, which must therefore outlive it.
MainWindow::MainWindow(TFrm1& form) : MainWindowBase(form), form_(form) {
  assemble({{&form.Groups, basicPage()},
            {&form.Variables, variablesPage()},
            {&form.TabSheet2, dataFormatPage()},
            {&form.Output, outputPage()},
            {&form.Constructs, constructsPage()},
            {&form.CorError, correlatedErrorsPage()},
            {&form.TabSheet1, fileNamesPage()}});
  resize(780, 640);
}

QWidget* MainWindow::basicPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  // A layout constructed on the page belongs to it, and widgets added to the layout become the
  // page's children, so nothing here is deleted by hand.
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
  // Row 2 is empty and takes all spare height, which keeps the controls together at the top when
  // the window grows.
  grid->setRowStretch(2, 1);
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
  // The list spans rows 1 to 4, but the labels and edits beside it end at row 3. The extra row
  // lets the list be taller without pulling them apart.
  fl->addWidget(f.list(m.LstGrpFmt, 90), 1, 0, 4, 1);
  fl->addWidget(f.label(m.DFLabelDyFmt), 0, 1);
  fl->addWidget(f.edit(m.TxtFortran), 1, 1);
  fl->addWidget(f.label(m.DFLabelPersonFmt), 2, 1);
  fl->addWidget(f.edit(m.TxtFortranPer), 3, 1);
  // Spare width goes to the format texts, not to the list of groups.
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
  // Spans two rows, to stand beside both the GrpOut box and the GrpIE box below it.
  grid->addWidget(fill(f.group(m.GrpAP), {f.radio(m.RadAP0), f.radio(m.RadAP1), f.radio(m.RadAP2), f.radio(m.RadAP3),
                                          f.radio(m.RadAP4), f.radio(m.RadAP5), f.radio(m.RadAP6)}),
                  0, 1, 2, 1);
  grid->addWidget(fill(f.group(m.GrpIE), {f.radio(m.RadIE0), f.radio(m.RadIE1), f.radio(m.RadIE2), f.radio(m.RadIE3)}),
                  1, 0);
  grid->addWidget(column({f.check(m.ChkTechOut), f.label(m.LblTechNote1), f.label(m.LblTechNote2)}), 2, 0);
  grid->setRowStretch(3, 1);
  return page;
}

}  // namespace winkestav::qt
