// The event rules of the control layer, one table over the control kinds.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "frontend/controls/controls.h"
#include "frontend/controls/scripted_dialogs.h"

namespace ctl {
namespace {

// One form holding the control kinds that the rules act on, built anew wherever a test needs a
// known start. Members are constructed in declaration order, so a parent has to stand before the
// controls that take its address.
struct Controls {
  ScriptedDialogs dialogs;
  Application app{"Program", dialogs};
  Form form{app, "Form1", "Form", true};
  Edit edit{&form, "Edit1", "abc"};
  Memo memo{&form, "Memo1"};
  CheckBox check{&form, "Check1"};
  GroupBox group{&form, "Group1"};
  RadioButton radioA{&group, "RadA", "A", true};
  RadioButton radioB{&group, "RadB", "B"};
  // Starts checked like radioA, but sits on the form and not in the group box, so checking a
  // button in the group must leave it alone.
  RadioButton other{&form, "RadOther", "elsewhere", true};
  ListBox list{&form, "List1"};
  ListBox multi{&form, "List2", true};
  ComboBox combo{&form, "Combo1"};
  Button button{&group, "Button1"};
  PageControl pages{&form, "Pages"};
  TabSheet page1{&pages, "Page1", "One"};
  TabSheet page2{&pages, "Page2", "Two"};
  TabSheet page3{&pages, "Page3", "Three"};
  UpDown upDown{&form, "UD1"};
  MenuItem menu{&form, "Menu1", "&Menu"};

