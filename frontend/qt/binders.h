// Generic binders, one per control kind: each mirrors its model in a Qt widget
// and forwards the user's input to the model. No form logic lives here.
#pragma once

#include <QButtonGroup>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "frontend/controls/controls.h"

class QAbstractButton;

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace frontend::qt {

class Binder : public QObject {
 public:
  Binder(ctl::Control& control, QObject* target);
  ~Binder() override;
  // Brings the widget up to the model's state.
  virtual void sync();

 protected:
  QWidget* widget() const { return qobject_cast<QWidget*>(target_.data()); }
  ctl::Control& control_;
  QPointer<QObject> target_;
  bool syncing_ = false;  // the widget is being changed from the model
};

class EditBinder : public Binder {
 public:
  EditBinder(ctl::Edit& edit, QLineEdit* widget);
  void sync() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ctl::Edit& edit_;
  int selectAllSeen_ = 0;
};

class MemoBinder : public Binder {
 public:
  MemoBinder(ctl::Memo& memo, QPlainTextEdit* widget);
  void sync() override;

 private:
  ctl::Memo& memo_;
};

class LabelBinder : public Binder {
 public:
  LabelBinder(ctl::Label& label, QLabel* widget);
  void sync() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ctl::Label& label_;
};

class GroupBoxBinder : public Binder {
 public:
  GroupBoxBinder(ctl::GroupBox& box, QGroupBox* widget);
  void sync() override;

 private:
  ctl::GroupBox& box_;
};

class ButtonBinder : public Binder {
 public:
  ButtonBinder(ctl::Button& button, QAbstractButton* widget);
  void sync() override;

 private:
  ctl::Button& button_;
};

class CheckBoxBinder : public Binder {
 public:
  CheckBoxBinder(ctl::CheckBox& box, QCheckBox* widget);
  void sync() override;

 private:
  ctl::CheckBox& box_;
};

class RadioBinder : public Binder {
 public:
  // The radio buttons of one model parent share `group`, an exclusive button group,
  // so that the arrow keys move the selection inside it as in any native dialog.
  RadioBinder(ctl::RadioButton& radio, QRadioButton* widget, QButtonGroup* group);
  void sync() override;

 private:
  ctl::RadioButton& radio_;
};

class ListBoxBinder : public Binder {
 public:
  ListBoxBinder(ctl::ListBox& list, QListWidget* widget);
  void sync() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ctl::ListBox& list_;
};

class ComboBoxBinder : public Binder {
 public:
  ComboBoxBinder(ctl::ComboBox& combo, QComboBox* widget);
  void sync() override;

 private:
  ctl::ComboBox& combo_;
};

class PageControlBinder : public Binder {
 public:
  // The tab widget holds one page widget per sheet, in the sheets' order.
  PageControlBinder(ctl::PageControl& pages, QTabWidget* widget);
  void sync() override;

 private:
  ctl::PageControl& pages_;
};

class TabSheetBinder : public Binder {
 public:
  TabSheetBinder(ctl::TabSheet& sheet, QWidget* page);
  void sync() override;  // the tab itself is the page control's
};

class UpDownBinder : public Binder {
 public:
  UpDownBinder(ctl::UpDown& upDown, QWidget* widget, QToolButton* up, QToolButton* down);
};

class MenuItemBinder : public Binder {
 public:
  MenuItemBinder(ctl::MenuItem& item, QAction* action);
  void sync() override;

 private:
  ctl::MenuItem& item_;
};

class FormBinder : public Binder {
 public:
  FormBinder(ctl::Form& form, QWidget* window, const std::map<const ctl::Control*, QWidget*>& widgets);
  void sync() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ctl::Form& form_;
  const std::map<const ctl::Control*, QWidget*>& widgets_;
  int focusRequestsSeen_ = 0;
};

// The binders of one window and the widget of each control.
class Binding {
 public:
  template <typename B, typename C, typename W, typename... More>
  W* bind(C& control, W* widget, More... more) {
    widget->setObjectName(QString::fromStdString(control.name()));
    widgets_[&control] = widget;
    binders_.push_back(std::make_unique<B>(control, widget, more...));
    binders_.back()->sync();
    return widget;
  }
  void add(std::unique_ptr<Binder> binder) {
    binders_.push_back(std::move(binder));
    binders_.back()->sync();
  }
  void setWidget(const ctl::Control& control, QWidget* widget) { widgets_[&control] = widget; }
  QWidget* widget(const ctl::Control& control) const;
  const std::map<const ctl::Control*, QWidget*>& widgets() const { return widgets_; }
  // The exclusive button group of the radio buttons of one model parent.
  QButtonGroup* radioGroup(const ctl::Control* parent);
  // Once every widget is in its place: links each label to the widget it names and
  // gives every edit and list its accessible name; then mirrors every model.
  void syncAll();

 private:
  void nameWidgets();
  std::vector<std::unique_ptr<Binder>> binders_;
  std::map<const ctl::Control*, QWidget*> widgets_;
  std::map<const ctl::Control*, std::unique_ptr<QButtonGroup>> radioGroups_;
};

}  // namespace frontend::qt
