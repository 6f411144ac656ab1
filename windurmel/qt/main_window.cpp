/*
 * Builds the Qt widgets for the controls of TFrm1, page by page. The constructor hands assemble
 * one page widget for each tab sheet; four pages are built here, the others by the shared front
 * end. Each builder here makes its own WidgetFactory over the common binding_, asks it for a
 * widget per control and sets them out in a grid. No study value is read or stored here, only
 * placement, a font, margins and one accessible name.
 */
#include "windurmel/qt/main_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "frontend/qt/layout_helpers.h"
#include "frontend/qt/widget_factory.h"

namespace windurmel::qt {

using namespace frontend::qt;

MainWindow::MainWindow(TFrm1& form) : MainWindowBase(form), form_(form) {
  // The list gives the tabs from left to right and must follow the form's page order: Correlated
  // Errors is index 5 and Reorder 6, the numbers by which pages are selected.
  assemble({{&form.Groups, basicPage()},
            {&form.Variables, variablesPage()},
            {&form.TabSheet2, dataFormatPage()},
            {&form.Output, outputPage()},
            {&form.Constructs, constructsPage()},
            {&form.CorError, correlatedErrorsPage()},
            {&form.Reorder, reorderPage()},
            {&form.TabSheet1, fileNamesPage()}});
  resize(820, 640);
}

QWidget* MainWindow::basicPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(fill(f.group(m.GrpTitle), {f.edit(m.TxtProgTitle)}), 0, 0, 1, 3);
  // Created without a parent; adding it to the page's grid below makes the page its owner.
  auto* sizes = new QWidget;
  auto* sl = new QGridLayout(sizes);
  // Without this the nested grid would add its own margins and stand inset from its neighbours.
  sl->setContentsMargins(0, 0, 0, 0);
  sl->addWidget(f.label(m.LblNumGroups), 0, 0);
  sl->addWidget(f.edit(m.TxtNumGroups, 60), 0, 1);
  sl->addWidget(f.label(m.LblNumGroupsNote), 1, 0, 1, 2);
  sl->addWidget(f.label(m.LblNumSubGroup1), 2, 0);
  sl->addWidget(f.edit(m.TxtNumSubGroup1, 40), 2, 1);
  sl->addWidget(f.label(m.LblNumSubGroup2), 3, 0);
  sl->addWidget(f.edit(m.TxtNumSubGroup2, 40), 3, 1);
  sl->addWidget(f.label(m.Label14), 4, 0);
  sl->addWidget(f.edit(m.TxtNameSubGroup1, 100), 4, 1);
  sl->addWidget(f.label(m.Label15), 5, 0);
  sl->addWidget(f.edit(m.TxtNameSubGroup2, 100), 5, 1);
  // Rows 0 to 5 are filled, so the empty row 6 takes the spare height and keeps the edits
  // together.
  sl->setRowStretch(6, 1);
  grid->addWidget(sizes, 1, 0);
  grid->addWidget(fill(f.group(m.GrpDesTy), {f.radio(m.RadDesTy0), f.radio(m.RadDesTy1), f.radio(m.RadDesTy2)}),
                  1, 1, Qt::AlignTop);
  auto* drop = fill(f.group(m.DropSub), {f.list(m.CmbDrop, 140), f.button(m.CmdDrop)});
  grid->addWidget(column({f.check(m.ChkDropSub), drop}), 1, 2);
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* MainWindow::dataFormatPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // The order here is only what the user sees; BuildSetFile and ApplySetFile tie buttons to digits
  // by lists of their own.
  grid->addWidget(fill(f.group(m.GrpInpPat), {f.radio(m.RadInpPat0), f.radio(m.RadInpPat1), f.radio(m.RadInpPat2),
                                              f.radio(m.RadInpPat3), f.radio(m.RadInpPat4), f.radio(m.RadInpPat5)}),
                  0, 0);
  grid->addWidget(fill(f.group(m.GroupBoxPV), {f.radio(m.RBPerBeforeDy), f.radio(m.RBPerAfterDy)}), 0, 1,
                  Qt::AlignTop);
  QLineEdit* second = f.edit(m.TxtGroup2Fortran);
  // The second format's edit sits in the same frame as the first; it is named by
  // the check box that turns it on.
  second->setAccessibleName(QString::fromStdString(m.ChkSecFmt.Caption()));
  grid->addWidget(fill(f.group(m.GrpFortran), {f.edit(m.TxtGroupFortran), f.check(m.ChkSecFmt), second}), 1, 0, 1, 2);
  // Spare width goes to the input patterns, leaving the read order frame narrow.
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* MainWindow::outputPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(fill(f.group(m.GrpOut), {f.radio(m.RadOut0), f.radio(m.RadOut1), f.radio(m.RadOut2),
                                           f.radio(m.RadOut3), f.radio(m.RadOut4)}),
                  0, 0);
  grid->addWidget(column({f.check(m.ChkTechOut), f.label(m.LblTechNote), f.check(m.ChkRawData)}), 0, 1);
  grid->addWidget(fill(f.group(m.GrpAP), {f.radio(m.RadAP0), f.radio(m.RadAP1), f.radio(m.RadAP2)}), 1, 0, 1, 2);
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* MainWindow::reorderPage() {
  WidgetFactory f(binding_);
  TFrm1& m = form_;
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  QLabel* continued = f.label(m.Label7);
  QLabel* alone = f.label(m.LblAlone);
  // Both labels carry on the caption of the button above them.
  const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  // The indent is the indicator's width plus its gap to the caption: 13 and 6 pixels would start
  // the text at 19, level with the captions.
  continued->setContentsMargins(indent, 0, 0, 0);
  alone->setContentsMargins(indent, 0, 0, 0);
  grid->addWidget(fill(f.group(m.GrpRePat), {f.radio(m.RadRePat0), f.radio(m.RadRePat1), f.radio(m.RadRePat2),
                                             f.radio(m.RadRePat3), f.radio(m.RadRePat4), f.radio(m.RadRePat5),
                                             f.radio(m.RadRePat6), continued}),
                  0, 0, 2, 1);
  grid->addWidget(fill(f.group(m.GroupBox17), {f.radio(m.RadReNewSame0), f.radio(m.RadReNewSame1), alone}), 0, 1);
  // This label also serves as the memo's accessible name, for example "2 record(s) needed".
  QLabel* count = f.label(m.LblNumReor);
  grid->addWidget(count, 2, 0, 1, 2);
  QPlainTextEdit* memo = f.memo(m.MemoReorder);
  // Each memo line is saved as one record, and a fixed-pitch font keeps equal columns of
  // successive lines under each other.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  memo->setFont(fixed);
  grid->addWidget(memo, 3, 0, 1, 2);
  grid->setRowStretch(1, 1);
  grid->setRowStretch(3, 2);
  return page;
}

}  // namespace windurmel::qt
