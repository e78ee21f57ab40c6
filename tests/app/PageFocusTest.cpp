// The keyboard focus follows the page shown: a page left keeps the control
// the user was on and gets it back when shown again, and no key pressed
// after a page switch reaches a control of a page that is not shown. Tab
// reaches the page buttons after the page's controls.

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "connect/Page_Connect.h"
#include "form/Shapes.h"
#include "form/ScreenFit.h"
#include "form/WindowFocus.h"
#include "global/Page_Global.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/KeyboardFocus.h"
#include "support/MemoryImages.h"
#include "support/ScriptedPrompts.h"
#include "support/WindowActivation.h"
#include "switch/SwitchMidi.h"
#include "switch/Page_Switch.h"

namespace {

// Every widget that a key press was delivered to.
class KeySpy : public QObject {
 public:
  KeySpy() { qApp->installEventFilter(this); }
  ~KeySpy() override { qApp->removeEventFilter(this); }
  std::vector<QWidget*> reached;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) reached.push_back(static_cast<QWidget*>(watched));
    return false;
  }
};

// What a page shows in its lists and boxes: a key that reached one of them
// changes this even where it stores nothing.
std::string Shown(QWidget* page) {
  std::string s;
  for (QComboBox* b : page->findChildren<QComboBox*>())
    s += b->objectName().toStdString() + "=" + std::to_string(b->currentIndex()) + b->currentText().toStdString() + ";";
  for (QListWidget* l : page->findChildren<QListWidget*>())
    s += l->objectName().toStdString() + "=" + std::to_string(l->currentRow()) + ";";
  return s;
}

class PageFocus : public AppFixture {
 protected:
  struct Page {
    const char* name;
    QPushButton* button;
    QWidget* page;
    QWidget* acting;  // reached by Tab; acts on space, Return or Down
    QWidget* first;   // where Tab enters the page
  };

  void SetUp() override {
    AppFixture::SetUp();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // The window's first activation focuses no control.
    ASSERT_TRUE(NoControlHolds(main));
    main->Page_Connect1()->Btn_New->click();
  }

  std::vector<Page> Pages() {
    Page_Connect* connect = main->Page_Connect1();
    Page_Preset* preset = main->Page_Preset1();
    Page_SongSet* songSet = main->Page_SongSet1();
    Page_Switch* sw = main->Page_Switch1();
    Page_Global* global = main->Page_Global1();
    return {
        {"preset", main->Btn_Preset(), preset, preset->LB_PresetList(), preset->LB_PresetList()},
        {"song/set", main->Btn_SongSet(), songSet, songSet->LB_Songlist, songSet->LB_Songlist},
        {"switch", main->Btn_Switch(), sw, sw->Control<QComboBox>(QStringLiteral("ComboBox1")),
         sw->Control<QWidget>(QStringLiteral("TF_PgTitle"))},
        {"global", main->Btn_Global(), global, global->findChild<QComboBox*>(QStringLiteral("CB_PcOffset")),
         global->findChild<QComboBox*>(QStringLiteral("CB_PcOffset"))},
        {"connect", main->Btn_Option(), connect, connect->Btn_Save, connect->PMenu_MidiIn},
    };
  }

  // The page buttons, left to right. A fixed array, not a vector: GCC 12 at
  // -O3 warns falsely of a use after free where a vector built from a brace
  // list is inlined here.
  std::array<QPushButton*, 5> PageButtons() const {
    return {main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global(), main->Btn_Option()};
  }
  bool IsPageButton(const QWidget* w) const {
    const std::array<QPushButton*, 5> buttons = PageButtons();
    return std::find(buttons.begin(), buttons.end(), w) != buttons.end();
  }

  // Runs `check` once for each ordered pair of different pages, on a window
  // opened afresh: `from` and `to` are their places in `pages`.
  template <class Check>
  void ForEachPagePair(Check check) {
    const std::size_t count = Pages().size();
    for (std::size_t from = 0; from < count; ++from)
      for (std::size_t to = 0; to < count; ++to) {
        if (from == to) continue;
        TearDown();
        SetUp();
        const std::vector<Page> pages = Pages();
        SCOPED_TRACE(std::string(pages[from].name) + " to " + pages[to].name);
        check(pages, from, to);
      }
  }

