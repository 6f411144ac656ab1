#include "frontend/qt/binders.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace frontend::qt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The character a key press gives, 0 for keys without one. Tab and Shift+Tab
// move the focus between controls and are never a control's character.
char keyChar(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return 0;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return 13;
  QString text = key->text();
  if (text.size() != 1 || text[0].unicode() > 126) return 0;
  return static_cast<char>(text[0].unicode());
}

// Restores the earlier value instead of false, so a sync nested in another does not clear the flag
// while the outer one is still changing the widget.
struct SyncGuard {
  explicit SyncGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~SyncGuard() { flag_ = old_; }
  bool& flag_;
  bool old_;
};

}  // namespace

Binder::Binder(ctl::Control& control, QObject* target) : control_(control), target_(target) {
  control_.setViewSync([this] { sync(); });
}

// The callback captures this binder, so it must be taken out before the binder goes. The control
// therefore has to outlive its binder.
Binder::~Binder() { control_.setViewSync({}); }

void Binder::sync() {
  QWidget* w = widget();
  // The target pointer becomes null when Qt deletes the widget, and the cast gives null for a
  // target that is no widget, such as a menu action.
  if (!w) return;
  w->setEnabled(control_.Enabled());
  // A top-level window is shown and hidden by FormBinder, not here.
  if (!w->isWindow()) w->setVisible(control_.Visible());
  w->setToolTip(q(control_.Hint()));
  w->setStatusTip(q(control_.Hint()));
}

QWidget* Binding::widget(const ctl::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QButtonGroup* Binding::radioGroup(const ctl::Control* parent) {
  // The first request for a parent creates an empty slot, filled below; later requests return the
  // same group, which this binding owns.
  auto& group = radioGroups_[parent];
  if (!group) group = std::make_unique<QButtonGroup>();
  return group.get();
}

void Binding::syncAll() {
  // Buddies must be set before the label binders sync, because LabelBinder::sync passes its
  // caption to the buddy. That caption then replaces a frame title given as a name in the
  // meantime.
  nameWidgets();
  for (auto& b : binders_) b->sync();
}

void Binding::nameWidgets() {
  for (const auto& [control, widget] : widgets_) {
    const auto* label = dynamic_cast<const ctl::Label*>(control);
    auto* view = qobject_cast<QLabel*>(widget);
    if (!label || !view || !label->FocusControl()) continue;
    if (QWidget* named = this->widget(*label->FocusControl())) view->setBuddy(named);
  }
  // An edit or list that no label names takes the caption of its frame.
  for (const auto& [control, widget] : widgets_) {
    if (!widget || !widget->accessibleName().isEmpty()) continue;
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
        !qobject_cast<QListWidget*>(widget) && !qobject_cast<QComboBox*>(widget))
      continue;
    // The nearest enclosing group box wins. Its title is a copy, so removing the mnemonic mark
    // leaves the visible caption alone.
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
      if (auto* frame = qobject_cast<QGroupBox*>(p)) {
        widget->setAccessibleName(frame->title().remove('&').trimmed());
        break;
      }
    }
  }
}

// --- Edits ---

EditBinder::EditBinder(ctl::Edit& edit, QLineEdit* widget) : Binder(edit, widget), edit_(edit) {
  // The model's max length limits typing; QLineEdit's own would cut texts set by code.
  widget->setMaxLength(32767);
  // textEdited comes from typing but not from setText. The sync afterwards shows the model's text
  // if it changed or refused the input.
  connect(widget, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (syncing_) return;
    edit_.userEdit(text.toStdString());
    sync();
  });
  widget->installEventFilter(this);
}

void EditBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QLineEdit*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  QString text = q(edit_.Text());
  // Setting equal text again would move the cursor to the end while the user types in the middle.
  if (w->text() != text) w->setText(text);
  // The model counts its requests, and a count not seen before selects the text once. Later syncs
  // with the same count leave the user's selection alone.
  if (edit_.selectAllRequests() != selectAllSeen_) {
    selectAllSeen_ = edit_.selectAllRequests();
    w->selectAll();
  }
}

