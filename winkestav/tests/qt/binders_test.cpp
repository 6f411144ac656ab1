// The binders on real widgets: typing, clicking, changes made by code, radio
// groups, a hidden tab, and real modal message boxes found and answered.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "frontend/qt/qt_dialogs.h"
#include "winkestav/qt/run_front_end.h"
#include "frontend/qt/widget_factory.h"

namespace winkestav::qt {

using namespace frontend::qt;
namespace {

// Test fixture that puts a small form of controls beside the real widgets bound to them. A test
// acts on one side, by mouse, keyboard or setter, and checks the other side and the event counts.
// The order of the members matters: the application takes the dialogs, the form takes the
// application, and the controls take their parent's address. Destruction runs backwards, so the
// binding goes first, then the window with its widgets, then the controls.
struct Window : ::testing::Test {
  QtDialogs dialogs{"Program"};
  ctl::Application app{"Program", dialogs};
  ctl::Form form{app, "Form1", "Binder test", true};
  ctl::Edit edit{&form, "Edit1"};
  ctl::CheckBox check{&form, "Check1", "Check"};
  ctl::GroupBox group{&form, "Group1", "Group"};
  ctl::RadioButton radioA{&group, "RadA", "A", true};
  ctl::RadioButton radioB{&group, "RadB", "B"};
  ctl::ListBox list{&form, "List1"};
  ctl::Button button{&form, "Button1", "Press"};
  ctl::PageControl pages{&form, "Pages"};
  ctl::TabSheet page1{&pages, "Page1", "One"};
  ctl::TabSheet page2{&pages, "Page2", "Two"};
  ctl::TabSheet page3{&pages, "Page3", "Three"};

  QWidget window;
  Binding binding;
  // Filled in SetUp and not owned here: the layouts make these widgets descendants of the window,
  // which deletes them.
  QLineEdit* editWidget = nullptr;
  QCheckBox* checkWidget = nullptr;
  QRadioButton* radioAWidget = nullptr;
  QRadioButton* radioBWidget = nullptr;
  QListWidget* listWidget = nullptr;
  QPushButton* buttonWidget = nullptr;
  QTabWidget* tabs = nullptr;

  // Counted in the handlers of the controls, not from Qt signals, so they show what the program's
  // own code would see, including events raised by a setter.
  int changes = 0, checkClicks = 0, radioAClicks = 0, radioBClicks = 0, listClicks = 0, pageChanges = 0;
  std::string keys;

