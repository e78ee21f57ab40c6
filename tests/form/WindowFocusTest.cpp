// Where the focus goes as the program takes away the control that holds it,
// in a window of the form kit's own.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/FormKit.h"
#include "form/WindowFocus.h"
#include "support/KeyboardFocus.h"

namespace {

// A window that keeps the rule, as the program's windows do.
class KeptWindow : public QWidget {
 public:
  KeptWindow() { KeepFocusPastControlsTakenAway(this); }

 protected:
  bool focusNextPrevChild(bool next) override {
    return FocusPastControlTakenAway(this) || QWidget::focusNextPrevChild(next);
  }
};

// In Tab order, that of the rows.
const FormRow kForm[] = {
    {"A", FormKind::Button, nullptr, {10, 10, 80, 24}, "A"},
    {"B", FormKind::Button, nullptr, {100, 10, 80, 24}, "B"},
    {"C", FormKind::Button, nullptr, {190, 10, 80, 24}, "C"},
    {"Box", FormKind::ComboBox, nullptr, {10, 50, 120, 22}},
    {"Caption", FormKind::Label, nullptr, {140, 50, 80, 22}, "caption"},
    {"Slider", FormKind::Slider, nullptr, {10, 90, 150, 24}},
    {"Last", FormKind::Button, nullptr, {190, 90, 80, 24}, "LAST"},
};

// A control disabled under the focus passes it on to the next control of
// the Tab order that can take it, past controls disabled, hidden or never
// focused, round from the last to the first, showing its ring though no key
// was used; with none to take it, and for a control hidden, the window
// keeps the focus itself. While a record is shown, the focus waits until
// the showing ends and then goes on by the states the record has given
// every control, also to ones it enables after the control with the focus.
TEST(WindowFocus, AControlDisabledPassesTheFocusOnAsTabWouldAndOneHiddenToNoControl) {
  const struct {
    const char* what;
    const char* from;
    std::vector<const char*> disabled;  // before
    std::vector<const char*> hidden;    // before
    bool hide;                          // else disable `from`
    const char* to;                     // nullptr: no control
    const char* lead = nullptr;         // disabled by DisableLeadingTo, to this
    bool showing = false;               // within a record shown, two deep
    std::vector<const char*> enabledAfter = {};   // then, in the same showing
    std::vector<const char*> disabledAfter = {};  // then, in the same showing
  } cases[] = {
      {"the next control", "A", {}, {}, false, "B"},
      {"past a disabled and a hidden control to a box", "A", {"B"}, {"C"}, false, "Box"},
      {"past a caption", "Box", {}, {}, false, "Slider"},
      {"round from the last to the first", "Last", {}, {}, false, "A"},
      {"none left to take it", "B", {"A", "C", "Box", "Slider", "Last"}, {}, false, nullptr},
      {"hidden", "A", {}, {}, true, nullptr},
      {"led past the Tab order to the control named", "A", {}, {}, false, "Last", "Last"},
      {"led backwards", "Slider", {}, {}, false, "B", "B"},
      {"led to a disabled control: the next", "A", {"Last"}, {}, false, "B", "Last"},
      {"led to a hidden control: the next", "A", {}, {"Last"}, false, "B", "Last"},
      {"led to a caption: the next", "A", {}, {}, false, "B", "Caption"},
      {"showing: to a control the record enables after", "A", {"B"}, {}, false, "B", nullptr, true, {"B"}},
      {"showing: past a control the record disables after", "A", {}, {}, false, "Box", nullptr, true, {}, {"B", "C"}},
      {"showing: back to the control the record enables again", "Box", {}, {}, false, "Box", nullptr, true, {"Box"}},
      {"showing: none left once the record is shown", "A", {"C", "Box", "Slider", "Last"}, {}, false, nullptr,
       nullptr, true, {}, {"B"}},
      {"showing: led", "A", {"Last"}, {}, false, "Last", "Last", true, {"Last"}},
      {"showing: hidden", "A", {}, {}, true, nullptr, nullptr, true, {"B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KeptWindow window;
    window.resize(300, 140);
    BuildForm(&window, kForm);
    const auto get = [&window](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* from = get(c.from);
    from->setFocus(Qt::OtherFocusReason);
    for (const char* name : c.disabled) get(name)->setEnabled(false);
    for (const char* name : c.hidden) get(name)->hide();
    ASSERT_TRUE(Holds(from));
    ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    const auto takeAway = [&] {
      if (c.hide)
        from->hide();
      else if (c.lead != nullptr)
        DisableLeadingTo(from, get(c.lead));
      else
        from->setEnabled(false);
      EXPECT_FALSE(from->isEnabled() && from->isVisible());
    };
    if (c.showing) {
      const ShowingRecord outer;
      {
        const ShowingRecord inner;
        takeAway();
        for (const char* name : c.enabledAfter) get(name)->setEnabled(true);
        for (const char* name : c.disabledAfter) get(name)->setEnabled(false);
      }
      EXPECT_TRUE(NoControlHolds(&window)) << "the focus went on before the record was shown";
    } else {
      takeAway();
    }
    if (c.to == nullptr) {
      EXPECT_TRUE(NoControlHolds(&window));
      continue;
    }
    EXPECT_TRUE(Holds(get(c.to)));
    EXPECT_TRUE(RingShows(get(c.to)));
  }
}

// The kit's form on screen and active, its box showing "Preset" of two
// rows, right after the button C in the Tab order.
struct BoxAfterAButton {
  BoxAfterAButton() {
    window.resize(300, 140);
    BuildForm(&window, kForm);
    box = window.findChild<QComboBox*>(QStringLiteral("Box"));
    before = window.findChild<QPushButton*>(QStringLiteral("C"));
    box->addItems({QStringLiteral("Preset"), QStringLiteral("Song")});
  }
  bool Shown() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
  KeptWindow window;
  QComboBox* box = nullptr;
  QPushButton* before = nullptr;
};

// A box the focus goes on to takes it as from Tab, whether a key or a click
// made the choice that disabled the control before it: its text is
// selected, and the letters typed next replace it rather than join it.
TEST(WindowFocus, ABoxTheFocusGoesOnToTakesTypingAsAfterTab) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "after a key" : "after a click");
    BoxAfterAButton form;
    ASSERT_TRUE(form.Shown());
    QComboBox* box = form.box;
    QPushButton* before = form.before;
    // The button disables itself when pressed, as a port menu locks.
    QObject::connect(before, &QPushButton::clicked, before, [before] { before->setEnabled(false); });
    if (byKey) {
      ASSERT_TRUE(TabTo(before));
      KeyStroke(Qt::Key_Space);
    } else {
      before->setFocus(Qt::OtherFocusReason);
      QTest::mouseClick(before, Qt::LeftButton);
    }
    ASSERT_FALSE(before->isEnabled());
    ASSERT_TRUE(Holds(box));
    EXPECT_TRUE(RingShows(box));
    EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("Preset"));
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_O, Qt::Key_N, Qt::Key_G}) KeyStroke(key);
    EXPECT_EQ(box->lineEdit()->text().toLower(), QStringLiteral("song"));
  }
}