  ScriptedPrompts prompts;
};

// For each pair of pages: with the focus on a control of the first, the
// second's button, then space, Return and Down reach nothing of the first;
// the second, never focused before, holds no focus until Tab enters it at
// its first control, and each page gets back the control it was left on.
TEST_F(PageFocus, KeysAfterASwitchReachOnlyThePageShownAndEachPageGetsItsFocusBack) {
  ForEachPagePair([&](const std::vector<Page>& pages, std::size_t from, std::size_t to) {
    const Page& a = pages[from];
    const Page& b = pages[to];

    QTest::mouseClick(a.button, Qt::LeftButton);
    ASSERT_TRUE(TabTo(a.acting));
    const std::vector<Byte> memory = MemoryImages::Snapshot();
    const std::string shown = Shown(a.page);

    QTest::mouseClick(b.button, Qt::LeftButton);
    EXPECT_TRUE(NoControlHolds(main));
    KeySpy spy;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down}) KeyStroke(key);
    for (QWidget* w : spy.reached) {
      EXPECT_FALSE(a.page->isAncestorOf(w)) << w->objectName().toStdString();
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_TRUE(MemoryImages::Snapshot() == memory);
    EXPECT_EQ(Shown(a.page), shown);
    EXPECT_TRUE(prompts.fileTypes.isEmpty() && prompts.confirms.isEmpty() && prompts.messages.isEmpty());

    KeyStroke(Qt::Key_Tab);
    EXPECT_TRUE(Holds(b.first));

    // The ring goes with the focus, which the keyboard moved there (a
    // text field shows the focus by its caret alone).
    const bool ringed = qobject_cast<QLineEdit*>(b.first) == nullptr;
    QTest::mouseClick(a.button, Qt::LeftButton);
    EXPECT_TRUE(Holds(a.acting));
    EXPECT_TRUE(RingShows(a.acting));
    EXPECT_FALSE(RingShows(b.first));
    QTest::mouseClick(b.button, Qt::LeftButton);
    EXPECT_TRUE(Holds(b.first));
    EXPECT_EQ(RingShows(b.first), ringed);
    EXPECT_FALSE(RingShows(a.acting));
  });
}

// The window active again (back from another program, a question box
// answered, the data window closed) gives no control the focus that none
// had: keys pressed then change nothing on any page, and the next Tab
// enters the page at its first control. A control the user focused keeps
// the focus through it all.
TEST_F(PageFocus, AWindowActiveAgainFocusesNoControlThatNoneHad) {
  for (const Reactivation how : AllReactivations()) {
    for (std::size_t i = 0; i < Pages().size(); ++i) {
      TearDown();
      SetUp();
      const Page page = Pages()[i];
      SCOPED_TRACE(NameOf(how) + ", " + page.name);
      QTest::mouseClick(page.button, Qt::LeftButton);
      ASSERT_TRUE(NoControlHolds(main));
      const std::vector<Byte> memory = MemoryImages::Snapshot();
      const std::string shown = Shown(page.page);

      ASSERT_TRUE(Reactivate(main, how));
      EXPECT_TRUE(NoControlHolds(main));
      KeySpy spy;
      for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Q}) KeyStroke(key);
      for (QWidget* w : spy.reached) EXPECT_EQ(w, main) << w->objectName().toStdString();
      EXPECT_TRUE(MemoryImages::Snapshot() == memory) << MemoryImages::FirstDifference(memory, MemoryImages::Snapshot());
      EXPECT_EQ(Shown(page.page), shown);
      EXPECT_TRUE(prompts.fileTypes.isEmpty() && prompts.confirms.isEmpty() && prompts.messages.isEmpty());
      KeyStroke(Qt::Key_Tab);
      EXPECT_TRUE(Holds(page.first));

      ASSERT_TRUE(TabTo(page.acting));
      ASSERT_TRUE(Reactivate(main, how));
      EXPECT_TRUE(Holds(page.acting));
    }
  }
}