  // Attaches the handlers and fills the list before a widget exists, then builds, binds and shows
  // the window. The tests expect counts that start from zero without a reset, so filling the list
  // and the first sync must not run a handler.
  void SetUp() override {
    edit.OnChange = [this] { ++changes; };
    // The key comes by reference: a handler that sets it to 0 keeps the character out of the edit.
    // It is recorded before that, so keys holds swallowed characters too.
    edit.OnKeyPress = [this](char& key) {
      keys += key;
      if (key == '#') key = 0;  // swallowed
    };
    check.OnClick = [this] { ++checkClicks; };
    radioA.OnClick = [this] { ++radioAClicks; };
    radioB.OnClick = [this] { ++radioBClicks; };
    list.OnClick = [this] { ++listClicks; };
    pages.OnChange = [this] { ++pageChanges; };
    for (const char* item : {"x", "y", "z"}) list.Add(item);

    WidgetFactory f(binding);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(editWidget = f.edit(edit));
    layout->addWidget(checkWidget = f.check(check));
    auto* box = f.group(group);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(radioAWidget = f.radio(radioA));
    boxLayout->addWidget(radioBWidget = f.radio(radioB));
    layout->addWidget(box);
    layout->addWidget(listWidget = f.list(list));
    layout->addWidget(buttonWidget = f.button(button));
    tabs = new QTabWidget;
    // One tab for each of the three sheets, in the same order, since the tests match page and tab
    // by index: page2 is tab 1.
    for (int i = 0; i < 3; ++i) tabs->addTab(new QWidget, QString());
    binding.bind<PageControlBinder>(pages, tabs);
    layout->addWidget(tabs);
    // Comes after the other binders because it is handed the widgets bound by then.
    binding.add(std::make_unique<FormBinder>(form, &window, binding.widgets()));
    binding.syncAll();
    // Shown through the form, not through the QWidget, so the wait below also proves that the form
    // binder passes Show on to the window.
    form.Show();
    // Focus checks and focusWidget() need an active window. A failed wait below is fatal, and the
    // test body is then not run.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Clicks a check box or radio button on its indicator.
  static void clickIndicator(QWidget* button) {
    // The layout may stretch the button far wider than its text, and Qt ignores a click on the
    // empty part, so the point is taken near the left edge, not in the centre. Being static, it
    // can be called from the lambdas without a capture in the radio selection test.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // A list's mouse events go to its viewport, and visualItemRect is in viewport coordinates, so
  // both must be used together.
  void clickRow(int row) {
    QRect rect = listWidget->visualItemRect(listWidget->item(row));
    QTest::mouseClick(listWidget->viewport(), Qt::LeftButton, {}, rect.center());
  }
  void clickTab(int index) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
  }
};

// Answers the next modal message box with the given button and records it.
struct BoxAnswerer {
  QString text, title;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Call it before the step that opens the box. That step blocks in the box's own event loop,
  // where the zero timer then fires. If no box is open by then, the fields keep their old values.
  // The answer must be one of the buttons offered, because button() returns null for others.
  void answerNext(QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // Everything is copied before the click, which ends the modal loop and may end the box's
      // life with it.
      text = box->text();
      title = box->windowTitle();
      buttons = box->standardButtons();
      icon = box->icon();
      box->button(answer)->click();
    });
  }
};

TEST_F(Window, WidgetsCarryTheControlNames) {
  EXPECT_EQ(window.findChild<QLineEdit*>("Edit1"), editWidget);
  EXPECT_EQ(window.findChild<QListWidget*>("List1"), listWidget);
  EXPECT_EQ(window.findChild<QTabWidget*>("Pages"), tabs);
  EXPECT_EQ(window.objectName(), "Form1");
  EXPECT_EQ(window.windowTitle(), "Binder test");
}

// The fourth character reaches the key handler but does not fit the limit of 3, so "abcd" gives
// four keys and three changes.
TEST_F(Window, TypingAndCodeChangesOfAnEdit) {
  edit.setMaxLength(3);
  editWidget->setFocus();
  QTest::keyClicks(editWidget, "abcd");
  EXPECT_EQ(edit.Text(), "abc");
  EXPECT_EQ(editWidget->text(), "abc");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(keys, "abcd");

  QTest::keyClick(editWidget, Qt::Key_Return);
  QTest::keyClick(editWidget, Qt::Key_Backspace);
  QTest::keyClicks(editWidget, "#");
  EXPECT_EQ(keys, std::string("abcd\r\b#"));  // Backspace is a character too
  EXPECT_EQ(edit.Text(), "ab");  // "#" was swallowed by the key handler

  edit.setText("longer than three");  // code is not limited by the max length
  EXPECT_EQ(editWidget->text(), "longer than three");
  // Three typed characters, the Backspace and setText make 5; Return and the swallowed "#" change
  // no text.
  EXPECT_EQ(changes, 5);
  edit.setEnabled(false);
  EXPECT_FALSE(editWidget->isEnabled());
}

TEST_F(Window, CheckBoxClickedAndSetByCode) {
  clickIndicator(checkWidget);
  EXPECT_TRUE(check.Checked());
  EXPECT_EQ(checkClicks, 1);
  check.setChecked(false);  // the model runs the handler once; Qt adds nothing
  EXPECT_FALSE(checkWidget->isChecked());
  EXPECT_EQ(checkClicks, 2);
}

TEST_F(Window, RadioGroupFollowsTheModel) {
  clickIndicator(radioBWidget);
  EXPECT_TRUE(radioB.Checked());
  EXPECT_FALSE(radioA.Checked());
  EXPECT_FALSE(radioAWidget->isChecked());
  // B alone reports a click; A loses its mark without an event.
  EXPECT_EQ(radioBClicks, 1);
  EXPECT_EQ(radioAClicks, 0);

  clickIndicator(radioBWidget);  // clicking the checked one keeps it
  EXPECT_TRUE(radioBWidget->isChecked());
  EXPECT_EQ(radioBClicks, 1);

  // Qt refuses to uncheck the checked button of an exclusive group, so passing setChecked(false)
  // straight to the widget would leave B marked here.
  radioB.setChecked(false);  // the model may leave none checked; so must the widgets
  EXPECT_FALSE(radioAWidget->isChecked());
  EXPECT_FALSE(radioBWidget->isChecked());
  radioA.setChecked(true);
  EXPECT_TRUE(radioAWidget->isChecked());
  EXPECT_EQ(radioAClicks, 1);
}

// A click, the arrow key and a change by code each move the group's selection to B
// with one event, B's, and leave real, exclusive radio buttons behind.
TEST_F(Window, RadioSelectionMovesByClickArrowKeyAndCode) {
  const struct {
    const char* way;
    std::function<void(Window&)> choose;
  } ways[] = {
      {"click", [](Window& w) { clickIndicator(w.radioBWidget); }},
      {"arrow key",
       [](Window& w) {
         // Inside a group, Down moves both focus and selection to the next radio button, so the
         // test starts with the focus on A.
         w.radioAWidget->setFocus();
         QTest::keyClick(w.radioAWidget, Qt::Key_Down);
         EXPECT_EQ(QApplication::focusWidget(), w.radioBWidget);
       }},
      {"code", [](Window& w) { w.radioB.setChecked(true); }},
  };
  for (const auto& way : ways) {
    // Puts the selection back on A for each way. This can run A's handler, so the counts are
    // cleared after it, not before.
    radioA.setChecked(true);
    radioAClicks = radioBClicks = 0;
    way.choose(*this);
    EXPECT_TRUE(radioB.Checked()) << way.way;
    EXPECT_FALSE(radioA.Checked()) << way.way;
    EXPECT_TRUE(radioBWidget->isChecked()) << way.way;
    EXPECT_FALSE(radioAWidget->isChecked()) << way.way;
    EXPECT_EQ(radioBClicks, 1) << way.way;
    EXPECT_EQ(radioAClicks, 0) << way.way;
  }
  // The group must still be exclusive after the changes by code, and the buttons must still
  // present themselves as radio buttons to assistive technology.
  ASSERT_NE(radioAWidget->group(), nullptr);
  EXPECT_EQ(radioAWidget->group(), radioBWidget->group());
  EXPECT_TRUE(radioAWidget->group()->exclusive());
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(radioAWidget);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->role(), QAccessible::RadioButton);
}