bool EditBinder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && event->type() == QEvent::KeyPress) {
    char c = keyChar(static_cast<QKeyEvent*>(event));
    // A handler that sets the key to 0 has used it up, so the edit never receives it.
    if (c != 0 && edit_.userKeyPress(c) == 0) return true;
  } else if (watched == target_ && event->type() == QEvent::FocusOut) {
    edit_.userExit();
  }
  return false;
}

MemoBinder::MemoBinder(ctl::Memo& memo, QPlainTextEdit* widget) : Binder(memo, widget), memo_(memo) {
  // Unlike textEdited, textChanged also fires when sync sets the text, so the syncing_ test is
  // what stops a loop.
  connect(widget, &QPlainTextEdit::textChanged, this, [this] {
    auto* w = qobject_cast<QPlainTextEdit*>(this->widget());
    if (syncing_ || !w) return;
    memo_.userEdit(w->toPlainText().toStdString());
    sync();
  });
}

void MemoBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QPlainTextEdit*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  QString text = q(memo_.Text());
  // Qt returns plain line feeds. Without this the comparison would differ for every text with CR
  // LF, and each sync would reset the text and the cursor.
  text.replace("\r\n", "\n");
  if (w->toPlainText() != text) w->setPlainText(text);
}

// --- Static controls ---

LabelBinder::LabelBinder(ctl::Label& label, QLabel* widget) : Binder(label, widget), label_(label) {
  // QLabel has no clicked signal, so clicks are picked out of its events.
  widget->installEventFilter(this);
}

// A left click on the label reaches its model; a label without a handler ignores it.
bool LabelBinder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && label_.OnClick)
    label_.userClick();
  return false;
}

void LabelBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QLabel*>(widget());
  if (!w) return;
  w->setText(q(label_.Caption()));
  // The widget the label names carries its text as its accessible name.
  if (QWidget* named = w->buddy()) named->setAccessibleName(q(label_.Caption()).remove('&'));
}

GroupBoxBinder::GroupBoxBinder(ctl::GroupBox& box, QGroupBox* widget) : Binder(box, widget), box_(box) {}

void GroupBoxBinder::sync() {
  Binder::sync();
  if (auto* w = qobject_cast<QGroupBox*>(widget())) w->setTitle(q(box_.Caption()));
}

// --- Buttons ---

ButtonBinder::ButtonBinder(ctl::Button& button, QAbstractButton* widget) : Binder(button, widget), button_(button) {
  connect(widget, &QAbstractButton::clicked, this, [this] { button_.userClick(); });
}

void ButtonBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QAbstractButton*>(widget());
  // An empty caption leaves whatever text the widget already has.
  if (w && !button_.Caption().empty()) w->setText(q(button_.Caption()));
}

CheckBoxBinder::CheckBoxBinder(ctl::CheckBox& box, QCheckBox* widget) : Binder(box, widget), box_(box) {
  // clicked, not toggled: toggled comes from code changes as well.
  connect(widget, &QCheckBox::clicked, this, [this] {
    box_.userClick();
    // Qt has already flipped the box when clicked arrives; this puts it back if the model did not
    // follow.
    sync();
  });
}

void CheckBoxBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QCheckBox*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  QSignalBlocker block(w);
  w->setText(q(box_.Caption()));
  w->setChecked(box_.Checked());
}

RadioBinder::RadioBinder(ctl::RadioButton& radio, QRadioButton* widget, QButtonGroup* group)
    : Binder(radio, widget), radio_(radio) {
  group->addButton(widget);
  // A click and an arrow key both click the button; the model then checks it,
  // unchecks the others and fires the handler of this one only.
  connect(widget, &QRadioButton::clicked, this, [this] {
    if (syncing_) return;
    radio_.userClick();
    sync();
  });
}

void RadioBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QRadioButton*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  QSignalBlocker block(w);
  w->setText(q(radio_.Caption()));
  // Leaving early avoids touching the group when nothing changed.
  if (w->isChecked() == radio_.Checked()) return;
  QButtonGroup* group = w->group();
  if (!radio_.Checked() && group && group->exclusive()) {
    // An exclusive group keeps its checked button; the model may uncheck it.
    group->setExclusive(false);
    w->setChecked(false);
    group->setExclusive(true);
  } else {
    // Checking a button in an exclusive group makes Qt uncheck the one that was checked.
    w->setChecked(radio_.Checked());
  }
}