// Where the program shows a box its row only after the focus came to it,
// its text is selected once the program is done, as a Tab pressed then
// would find it; but a key the user pressed or a click meanwhile keeps the
// caret where it put it.
TEST(WindowFocus, ABoxShownAfterTheFocusCameHasItsTextSelectedUnlessTheUserActedMeanwhile) {
  enum class Meanwhile { Nothing, Key, Click };
  for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::Key, Meanwhile::Click}) {
    SCOPED_TRACE(meanwhile == Meanwhile::Nothing ? "nothing meanwhile"
                 : meanwhile == Meanwhile::Key   ? "End pressed meanwhile"
                                                 : "a click at the text's end meanwhile");
    BoxAfterAButton form;
    ASSERT_TRUE(form.Shown());
    QComboBox* box = form.box;
    QPushButton* before = form.before;
    // As a page showing a record disables a control and then shows the
    // rows of the others.
    QObject::connect(before, &QPushButton::clicked, before, [before, box] {
      before->setEnabled(false);
      box->setCurrentIndex(1);
      box->lineEdit()->home(false);
    });
    ASSERT_TRUE(TabTo(before));
    KeyStroke(Qt::Key_Space);
    ASSERT_TRUE(Holds(box));
    if (meanwhile == Meanwhile::Key) KeyStroke(Qt::Key_End);
    if (meanwhile == Meanwhile::Click) {
      // Through the window, as the window system hands a click on.
      QLineEdit* edit = box->lineEdit();
      const QPoint end = edit->mapTo(&form.window, QPoint(edit->width() - 3, edit->height() / 2));
      QTest::mouseClick(form.window.windowHandle(), Qt::LeftButton, {}, end);
    }
    QCoreApplication::processEvents();
    if (meanwhile != Meanwhile::Nothing) {
      EXPECT_FALSE(box->lineEdit()->hasSelectedText());
      EXPECT_EQ(box->lineEdit()->cursorPosition(), 4);
    } else {
      EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("Song"));
    }
  }
}

}  // namespace