// Tab and Backtab enter the page shown from no focus and go round its
// controls and then the enabled page buttons, left to right, in the same
// order on every page; a disabled button is passed over (all five while a
// transfer locks them). The same on a screen where the form fits and on one
// lower than the form, where the form scrolls in a view of its own that is
// no stop, and a page button Tab reaches comes into view.
TEST_F(PageFocus, TabAndBacktabGoRoundThePageShownAndThePageButtons) {
  const QSize kept = AvailableScreenSize(nullptr);
  const struct {
    const char* what;
    std::vector<int> disabled;  // page buttons, left to right
  } locks[] = {{"all buttons enabled", {}}, {"SWITCH disabled", {2}}, {"all five locked", {0, 1, 2, 3, 4}}};
  for (const QSize screen : {kept, QSize(1280, 720)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    TearDown();
    SetAvailableScreenSize(screen);
    SetUp();
    SetAvailableScreenSize(kept);
    QScrollArea* view = main->findChild<QScrollArea*>();
    ASSERT_EQ(view != nullptr, screen != kept);
    for (const auto& lock : locks) {
      SCOPED_TRACE(lock.what);
      for (const Page& p : Pages()) {
        SCOPED_TRACE(p.name);
        for (QPushButton* b : PageButtons()) b->setEnabled(true);
        QTest::mouseClick(p.button, Qt::LeftButton);
        std::vector<QWidget*> expected;  // the buttons Tab reaches, in order
        for (int i = 0; i < 5; ++i) {
          const bool off = std::find(lock.disabled.begin(), lock.disabled.end(), i) != lock.disabled.end();
          PageButtons()[i]->setEnabled(!off);
          if (!off) expected.push_back(PageButtons()[i]);
        }
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
          SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Backtab");
          FocusNoControl(main);
          if (view != nullptr) view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
          KeyStroke(key);
          QWidget* entered = QApplication::focusWidget();
          if (key == Qt::Key_Tab) {
            EXPECT_TRUE(Holds(p.first));
          } else {
            // Backwards the round starts at the last button, or where none
            // is enabled, at the page's last control.
            EXPECT_TRUE(expected.empty() ? p.page->isAncestorOf(entered) : entered == expected.back());
          }
          std::vector<QWidget*> round;
          QWidget* focus = entered;
          for (int n = 0; n < 300; ++n) {
            ASSERT_TRUE(focus != nullptr && (p.page->isAncestorOf(focus) || IsPageButton(focus)))
                << (focus != nullptr ? focus->objectName().toStdString() : "no focus");
            round.push_back(focus);
            if (IsPageButton(focus) && view != nullptr) {
              const QRect seen(focus->mapTo(view->viewport(), QPoint(0, 0)), focus->size());
              EXPECT_TRUE(view->viewport()->rect().contains(seen)) << focus->objectName().toStdString();
            }
            KeyStroke(key);
            focus = QApplication::focusWidget();
            if (focus == entered) break;
          }
          EXPECT_EQ(focus, entered);  // round once, back where it entered
          // Read forwards, both rounds are the page's controls, then the
          // enabled buttons.
          if (key == Qt::Key_Backtab) std::reverse(round.begin(), round.end());
          std::vector<QWidget*> buttons;
          for (QWidget* w : round)
            if (IsPageButton(w)) buttons.push_back(w);
          EXPECT_EQ(buttons, expected);
          ASSERT_GT(round.size(), buttons.size());
          const std::size_t controls = round.size() - buttons.size();
          for (std::size_t i = 0; i < round.size(); ++i)
            EXPECT_EQ(IsPageButton(round[i]), i >= controls) << round[i]->objectName().toStdString();
        }
      }
    }
  }
}