  int runs = 0;  // handler runs of every control together
  // Kept apart from runs so that a rule can show that radioA's own handler stays silent when
  // radioA is unchecked by code or by its sibling.
  int radioARuns = 0;
  Controls() {
    // Typing "abcd" (4 characters) fits, while "abcdef" (6) is refused as a whole and leaves
    // "abc"; text set by code is not held to this limit.
    edit.setMaxLength(5);
    auto count = [this] { ++runs; };
    edit.OnChange = memo.OnChange = check.OnClick = radioB.OnClick = other.OnClick = count;
    radioA.OnClick = [this] { ++radioARuns; };
    list.OnClick = multi.OnClick = combo.OnChange = button.OnClick = pages.OnChange = menu.OnClick = count;
    // The weights tell the arrows apart in one sum: one click each way gives 1 + 100 = 101, while
    // two clicks the same way would give 2 or 200.
    upDown.OnClick = [this](UDBtnType b) { runs += b == UDBtnType::btNext ? 1 : 100; };
    // Both lists get the same three items, at indexes 0 to 2. The handlers are already in place
    // here, so a handler run by adding items or by showing the form would be counted too; the
    // expected counts take runs to be still 0 when the constructor ends.
    for (auto* l : {&list, &multi})
      for (const char* item : {"x", "y", "z"}) l->Add(item);
    combo.Add("p");
    combo.Add("q");
    form.Show();
  }
};

// One row of the table: an act on fresh controls, the exact number of counted handler runs, and
// optionally a check of the state left behind.
struct Rule {
  const char* what;
  std::function<void(Controls&)> act;
  int runs;                                  // handler runs expected
  // A row with nullptr here checks the count alone.
  std::function<bool(Controls&)> stateAfter;  // the state the act leaves
};

// The rows show where code and user differ. Setting an edit, a check box or a radio button by code
// runs the handler if the value really changes; choosing a list item, combo box item or page by
// code runs none, though the same choice by the user does. Refused input, such as the two-byte
// character or the tab in the printable-ASCII row, leaves both text and count as they were.
const Rule kRules[] = {
    {"edit text set by code", [](Controls& c) { c.edit.setText("xy"); }, 1,
     [](Controls& c) { return c.edit.Text() == "xy"; }},
    {"edit set by code to the text it has", [](Controls& c) { c.edit.setText("abc"); }, 0, nullptr},
    {"edit typed", [](Controls& c) { c.edit.userEdit("abcd"); }, 1, nullptr},
    {"edit typed past its max length", [](Controls& c) { c.edit.userEdit("abcdef"); }, 0,
     [](Controls& c) { return c.edit.Text() == "abc"; }},
    {"printable-ASCII edit typed with another character",
     [](Controls& c) { c.edit.setPrintableAsciiOnly(true); c.edit.userEdit("ab\xc3\xa9"); c.edit.userEdit("a\tb"); }, 0,
     [](Controls& c) { return c.edit.Text() == "abc"; }},
    {"printable-ASCII edit typed with printable characters", [](Controls& c) { c.edit.setPrintableAsciiOnly(true); c.edit.userEdit("a~ (z"); }, 1,
     [](Controls& c) { return c.edit.Text() == "a~ (z"; }},
    {"edit set by code past its max length keeps the whole text",
     [](Controls& c) { c.edit.setText("abcdefgh"); }, 1, [](Controls& c) { return c.edit.Text() == "abcdefgh"; }},
    {"check box set by code", [](Controls& c) { c.check.setChecked(true); }, 1,
     [](Controls& c) { return c.check.Checked(); }},
    {"check box set by code to its state", [](Controls& c) { c.check.setChecked(false); }, 0, nullptr},
    {"check box clicked", [](Controls& c) { c.check.userClick(); }, 1, [](Controls& c) { return c.check.Checked(); }},
    {"disabled check box clicked", [](Controls& c) { c.check.setEnabled(false); c.check.userClick(); }, 0,
     [](Controls& c) { return !c.check.Checked(); }},
    {"radio button checked by code unchecks its siblings only",
     [](Controls& c) { c.radioB.setChecked(true); }, 1,
     [](Controls& c) { return c.radioB.Checked() && !c.radioA.Checked() && c.other.Checked() && c.radioARuns == 0; }},
    {"radio button clicked", [](Controls& c) { c.radioB.userClick(); }, 1,
     [](Controls& c) { return c.radioB.Checked() && !c.radioA.Checked(); }},
    {"checked radio button clicked stays checked", [](Controls& c) { c.other.userClick(); }, 0,
     [](Controls& c) { return c.other.Checked(); }},
    {"checked radio button unchecked by code leaves none checked",
     [](Controls& c) { c.radioA.setChecked(false); }, 0,
     [](Controls& c) { return !c.radioA.Checked() && !c.radioB.Checked() && c.radioARuns == 0; }},
    {"list item selected by code", [](Controls& c) { c.list.setItemIndex(1); }, 0,
     [](Controls& c) { return c.list.ItemIndex() == 1 && c.list.Selected(1); }},
    {"list item clicked", [](Controls& c) { c.list.userClick(2); }, 1, [](Controls& c) { return c.list.ItemIndex() == 2; }},
    {"selected list item replaced loses its selection",
     [](Controls& c) { c.list.setItemIndex(1); c.list.Replace(1, "w"); }, 0,
     [](Controls& c) { return c.list.ItemIndex() == -1 && c.list.Item(1) == "w"; }},
    {"multiple selection list clicked twice", [](Controls& c) { c.multi.userClick(0); c.multi.userClick(2); }, 2,
     [](Controls& c) { return c.multi.SelCount() == 2 && c.multi.Selected(0) && c.multi.Selected(2); }},
    {"combo box item chosen by code", [](Controls& c) { c.combo.setItemIndex(1); }, 0,
     [](Controls& c) { return c.combo.Text() == "q"; }},
    {"combo box item chosen", [](Controls& c) { c.combo.userSelect(0); }, 1, [](Controls& c) { return c.combo.Text() == "p"; }},
    {"button clicked", [](Controls& c) { c.button.userClick(); }, 1, nullptr},
    {"button in a disabled group box clicked", [](Controls& c) { c.group.setEnabled(false); c.button.userClick(); }, 0,
     [](Controls& c) { return c.button.Enabled(); }},
    {"page chosen by code", [](Controls& c) { c.pages.setActivePageIndex(2); }, 0,
     [](Controls& c) { return c.pages.ActivePage() == &c.page3; }},
    {"page chosen by its tab", [](Controls& c) { c.pages.userSelectPage(1); }, 1,
     [](Controls& c) { return c.pages.ActivePage() == &c.page2; }},
    {"hidden tab cannot be chosen", [](Controls& c) { c.page2.setTabVisible(false); c.pages.userSelectPage(1); }, 0,
     [](Controls& c) { return c.pages.ActivePage() == &c.page1; }},
    {"hiding the active page's tab keeps the active page",
     [](Controls& c) { c.pages.setActivePageIndex(1); c.page2.setTabVisible(false); }, 0,
     [](Controls& c) { return c.pages.ActivePage() == &c.page2; }},
    {"up-down arrows", [](Controls& c) { c.upDown.userClick(UDBtnType::btNext); c.upDown.userClick(UDBtnType::btPrev); },
     101, nullptr},
    {"menu item chosen", [](Controls& c) { c.menu.userClick(); }, 1, nullptr},
    {"disabled menu item chosen", [](Controls& c) { c.menu.setEnabled(false); c.menu.userClick(); }, 0, nullptr},
};

TEST(ControlEventRules, HandlersRunOnRealChangesFromCodeAndUser) {
  for (const Rule& rule : kRules) {
    // The expectations below are shared by all rows, so the trace is what names the failing one.
    SCOPED_TRACE(rule.what);
    // New controls for each row keep one rule's changes out of the next one's count.
    Controls c;
    rule.act(c);
    EXPECT_EQ(c.runs, rule.runs);
    // Calling an empty std::function would throw std::bad_function_call, hence the test first.
    if (rule.stateAfter) {
      EXPECT_TRUE(rule.stateAfter(c));
    }
    // A handler that throws ends up as a message box, so an empty list also shows that no act
    // failed on the way.
    EXPECT_TRUE(c.dialogs.boxes.empty());
  }
}

// The exception starts in the edit's handler, passes through setText and the button's handler, and
// stops inside userClick, which returns normally after showing it.
TEST(ControlEventRules, FailureAtAnyDepthEndsTheEventAndIsShown) {
  Controls c;
  bool afterNestedChange = false;
  c.edit.OnChange = [] { throw std::invalid_argument("'x' is not a valid integer value"); };
  c.button.OnClick = [&] {
    c.edit.setText("x");  // runs the failing change handler
    afterNestedChange = true;
  };
  c.button.userClick();
  // The statement after setText must not have run: the outer handler is abandoned too, not only
  // the inner one.
  EXPECT_FALSE(afterNestedChange);
  // The new text is stored before the change handler runs, and a failing handler does not roll it
  // back.
  EXPECT_EQ(c.edit.Text(), "x");  // what was changed before the failure stays
  // One box, although the failure crossed two handlers. The assertion ends the test here if there
  // is none, because boxes[0] is read next.
  ASSERT_EQ(c.dialogs.boxes.size(), 1u);
  EXPECT_EQ(c.dialogs.boxes[0].text, "'x' is not a valid integer value");
  // The caption is the name the application was constructed with.
  EXPECT_EQ(c.dialogs.boxes[0].caption, "Program");
  EXPECT_EQ(c.dialogs.boxes[0].buttons, Buttons::Ok);

  // The program goes on: the next event runs normally.
  c.button.OnClick = [&] { ++c.runs; };
  c.button.userClick();
  // Both counting handlers on this path were replaced above, so this click gives the first counted
  // run.
  EXPECT_EQ(c.runs, 1);
  EXPECT_EQ(c.dialogs.boxes.size(), 1u);
}

// A line end closes a line and does not open another: "a\r\nb\r\n" and "a\nb" both have 2 lines.
// An empty line counts once it is closed, so "\r\n" has 1 line while "" has 0.
TEST(ControlEventRules, MemoLineCount) {
  struct Case {
    const char* text;
    int lines;
  };
  for (const Case& k : {Case{"", 0}, Case{"a", 1}, Case{"a\r\nb\r\n", 2}, Case{"a\nb", 2}, Case{"a\r\n\r\n", 2},
                        Case{"\r\n", 1}}) {
    Controls c;
    c.memo.setText(k.text);
    EXPECT_EQ(c.memo.LineCount(), k.lines) << '"' << k.text << '"';
  }
}

TEST(ControlEventRules, MainFormCloseAsksItsHandlerAndEndsTheApplication) {
  Controls c;
  c.form.Show();
  // The handler answers through its reference argument; caNone refuses the close, so the form
  // stays visible and the application keeps running.
  c.form.OnClose = [](TCloseAction& action) { action = TCloseAction::caNone; };
  EXPECT_FALSE(c.form.userClose());
  EXPECT_TRUE(c.form.Visible());
  EXPECT_FALSE(c.app.terminated());
  // Without a handler nothing refuses the close, so the same call now hides the form and ends the
  // application.
  c.form.OnClose = nullptr;
  EXPECT_TRUE(c.form.userClose());
  EXPECT_FALSE(c.form.Visible());
  EXPECT_TRUE(c.app.terminated());
}

}  // namespace
}  // namespace ctl