// --- Lists ---

ListBoxBinder::ListBoxBinder(ctl::ListBox& list, QListWidget* widget) : Binder(list, widget), list_(list) {
  // The mode is read once, at construction; a later change of MultiSelect does not reach the
  // widget's selection mode.
  widget->setSelectionMode(list.MultiSelect() ? QAbstractItemView::MultiSelection
                                              : QAbstractItemView::SingleSelection);
  // Moving through a single-selection list with the keys chooses items too.
  connect(widget, &QListWidget::currentRowChanged, this, [this](int row) {
    // Clearing the list reports row -1, which is no choice of the user. In a multiple-selection
    // list, moving the current row chooses nothing.
    if (syncing_ || list_.MultiSelect() || row < 0) return;
    list_.userClick(row);
    sync();
  });
  // Keys arrive at the list itself but mouse events at its viewport, so both are watched.
  widget->installEventFilter(this);
  widget->viewport()->installEventFilter(this);
}

void ListBoxBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QListWidget*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  QSignalBlocker block(w);
  const auto& items = list_.Items();
  bool same = w->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < w->count(); ++i) same = w->item(i)->text() == q(items[i]);
  // The items are rebuilt only when a text or the count differs, which spares the scroll position
  // on syncs that change just the selection.
  if (!same) {
    w->clear();
    for (const auto& item : items) w->addItem(q(item));
  }
  for (int i = 0; i < w->count(); ++i) w->item(i)->setSelected(list_.Selected(i));
  // NoUpdate moves the current row without disturbing the selection set in the loop above.
  if (list_.ItemIndex() >= 0)
    w->setCurrentRow(list_.ItemIndex(), QItemSelectionModel::NoUpdate);
  else
    w->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  w->viewport()->update();
}

bool ListBoxBinder::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QListWidget*>(widget());
  if (!w) return false;
  if (watched == w->viewport()) {
    // The mouse never changes Qt's selection itself: a press and release on an
    // item is the user's click, which the model takes and the widget then shows.
    // A press beside the items or a drag chooses nothing.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return true;
      case QEvent::MouseMove:
        return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = w->itemAt(mouse->position().toPoint());
        if (item && mouse->button() == Qt::LeftButton) {
          list_.userClick(w->row(item));
          sync();
        }
        return true;
      }
      default:
        return false;
    }
  }
  if (watched == w && event->type() == QEvent::FocusIn && list_.ItemIndex() < 0) {
    // Qt makes the first item current when a list without a chosen item takes the
    // focus from the keyboard. Passing through a list with Tab chooses nothing (a
    // choice would overwrite a name typed but not yet added); an arrow key does.
    {
      SyncGuard guard(syncing_);
      static_cast<QObject*>(w)->event(event);
    }
    sync();
    return true;
  }
  if (watched == w && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) {
      list_.userKeyDown(ctl::Key::Delete);
      sync();
      return true;
    }
    char c = keyChar(key);
    if (c != 0) {
      list_.userKeyPress(c);
      sync();
      return true;
    }
  }
  return false;
}

ComboBoxBinder::ComboBoxBinder(ctl::ComboBox& combo, QComboBox* widget) : Binder(combo, widget), combo_(combo) {
  // activated is sent only for a user's choice, so no syncing_ test is needed here.
  connect(widget, &QComboBox::activated, this, [this](int index) {
    combo_.userSelect(index);
    sync();
  });
}

void ComboBoxBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QComboBox*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  QSignalBlocker block(w);
  w->clear();
  for (const auto& item : combo_.Items()) w->addItem(q(item));
  // An index of -1 leaves the box without a chosen item.
  w->setCurrentIndex(combo_.ItemIndex());
}

// --- Pages ---