// Space, Return or keypad Enter on a page button Tab reached shows its page
// and keeps the focus on the button, with its ring, where the user sees it:
// never on a control of the page hidden. The next Tab goes on to the next
// button, and after the last into the page shown. A click on another button
// takes no focus: the keys go on to the page shown, as they did before the
// buttons took any.
TEST_F(PageFocus, SpaceOrReturnOnAPageButtonShowsItsPageAndTheFocusStaysOnTheButton) {
  ForEachPagePair([&](const std::vector<Page>& pages, std::size_t from, std::size_t to) {
    const Page& a = pages[from];
    const Page& b = pages[to];
    const std::vector<Byte> memory = MemoryImages::Snapshot();
    for (const ButtonKey& k : {kSpace, kReturn, kEnter}) {
      SCOPED_TRACE(k.name);
      QTest::mouseClick(a.button, Qt::LeftButton);
      ASSERT_TRUE(TabTo(a.acting));
      ASSERT_TRUE(TabTo(b.button));
      EXPECT_TRUE(RingShows(b.button));

      KeyStroke(k.key, k.modifiers);
      EXPECT_TRUE(b.page->isVisible());
      EXPECT_FALSE(a.page->isVisible());
      EXPECT_TRUE(Holds(b.button));
      EXPECT_TRUE(RingShows(b.button));
      ASSERT_NE(FocusedControl(main), nullptr);
      EXPECT_TRUE(FocusedControl(main)->isVisible());
      EXPECT_TRUE(MemoryImages::Snapshot() == memory);
    }

    KeyStroke(Qt::Key_Tab);
    if (to + 1 < pages.size())
      EXPECT_TRUE(Holds(pages[to + 1].button));
    else
      EXPECT_TRUE(Holds(b.first));
    KeyStroke(Qt::Key_Backtab);
    ASSERT_TRUE(Holds(b.button));

    const Page& c = pages[(to + 1) % pages.size()];
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_TRUE(c.page->isVisible());
    EXPECT_TRUE(NoControlHolds(main));
    EXPECT_FALSE(RingShows(b.button));
    KeySpy spy;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down}) KeyStroke(key);
    for (QWidget* w : spy.reached) EXPECT_EQ(w, main) << w->objectName().toStdString();
    EXPECT_TRUE(c.page->isVisible());
    EXPECT_TRUE(MemoryImages::Snapshot() == memory);
  });
}

// The button that opened a dialog keeps the focus after it: the page
// switch must take it along, or the next space opens the dialog again from a
// page nobody sees.
TEST_F(PageFocus, AfterSaveOrOpenASwitchAndASpaceOpenNoDialog) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("image.syx"));
  Page_Connect* connect = main->Page_Connect1();
  for (QPushButton* used : {connect->Btn_Save, connect->Btn_Open}) {
    SCOPED_TRACE(used->objectName().toStdString());
    QTest::mouseClick(main->Btn_Option(), Qt::LeftButton);
    prompts.saveAnswers = {file};
    prompts.openAnswers = {file};
    prompts.confirmAnswers = {true};
    QTest::mouseClick(used, Qt::LeftButton);
    ASSERT_EQ(prompts.fileTypes.size(), 1);
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_TRUE(used->hasFocus());
    prompts.fileTypes.clear();
    prompts.confirms.clear();
    for (const Page& page : Pages()) {
      if (page.page == connect) continue;
      SCOPED_TRACE(page.name);
      QTest::mouseClick(page.button, Qt::LeftButton);
      KeyStroke(Qt::Key_Space);
      KeyStroke(Qt::Key_Return);
      EXPECT_TRUE(prompts.fileTypes.isEmpty());
      EXPECT_TRUE(prompts.confirms.isEmpty());
    }
  }
}