TEST_F(Window, ListSelectionByCodeAndByClick) {
  list.setItemIndex(1);
  EXPECT_EQ(listWidget->currentRow(), 1);
  EXPECT_TRUE(listWidget->item(1)->isSelected());
  // Unlike setChecked on a check box or radio button, choosing a list item by code runs no click
  // handler.
  EXPECT_EQ(listClicks, 0);

  editWidget->setFocus();
  clickRow(2);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(listClicks, 1);
  EXPECT_TRUE(listWidget->hasFocus());
  clickRow(2);  // a click on the chosen item is a click too
  EXPECT_EQ(listClicks, 2);

  listWidget->setFocus();
  // The arrow key is a user's choice as well: row 2 to row 1, and the third click event.
  QTest::keyClick(listWidget, Qt::Key_Up);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(listClicks, 3);

  // A click below the last item chooses nothing; the widget keeps showing the model's choice.
  QTest::mouseClick(listWidget->viewport(), Qt::LeftButton, {}, QPoint(5, listWidget->viewport()->height() - 3));
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(listWidget->selectedItems().size(), 1);
  EXPECT_TRUE(listWidget->item(1)->isSelected());
  EXPECT_EQ(listClicks, 3);

  // Pressed on one item and released on another, the mouse chooses the one released on.
  QPoint from = listWidget->visualItemRect(listWidget->item(0)).center();
  QPoint to = listWidget->visualItemRect(listWidget->item(2)).center();
  QTest::mousePress(listWidget->viewport(), Qt::LeftButton, {}, from);
  // Built by hand so that it carries the left button as held down during the move, which makes it
  // a drag.
  QMouseEvent drag(QEvent::MouseMove, QPointF(to), listWidget->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(listWidget->viewport(), &drag);
  QTest::mouseRelease(listWidget->viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(listWidget->selectedItems(), QList<QListWidgetItem*>{listWidget->item(2)});
  // Press, drag and release together count as one click, from 3 to 4.
  EXPECT_EQ(listClicks, 4);

  // x, y, z becomes y, z, w: the count is 3 again and "w" is in row 2. Changes to the items are no
  // clicks either.
  list.Add("w");
  list.Delete(0);
  ASSERT_EQ(listWidget->count(), 3);
  EXPECT_EQ(listWidget->item(2)->text(), "w");
  EXPECT_EQ(listClicks, 4);
}

TEST_F(Window, HiddenTabKeepsThePageAndIsNoUserChoice) {
  clickTab(1);
  EXPECT_EQ(pages.ActivePage(), &page2);
  EXPECT_EQ(pageChanges, 1);

  page2.setTabVisible(false);  // Qt moves its current tab; the model does not follow
  EXPECT_EQ(pages.ActivePage(), &page2);
  EXPECT_EQ(pageChanges, 1);
  EXPECT_FALSE(tabs->isTabVisible(1));
  // The current index must still be the hidden tab, in step with the model's active page.
  EXPECT_EQ(tabs->currentIndex(), 1);

  pages.setActivePage(&page3);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(pageChanges, 1);
  clickTab(0);
  EXPECT_EQ(pages.ActivePage(), &page1);
  EXPECT_EQ(pageChanges, 2);
}

TEST_F(Window, ModalMessageBoxFoundAndAnswered) {
  // Starts as an answer this box does not offer, so the check for No cannot pass on a leftover
  // value.
  ctl::Answer answer = ctl::Answer::Ok;
  button.OnClick = [&] {
    answer = app.dialogs().messageBox("Save it?", "Confirm", ctl::Buttons::YesNoCancel, ctl::MessageKind::Question);
  };
  BoxAnswerer answerer;
  answerer.answerNext(QMessageBox::No);
  // Returns once the box has been answered, because the handler waits inside messageBox; the
  // checks can follow directly.
  QTest::mouseClick(buttonWidget, Qt::LeftButton);
  EXPECT_EQ(answer, ctl::Answer::No);
  EXPECT_EQ(answerer.text, "Save it?");
  EXPECT_EQ(answerer.title, "Confirm");
  EXPECT_EQ(answerer.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(answerer.icon, QMessageBox::Question);
}

// By default QMessageBox treats a lone No button as the answer to Escape, so a plain Yes/No box
// would close with No. Here both Escape and closing the window must leave it open.
TEST_F(Window, QuestionWithoutCancelIsAnsweredOnlyByItsButtons) {
  bool stillOpen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QTest::keyClick(box, Qt::Key_Escape);
    box->close();
    stillOpen = box->isVisible();
    // Ends the modal loop; without this click messageBox would not return.
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(dialogs.messageBox("Save it?", "Confirm", ctl::Buttons::YesNo, ctl::MessageKind::Question),
            ctl::Answer::Yes);
  EXPECT_TRUE(stillOpen);

  // With Cancel offered, Escape is Cancel.
  QTimer::singleShot(0, [] {
    if (auto* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs.messageBox("Save it?", "Confirm", ctl::Buttons::YesNoCancel, ctl::MessageKind::Question),
            ctl::Answer::Cancel);
}

TEST_F(Window, FailureInAHandlerIsShownAndTheWindowGoesOn) {
  // The exception starts in the edit's change handler, nested inside the button's click handler.
  // Qt does not support exceptions passing through its event dispatch, so it must be caught before
  // it gets there and shown as an error box.
  button.OnClick = [&] { edit.setText("x"); };
  edit.OnChange = [] { throw std::invalid_argument("'x' is not a valid integer value"); };
  BoxAnswerer answerer;
  answerer.answerNext(QMessageBox::Ok);
  QTest::mouseClick(buttonWidget, Qt::LeftButton);
  EXPECT_EQ(answerer.text, "'x' is not a valid integer value");
  EXPECT_EQ(answerer.title, "Program");
  EXPECT_EQ(answerer.icon, QMessageBox::Critical);
  // The new text is in the widget even though the change handler threw.
  EXPECT_EQ(editWidget->text(), "x");
  EXPECT_TRUE(window.isVisible());
}

TEST(MainWindow, TypingANameAndEnterAddsAVariable) {
  WinKestavProgram program;
  program.Frm1.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program.mainWindow.get()));
  auto* newButton = program.mainWindow->findChild<QToolButton*>("BtnNewSet");
  ASSERT_NE(newButton, nullptr);
  EXPECT_EQ(newButton->statusTip(), "Create a new set file");  // shown in the status bar under the mouse
  QTest::mouseClick(newButton, Qt::LeftButton);
  EXPECT_TRUE(program.mainWindow->findChild<QTabWidget*>("PageControl1")->isVisible());
  // An edit on a tab that is not current cannot take the focus, so the page is brought to the
  // front first.
  program.Frm1.PageControl1.setActivePage(&program.Frm1.Variables);
  auto* name = program.mainWindow->findChild<QLineEdit*>("TxtDyVars");
  auto* names = program.mainWindow->findChild<QListWidget*>("CmbDyVar");
  ASSERT_TRUE(name && names);
  name->setFocus();
  QTest::keyClicks(name, "Liking");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(names->count(), 1);
  EXPECT_EQ(names->item(0)->text(), "Liking");
  EXPECT_EQ(name->text(), "");
  EXPECT_TRUE(program.Frm1.Modified);

  // Each Add gives the name edit the focus again, also after a click on the button took it.
  auto* add = program.mainWindow->findChild<QPushButton*>("CmdDyVarAdd");
  ASSERT_NE(add, nullptr);
  for (const char* typed : {"Trust", "Respect"}) {
    // Types into whatever has the focus, so the second name arrives in the edit only if the first
    // Add gave the focus back.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    add->setFocus();
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), name) << typed;
  }
  EXPECT_EQ(names->count(), 3);

  // Closing the window with the change asks; Cancel keeps it open.
  BoxAnswerer answerer;
  // An answerer serves one box, so each close needs its own answerNext. Cancel must keep the
  // change pending, or the second close would not ask again.
  answerer.answerNext(QMessageBox::Cancel);
  program.mainWindow->close();
  EXPECT_EQ(answerer.text, "Changes have been made, do you want to save it?");
  EXPECT_TRUE(program.mainWindow->isVisible());
  answerer.answerNext(QMessageBox::No);
  program.mainWindow->close();
  EXPECT_FALSE(program.mainWindow->isVisible());
}

TEST(Widgets, MemoAndComboBox) {
  QtDialogs dialogs{"Program"};
  ctl::Application app{"Program", dialogs};
  ctl::Form form{app, "Form1", "Memo test", true};
  ctl::Memo memo{&form, "Memo1"};
  ctl::ComboBox combo{&form, "Combo1"};
  int memoChanges = 0, comboChanges = 0;
  memo.OnChange = [&] { ++memoChanges; };
  combo.OnChange = [&] { ++comboChanges; };
  combo.Add("p");
  combo.Add("q");
  QWidget window;
  Binding binding;
  auto* layout = new QVBoxLayout(&window);
  auto* memoWidget = binding.bind<MemoBinder>(memo, new QPlainTextEdit);
  auto* comboWidget = binding.bind<ComboBoxBinder>(combo, new QComboBox);
  layout->addWidget(memoWidget);
  layout->addWidget(comboWidget);
  binding.add(std::make_unique<FormBinder>(form, &window, binding.widgets()));
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  memoWidget->setFocus();
  QTest::keyClicks(memoWidget, "ab");
  QTest::keyClick(memoWidget, Qt::Key_Return);
  QTest::keyClicks(memoWidget, "cd");
  QTest::keyClick(memoWidget, Qt::Key_Return);
  EXPECT_EQ(memo.LineCount(), 2);  // no line after the final line end
  // a, b, Return, c, d and Return are one change each. The last Return ends line two and does not
  // start a third.
  EXPECT_EQ(memoChanges, 6);
  memo.setLines({"x", "y"});
  EXPECT_EQ(memoWidget->toPlainText(), "x\ny\n");
  // Replacing all lines by code is a single change, and the widget's text gets a line end after
  // the last line too.
  EXPECT_EQ(memoChanges, 7);

  combo.setItemIndex(1);
  EXPECT_EQ(comboWidget->currentText(), "q");
  EXPECT_EQ(comboChanges, 0);
  // Emitting the signal does not move the combo box's own index, which is still 1, so "p" can only
  // come from the index the signal carries.
  emit comboWidget->activated(0);  // the user's choice from the drop-down list
  EXPECT_EQ(combo.Text(), "p");
  EXPECT_EQ(comboChanges, 1);
}

TEST(MainWindow, AboutBoxDoesNotBlockTheMainWindow) {
  WinKestavProgram program;
  program.Frm1.Show();
  auto* about = program.mainWindow->findChild<QAction*>("HelpAboutItem");
  ASSERT_NE(about, nullptr);
  about->trigger();
  ASSERT_TRUE(program.aboutWindow->isVisible());
  EXPECT_FALSE(program.aboutWindow->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(program.aboutWindow->findChild<QLabel*>("Comments")->text(),
            "Sets up social relations analyses of round-robin designs.");
  auto* close = program.aboutWindow->findChild<QPushButton*>("OKButton");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "Close");
  close->click();
  EXPECT_FALSE(program.aboutWindow->isVisible());
  EXPECT_TRUE(program.mainWindow->isVisible());

  // Closed with Escape, it comes back the next time it is asked for.
  about->trigger();
  ASSERT_TRUE(program.aboutWindow->isVisible());
  // Escape closes the window from the Qt side, so the form's Visible must follow it down; the next
  // trigger then has to show the same window again.
  QTest::keyClick(program.aboutWindow.get(), Qt::Key_Escape);
  EXPECT_FALSE(program.aboutWindow->isVisible());
  EXPECT_FALSE(program.AboutBox.Visible());
  about->trigger();
  EXPECT_TRUE(program.aboutWindow->isVisible());
}

}  // namespace
}  // namespace winkestav::qt