PageControlBinder::PageControlBinder(ctl::PageControl& pages, QTabWidget* widget)
    : Binder(pages, widget), pages_(pages) {
  // Fires for changes made by code too, including those sync causes while hiding or switching
  // tabs.
  connect(widget, &QTabWidget::currentChanged, this, [this](int index) {
    // Qt moves the current tab on its own when that tab is hidden; only a
    // user's choice reaches the model.
    if (syncing_) return;
    pages_.userSelectPage(index);
    sync();
  });
}

void PageControlBinder::sync() {
  Binder::sync();
  auto* w = qobject_cast<QTabWidget*>(widget());
  if (!w) return;
  SyncGuard guard(syncing_);
  const auto& sheets = pages_.Pages();
  // Stops at the shorter of the two, should there be fewer tabs than sheets or the reverse.
  for (int i = 0; i < static_cast<int>(sheets.size()) && i < w->count(); ++i) {
    w->setTabText(i, q(sheets[i]->Caption()));
    w->setTabVisible(i, sheets[i]->TabVisible());
  }
  int active = pages_.ActivePageIndex();
  // Runs after the visibility loop, so it also undoes a move Qt made when the current tab was
  // hidden.
  if (active >= 0 && active < w->count() && w->currentIndex() != active) w->setCurrentIndex(active);
}

TabSheetBinder::TabSheetBinder(ctl::TabSheet& sheet, QWidget* page) : Binder(sheet, page) {}

// Leaves out the base sync on purpose: the tab widget shows and hides its pages itself, and
// setting visibility here would interfere with that.
void TabSheetBinder::sync() {
  if (QWidget* w = widget()) w->setEnabled(control_.Enabled());
}

UpDownBinder::UpDownBinder(ctl::UpDown& upDown, QWidget* widget, QToolButton* up, QToolButton* down)
    : Binder(upDown, widget) {
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  up->setObjectName(widget->objectName() + "Up");
  down->setObjectName(widget->objectName() + "Down");
  up->setAccessibleName("Move up");
  down->setAccessibleName("Move down");
  connect(up, &QToolButton::clicked, this, [&upDown] { upDown.userClick(ctl::UDBtnType::btNext); });
  connect(down, &QToolButton::clicked, this, [&upDown] { upDown.userClick(ctl::UDBtnType::btPrev); });
}

// --- Menus and windows ---

MenuItemBinder::MenuItemBinder(ctl::MenuItem& item, QAction* action) : Binder(item, action), item_(item) {
  action->setObjectName(q(item.name()));
  connect(action, &QAction::triggered, this, [this] { item_.userClick(); });
}

void MenuItemBinder::sync() {
  // An action is no widget, so the base sync would do nothing; its state is set directly.
  auto* action = qobject_cast<QAction*>(target_.data());
  if (!action) return;
  action->setEnabled(item_.Enabled());
  action->setVisible(item_.Visible());
}

FormBinder::FormBinder(ctl::Form& form, QWidget* window, const std::map<const ctl::Control*, QWidget*>& widgets)
    : Binder(form, window), form_(form), widgets_(widgets) {
  window->setObjectName(q(form.name()));
  window->installEventFilter(this);
}

void FormBinder::sync() {
  QWidget* w = widget();
  if (!w) return;
  w->setWindowTitle(q(form_.Caption()));
  // Compared first, so that a sync does not show or hide a window already in the right state.
  if (form_.Visible() != w->isVisible()) w->setVisible(form_.Visible());
  // Comes after the window is shown, and works by count like the edit's select-all requests. A
  // request for a control without a widget still counts as seen.
  if (form_.focusRequests() != focusRequestsSeen_) {
    focusRequestsSeen_ = form_.focusRequests();
    auto it = widgets_.find(form_.focusedControl());
    if (it != widgets_.end() && it->second) it->second->setFocus();
  }
  // The model only records that the application has ended; the Qt event loop is stopped here.
  if (form_.application()->terminated()) QCoreApplication::quit();
}

bool FormBinder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && event->type() == QEvent::Close) {
    // The form decides; a refused close keeps the window open.
    event->ignore();
    // A form that is already hidden is not asked to close again; the sync below then hides the
    // window if the form agreed.
    if (form_.Visible()) form_.userClose();
    sync();
    return true;
  }
  return false;
}

}  // namespace frontend::qt