// Qt hands the focus of a control taken away to the next control in the
// chain, with no ring, and where that happens while another window is
// active, to the first control of the page once the window is active again.
// A control hidden gives the focus to no control: a key the user meant for
// it must not act on another, nor out of sight. One disabled passes it on as
// Tab would, to the next control that can take it, showing its ring: the
// user sees where the next key goes. (A frame disabled around it, which no
// page does, takes it from every control.)
TEST_F(PageFocus, AControlHiddenWithTheFocusGivesItUpAndOneDisabledPassesItOn) {
  const struct {
    const char* what;
    void (*takeAway)(QWidget*);
    bool passesOn;
  } cases[] = {
      {"disabled", [](QWidget* w) { w->setEnabled(false); }, true},
      {"hidden", [](QWidget* w) { w->hide(); }, false},
      {"frame disabled", [](QWidget* w) { w->parentWidget()->setEnabled(false); }, false},
      {"frame hidden", [](QWidget* w) { w->parentWidget()->hide(); }, false},
  };
  for (const bool away : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (away ? ", another window active" : ""));
      TearDown();
      SetUp();
      Page_Connect* connect = main->Page_Connect1();
      ASSERT_NE(connect->Btn_Save->parentWidget(), connect);
      ASSERT_TRUE(TabTo(connect->Btn_Save));
      QWidget other;
      if (away) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
      }
      c.takeAway(connect->Btn_Save);
      if (away) {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
      }
      if (c.passesOn) {
        // DUMP and its area boxes wait for a connection: DETAILS is next.
        ASSERT_FALSE(connect->Btn_Dump->isEnabled());
        ASSERT_FALSE(connect->CB_Area1->isEnabled());
        EXPECT_TRUE(Holds(connect->Btn_Show));
        EXPECT_TRUE(RingShows(connect->Btn_Show));
        continue;
      }
      EXPECT_TRUE(NoControlHolds(main));
      KeyStroke(Qt::Key_Space);
      KeyStroke(Qt::Key_Return);
      EXPECT_TRUE(prompts.fileTypes.isEmpty());
      EXPECT_TRUE(prompts.confirms.isEmpty());
    }
  }
}

// A page button finishes the typing as any click elsewhere does: the row
// typed is stored into the record it was typed for, once, and the box shows
// it when the page comes back.
TEST_F(PageFocus, TypingLeftOnAPageLeftIsStoredAsAClickElsewhereStoresIt) {
  QComboBox* box = main->Page_Global1()->findChild<QComboBox*>(QStringLiteral("CB_PcOffset"));
  QTest::mouseClick(main->Btn_Global(), Qt::LeftButton);
  ASSERT_TRUE(TabTo(box));
  const int row = box->currentIndex();
  const QString text = box->currentText();
  ASSERT_EQ(box->count(), 2);
  const std::vector<Byte> before = MemoryImages::Snapshot();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), box->itemText(1 - row).trimmed());
  QTest::mouseClick(main->Btn_Option(), Qt::LeftButton);
  const std::vector<Byte> typed = MemoryImages::Snapshot();
  EXPECT_FALSE(typed == before);
  EXPECT_EQ(box->currentIndex(), 1 - row);
  QTest::mouseClick(main->Btn_Global(), Qt::LeftButton);
  EXPECT_TRUE(Holds(box));
  EXPECT_EQ(box->currentIndex(), 1 - row);
  QTest::mouseClick(main->Btn_Option(), Qt::LeftButton);
  EXPECT_TRUE(MemoryImages::Snapshot() == typed);
  // Typing the old row back and Return undoes exactly that store.
  QTest::mouseClick(main->Btn_Global(), Qt::LeftButton);
  ASSERT_TRUE(Holds(box));
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), text.trimmed());
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(MemoryImages::Snapshot() == before);
  EXPECT_EQ(box->currentText(), text);
}

// A control that the page's redraw disables on the way back hands the
// focus on as Tab would, with its ring: the order button the user was on
// goes off with the grid cell the redraw unchooses, and the focus goes on
// to the next control that takes it.
TEST_F(PageFocus, AControlTheRedrawDisablesOnTheWayBackPassesTheFocusOn) {
  Page_Preset* preset = main->Page_Preset1();
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  QTest::mouseClick(preset->CV_Loop(0, 0), Qt::LeftButton, {}, QPoint(5, 5));
  QPushButton* carry = preset->OrderButton(3);
  ASSERT_TRUE(carry->isEnabled());
  ASSERT_TRUE(TabTo(carry));
  QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  ASSERT_FALSE(carry->isEnabled());
  QWidget* next = preset->Control<QWidget>(QStringLiteral("CH_Midi"));
  EXPECT_TRUE(Holds(next));
  EXPECT_TRUE(RingShows(next));
}

// An order button that a click on another kind of grid cell switches off
// hands the focus on as Tab goes among the buttons that cell switches on:
// from UP, DOWN, LEFT or RIGHT to PARALLEL, from PARALLEL or SPLIT to
// VA/VB<->VS, and from those two past the buttons to MIDI.
TEST_F(PageFocus, AnOrderButtonACellSwitchesOffPassesTheFocusToTheNextButtonItSwitchesOn) {
  enum : int { Parallel, Split, Abs, Carry, Left, Right, Up, Down };
  const struct {
    int button;
    int to;  // -1: MIDI's check box
  } cases[] = {{Up, Parallel}, {Down, Parallel}, {Left, Parallel}, {Right, Parallel},
               {Abs, -1},      {Carry, -1},      {Parallel, Abs},  {Split, Abs}};
  for (const auto& c : cases) {
    SCOPED_TRACE("order button " + std::to_string(c.button));
    TearDown();
    SetUp();
    Page_Preset* preset = main->Page_Preset1();
    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    // A loop cell switches on the buttons that move it, a joint cell those
    // that join and split.
    Canvas* loop = preset->CV_Loop(0, 0);
    Canvas* joint = preset->CV_Signal(0, 0);
    const bool onLoop = c.button >= Abs;
    QTest::mouseClick(onLoop ? loop : joint, Qt::LeftButton, {}, QPoint(5, 5));
    QPushButton* button = preset->OrderButton(c.button);
    ASSERT_TRUE(TabTo(button));
    const std::vector<Byte> memory = MemoryImages::Snapshot();
    QTest::mouseClick(onLoop ? joint : loop, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(button->isEnabled());
    QWidget* next = c.to < 0 ? preset->Control<QWidget>(QStringLiteral("CH_Midi")) : preset->OrderButton(c.to);
    EXPECT_TRUE(Holds(next));
    EXPECT_TRUE(RingShows(next));
    EXPECT_TRUE(MemoryImages::Snapshot() == memory);
  }
}

// A box the program gives the focus back to after a page round takes typing
// as the user left it: text that was selected is selected again, also where
// the page has shown the box's row anew on the way back, so that a typed row
// replaces it; a caret the user placed stays, with nothing selected. The
// window's own activation keeps the selection as it is.
class TypingGivenBack : public PageFocus {
 protected:
  QComboBox* SwitchBox(int number) const {
    return main->Page_Switch1()->Control<QComboBox>("ComboBox" + QString::number(number));
  }
  Oval* Sw(int k) const { return main->Page_Switch1()->Control<Oval>("Sw" + QString::number(k)); }
  static Byte MidiOneKind(int a) { return Module1.DataSwitch[static_cast<std::size_t>(a)][SwitchMidi::SlotBase(0)]; }
  // `box` takes "NOTE" and Return as the row NOTE, stored into switch `a`
  // alone.
  void TypeNoteInto(QComboBox* box, int a) {
    auto others = Module1.DataSwitch;
    others[static_cast<std::size_t>(a)] = {};
    ASSERT_TRUE(Holds(box));
    EXPECT_EQ(box->lineEdit()->selectedText(), box->currentText());
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_T, Qt::Key_E, Qt::Key_Return}) KeyStroke(key);
    EXPECT_EQ(box->currentText(), "  NOTE");
    EXPECT_EQ(MidiOneKind(a), SwitchMidi::KindNote);
    auto now = Module1.DataSwitch;
    now[static_cast<std::size_t>(a)] = {};
    EXPECT_TRUE(now == others) << "another switch changed";
  }
};

TEST_F(TypingGivenBack, ABoxTheFocusWentOnToTakesATypedRowAfterAPageRound) {
  QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
  QTest::mouseClick(SwitchBox(3)->lineEdit(), Qt::LeftButton);  // switch 1's PRESET #
  KeyStroke(Qt::Key_Escape);
  QTest::mouseClick(Sw(7), Qt::LeftButton);  // BANK-: no PRESET #
  ASSERT_FALSE(SwitchBox(3)->isEnabled());
  ASSERT_TRUE(Holds(SwitchBox(15)));
  ASSERT_EQ(SwitchBox(15)->lineEdit()->selectedText(), "  NONE");
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
  EXPECT_TRUE(RingShows(SwitchBox(15)));
  TypeNoteInto(SwitchBox(15), 6);
}

TEST_F(TypingGivenBack, ABoxReachedByTabTakesATypedRowAfterAPageRoundOrTheWindowActiveAgain) {
  // PRESET, SONG/SET, GLOBAL and OPTION, by their places among the buttons.
  for (const std::size_t place : {0, 1, 3, 4}) {
    TearDown();
    SetUp();
    QPushButton* other = PageButtons()[place];
    SCOPED_TRACE("by way of " + other->text().toStdString());
    QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
    ASSERT_TRUE(TabTo(SwitchBox(15)));
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
    TypeNoteInto(SwitchBox(15), 0);
  }
  for (const Reactivation how : AllReactivations()) {
    SCOPED_TRACE(NameOf(how));
    TearDown();
    SetUp();
    QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
    ASSERT_TRUE(TabTo(SwitchBox(15)));
    ASSERT_TRUE(Reactivate(main, how));
    TypeNoteInto(SwitchBox(15), 0);
  }
}

TEST_F(TypingGivenBack, APresetBoxTakesATypedRowAfterAPageRound) {
  Page_Preset* preset = main->Page_Preset1();
  QComboBox* kind = preset->Control<QComboBox>(QStringLiteral("PsM_CB1"));
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  ASSERT_TRUE(TabTo(kind));
  const QString shown = kind->currentText();
  ASSERT_NE(shown, "   CC");
  const auto presets = Module1.DataPreset;
  QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  ASSERT_TRUE(Holds(kind));
  EXPECT_EQ(kind->lineEdit()->selectedText(), shown);
  for (const Qt::Key key : {Qt::Key_C, Qt::Key_C, Qt::Key_Return}) KeyStroke(key);
  EXPECT_EQ(kind->currentText(), "   CC");
  auto others = Module1.DataPreset;
  EXPECT_FALSE(others[0] == presets[0]);
  others[0] = presets[0];
  EXPECT_TRUE(others == presets) << "another preset changed";
}

// A caret the user put in place, nothing selected, stays where it was,
// also in a box whose row the page shows anew on the way back.
TEST_F(TypingGivenBack, ACaretPlacedStaysWhereItWasAfterAPageRound) {
  const struct {
    const char* what;
    QPushButton* page;
    QComboBox* box;
    QPushButton* other;
  } cases[] = {
      {"Preset VOL.A", main->Btn_Preset(), main->Page_Preset1()->Control<QComboBox>(QStringLiteral("CB_VolA")),
       main->Btn_Global()},
      {"Switch MIDI.1 TYPE", main->Btn_Switch(), SwitchBox(15), main->Btn_Preset()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTest::mouseClick(c.page, Qt::LeftButton);
    ASSERT_TRUE(TabTo(c.box));
    KeyStroke(Qt::Key_End);
    KeyStroke(Qt::Key_Left);
    KeyStroke(Qt::Key_Left);
    ASSERT_FALSE(c.box->lineEdit()->hasSelectedText());
    const int caret = c.box->lineEdit()->cursorPosition();
    ASSERT_GT(caret, 0);
    QTest::mouseClick(c.other, Qt::LeftButton);
    QTest::mouseClick(c.page, Qt::LeftButton);
    ASSERT_TRUE(Holds(c.box));
    EXPECT_FALSE(c.box->lineEdit()->hasSelectedText());
    EXPECT_EQ(c.box->lineEdit()->cursorPosition(), caret);
  }
}

}  // namespace
