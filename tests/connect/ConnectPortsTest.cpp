// SEARCH, the MIDI IN / MIDI OUT menus and the MIDI SPEED slider, driven
// through the real controls, and where the focus goes as a menu locks.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "connect/Page_Connect.h"
#include "form/ScreenFit.h"
#include "link/MidiPorts.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/DeviceListKit.h"
#include "support/KeyboardFocus.h"
#include "support/PageGestures.h"
#include "support/PageJobs.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnitKit.h"

namespace {

QStringList Rows(const QComboBox* box) {
  QStringList rows;
  for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
  return rows;
}

// The user picks a row of a menu, as its popup does.
void Choose(QComboBox* menu, int row) {
  ASSERT_TRUE(menu->isEnabled());
  menu->setCurrentIndex(row);
  emit menu->activated(row);
}

// Devices listed by id: the kit's list as the fixture installs it.
class PortsFixture : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    auto kit = std::make_unique<DeviceListKit>(devices);
    deviceKit = kit.get();
    return kit;
  }
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Connect1();
  }
  void Search() { QTest::mouseClick(page->Btn_Search, Qt::LeftButton); }

  std::vector<std::optional<MidiDeviceInfo>> devices = {
      MidiDeviceInfo{"USB MIDI In", true, false},      // 0
      std::nullopt,                                    // 1: no description
      MidiDeviceInfo{"TAVRIN", true, true},            // 2: both
      MidiDeviceInfo{"Microsoft GS Wavetable", false, true},  // 3
      MidiDeviceInfo{"USB MIDI Out", false, true},     // 4
  };
  DeviceListKit* deviceKit = nullptr;
  Page_Connect* page = nullptr;
  ScriptedPrompts prompts;
};

TEST_F(PortsFixture, SearchListsDevicesInIdOrderWithTheirIds) {
  Search();
  EXPECT_EQ(deviceKit->reinitialised, 1);
  EXPECT_EQ(Rows(page->PMenu_MidiIn), QStringList({"USB MIDI In", "TAVRIN"}));
  EXPECT_EQ(Rows(page->PMenu_MidiOut), QStringList({"TAVRIN", "Microsoft GS Wavetable", "USB MIDI Out"}));
  EXPECT_EQ(Module1.MidiInCnt[0], 0);
  EXPECT_EQ(Module1.MidiInCnt[1], 2);
  EXPECT_EQ(Module1.MidiOutCnt[0], 2);
  EXPECT_EQ(Module1.MidiOutCnt[1], 3);
  EXPECT_EQ(Module1.MidiOutCnt[2], 4);
  EXPECT_EQ(page->PMenu_MidiIn->currentIndex(), -1);
  EXPECT_EQ(page->PMenu_MidiOut->currentIndex(), -1);
  EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(PortsFixture, ChoosingBothPortsEnablesConnectAndFirmware) {
  Search();
  Choose(page->PMenu_MidiIn, 1);
  EXPECT_EQ(Module1.IdMidiIn, 2);
  EXPECT_FALSE(page->PMenu_MidiIn->isEnabled());
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
  EXPECT_FALSE(page->Btn_Firmware->isEnabled());

  Choose(page->PMenu_MidiOut, 2);
  EXPECT_EQ(Module1.IdMidiOut, 4);
  EXPECT_FALSE(page->PMenu_MidiOut->isEnabled());
  EXPECT_TRUE(page->Btn_Connect->isEnabled());
  EXPECT_TRUE(page->Btn_Firmware->isEnabled());
}

TEST_F(PortsFixture, OutFirstThenInAlsoEnablesBoth) {
  Choose(page->PMenu_MidiOut, 0);  // the start-up fill, no SEARCH
  EXPECT_EQ(Module1.IdMidiOut, 2);
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
  Choose(page->PMenu_MidiIn, 0);
  EXPECT_EQ(Module1.IdMidiIn, 0);
  EXPECT_TRUE(page->Btn_Connect->isEnabled());
  EXPECT_TRUE(page->Btn_Firmware->isEnabled());
  EXPECT_EQ(deviceKit->reinitialised, 0);  // start-up lists without re-initialising
}

TEST_F(PortsFixture, ChangeWithoutAChosenRowDoesNothing) {
  page->PMenu_MidiIn_Change();
  page->PMenu_MidiOut_Change();
  EXPECT_TRUE(page->PMenu_MidiIn->isEnabled());
  EXPECT_TRUE(page->PMenu_MidiOut->isEnabled());
  EXPECT_EQ(Module1.IdMidiIn, 0);
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
}

// A menu that shows no port marks none when its list opens, though the
// list's cursor stands on the first row: the keys that pick the row under
// the cursor choose no port then. A port the user marks is chosen.
TEST_F(PortsFixture, AnOpenMenuThatMarksNoPortChoosesNone) {
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  Search();
  Module1.IdMidiIn = 9;
  QComboBox* menu = page->PMenu_MidiIn;
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(key);
    OpenList(menu, ListOpening::ArrowClick);
    ASSERT_TRUE(ListShown(menu));
    EXPECT_EQ(HighlightedRow(menu), -1);
    PressKey(key, modifiers);
    EXPECT_FALSE(ListShown(menu));
    EXPECT_EQ(menu->currentIndex(), -1);
    EXPECT_EQ(Module1.IdMidiIn, 9);
    EXPECT_TRUE(menu->isEnabled());
  }
  OpenList(menu, ListOpening::AltDown);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Down);
  ASSERT_EQ(HighlightedRow(menu), 1);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(menu->currentIndex(), 1);
  EXPECT_EQ(Module1.IdMidiIn, 2);
  EXPECT_FALSE(menu->isEnabled());
}

// With the list of a menu that shows no port open, the first key that moves
// its cursor marks a port (End the last, the others the first), and Return
// chooses it: with one interface, Down then Return chooses it.
TEST_F(PortsFixture, TheKeysMarkAPortInAnOpenMenuThatShowsNone) {
  const struct {
    Qt::Key key;
    int twoPorts;  // the row marked of two ports; of one, always 0
  } cases[] = {{Qt::Key_Down, 0}, {Qt::Key_Up, 0},   {Qt::Key_PageDown, 0},
               {Qt::Key_PageUp, 0}, {Qt::Key_Home, 0}, {Qt::Key_End, 1}};
  for (const bool one : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(one ? "one port, key " : "two ports, key ") + std::to_string(c.key));
      TearDown();
      devices = {MidiDeviceInfo{"USB MIDI In", true, false}};
      if (!one) devices.push_back(MidiDeviceInfo{"TAVRIN", true, true});
      SetUp();
      main->show();
      main->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(main));
      Search();
      QComboBox* menu = page->PMenu_MidiIn;
      ASSERT_EQ(menu->count(), one ? 1 : 2);
      OpenList(menu, ListOpening::ArrowClick);
      ASSERT_TRUE(ListShown(menu));
      PressKey(c.key);
      const int row = one ? 0 : c.twoPorts;
      EXPECT_EQ(HighlightedRow(menu), row);
      EXPECT_TRUE(menu->isEnabled());
      PressKey(Qt::Key_Return);
      EXPECT_FALSE(ListShown(menu));
      EXPECT_EQ(menu->currentIndex(), row);
      EXPECT_EQ(Module1.IdMidiIn, row);  // the devices' ids are their rows here
      EXPECT_FALSE(menu->isEnabled());
    }
  }
}

TEST_F(PortsFixture, SearchAfterAConnectionEndsTheConnectedState) {
  Choose(page->PMenu_MidiIn, 1);
  Choose(page->PMenu_MidiOut, 1);
  // As a handshake and a LOAD would leave the page.
  Module1.ChkBitConnect = 1;
  page->Btn_Load->setEnabled(true);
  page->Btn_Dump->setEnabled(true);
  page->Btn_Update->setEnabled(true);
  page->ControlArea(1);
  page->CB_Area1->setCurrentIndex(2);
  main->Label_Connect()->setText("S/N A120834  v2.05 is connected ...");
  Module1.Connect_Status = main->Label_Connect()->text();

  Search();
  EXPECT_TRUE(page->PMenu_MidiIn->isEnabled());
  EXPECT_TRUE(page->PMenu_MidiOut->isEnabled());
  EXPECT_EQ(page->PMenu_MidiIn->currentIndex(), -1);
  EXPECT_EQ(page->PMenu_MidiOut->currentIndex(), -1);
  EXPECT_EQ(Module1.ChkBitConnect, 0);
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
  EXPECT_FALSE(page->Btn_Load->isEnabled());
  EXPECT_FALSE(page->Btn_Dump->isEnabled());
  EXPECT_FALSE(page->CB_Area1->isEnabled());
  EXPECT_EQ(page->CB_Area1->currentIndex(), 0);
  EXPECT_FALSE(page->CB_Area2->isEnabled());
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
  // Left as they were.
  EXPECT_EQ(Module1.IdMidiIn, 2);
  EXPECT_EQ(Module1.IdMidiOut, 3);
  EXPECT_TRUE(page->Btn_Firmware->isEnabled());
  EXPECT_TRUE(page->Btn_Update->isEnabled());
  EXPECT_EQ(Module1.Connect_Status, "S/N A120834  v2.05 is connected ...");
  EXPECT_EQ(Module1.MidiSpeed, 10);
}

TEST_F(PortsFixture, SearchStopsAPendingStatusReset) {
  main->Label_Connect()->setText("S/N A120834  v2.05 is connected ...");
  Module1.Connect_Status = main->Label_Connect()->text();
  main->ProgressBar1()->setValue(100);
  main->Label_Percent()->setText("100 %");
  page->Tmr_Disp->start();

  Search();
  EXPECT_FALSE(page->Tmr_Disp->isActive());
  EXPECT_EQ(main->ProgressBar1()->value(), 0);
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

TEST_F(PortsFixture, SearchMapsRowsOfAShorterListAndKeepsTheEntriesAbove) {
  Search();
  devices.clear();
  devices.push_back(MidiDeviceInfo{"Only Out", false, true});
  InstallMidiKit(MakeKit());
  Search();
  EXPECT_EQ(page->PMenu_MidiIn->count(), 0);
  EXPECT_EQ(Rows(page->PMenu_MidiOut), QStringList({"Only Out"}));
  EXPECT_EQ(Module1.MidiOutCnt[0], 0);
  EXPECT_EQ(Module1.MidiOutCnt[1], 3);  // never read: above the row count
}

class NoDevices : public PortsFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    devices.clear();
    return PortsFixture::MakeKit();
  }
};

TEST_F(NoDevices, SearchShowsEmptyMenusAndNoMessage) {
  Search();
  EXPECT_EQ(page->PMenu_MidiIn->count(), 0);
  EXPECT_EQ(page->PMenu_MidiOut->count(), 0);
  EXPECT_TRUE(page->PMenu_MidiIn->isEnabled());
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
  EXPECT_FALSE(page->Btn_Firmware->isEnabled());
  EXPECT_TRUE(prompts.messages.isEmpty());
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

class ManyDevices : public PortsFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    devices.clear();
    for (int i = 0; i < 150; ++i)
      devices.push_back(MidiDeviceInfo{"Port " + std::to_string(i), true, i % 2 == 0});
    return PortsFixture::MakeKit();
  }
};

TEST_F(ManyDevices, TablesGrowPastAHundredAndOneRows) {
  Search();
  ASSERT_EQ(page->PMenu_MidiIn->count(), 150);
  ASSERT_EQ(page->PMenu_MidiOut->count(), 75);
  Choose(page->PMenu_MidiIn, 149);
  Choose(page->PMenu_MidiOut, 74);
  EXPECT_EQ(Module1.IdMidiIn, 149);
  EXPECT_EQ(Module1.IdMidiOut, 148);
  EXPECT_TRUE(page->Btn_Connect->isEnabled());
}

class UnitPorts : public PortsFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    auto kit = std::make_unique<SimulatedUnitKit>(std::make_shared<SimulatedUnit>());
    unitKit = kit.get();
    return kit;
  }
  // A desktop gives the window back the keys once a list it opened is gone;
  // the offscreen platform leaves them with the list.
  bool BackFromList() {
    main->windowHandle()->requestActivate();
    return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == main->windowHandle(); });
  }
  SimulatedUnitKit* unitKit = nullptr;
};

TEST_F(UnitPorts, SearchClosesTheStreamsOfTheLastTransfer) {
  EXPECT_EQ(Rows(page->PMenu_MidiIn), QStringList({SimulatedUnitKit::UnitInputName}));
  EXPECT_EQ(Rows(page->PMenu_MidiOut), QStringList({SimulatedUnitKit::UnitOutputName}));
  int error = 0;
  Module1.MIDIInput = unitKit->OpenInput(0, 1000, error);
  Module1.MIDIOutput = unitKit->OpenOutput(1, 1000, 0, error);
  ASSERT_TRUE(Module1.MIDIInput && Module1.MIDIOutput);
  Search();
  EXPECT_EQ(unitKit->ReInitialized, 1);
  EXPECT_LT(Module1.MIDIInput->Poll(), 0);
  EXPECT_LT(Module1.MIDIOutput->WriteSysEx({0xF0, 0x00, 0x5E, 0x13, 0x01, 0xF7}), 0);
  EXPECT_EQ(unitKit->Unit().IdentityRequests, 0);
}

// The ports chosen and the unit reached by keys alone. Each menu, as it
// locks on the port chosen, passes the focus on to the user's next step,
// with its ring, so that the next key acts where the user sees it: the
// other port while it is still to be chosen, then CONNECT, though the
// page's Tab order puts SEARCH between them, whose press would empty both
// menus again. Either menu first, a port chosen by Down on the closed menu
// or from its open list, CONNECT pressed at once by space or Return, which
// reaches the unit with no second search.
TEST_F(UnitPorts, KeysAloneChooseBothPortsAndConnect) {
  const struct {
    const char* what;
    const char* first;  // the menu chosen first
    const char* second;
    bool fromList;  // Alt+Down, Down, Return; else Down
    ButtonKey press;
  } cases[] = {
      {"MIDI IN first, by Down", "PMenu_MidiIn", "PMenu_MidiOut", false, kSpace},
      {"MIDI OUT first, by Down", "PMenu_MidiOut", "PMenu_MidiIn", false, kReturn},
      {"MIDI OUT first, from the lists", "PMenu_MidiOut", "PMenu_MidiIn", true, kReturn},
      {"MIDI IN first, from the lists", "PMenu_MidiIn", "PMenu_MidiOut", true, kEnter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(ShowActive());
    ASSERT_TRUE(TabTo(page->Btn_Search));
    KeyStroke(Qt::Key_Space);
    ASSERT_EQ(unitKit->ReInitialized, 1);
    auto* first = page->Control<QComboBox>(QString::fromLatin1(c.first));
    auto* second = page->Control<QComboBox>(QString::fromLatin1(c.second));
    ASSERT_TRUE(TabTo(first));
    for (const auto& [menu, then] : {std::pair<QComboBox*, QWidget*>{first, second},
                                     std::pair<QComboBox*, QWidget*>{second, page->Btn_Connect}}) {
      SCOPED_TRACE(menu->objectName().toStdString());
      ASSERT_TRUE(Holds(menu));
      if (c.fromList) {
        KeyStroke(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(ListShown(menu));
        KeyStroke(Qt::Key_Down);
        KeyStroke(Qt::Key_Return);
        ASSERT_TRUE(BackFromList());
      } else {
        KeyStroke(Qt::Key_Down);
      }
      EXPECT_EQ(menu->currentIndex(), 0);
      EXPECT_FALSE(menu->isEnabled());
      EXPECT_TRUE(Holds(then));
      EXPECT_TRUE(RingShows(then));
    }
    EXPECT_EQ(Module1.IdMidiIn, 0);
    EXPECT_EQ(Module1.IdMidiOut, 1);
    KeyStroke(c.press.key, c.press.modifiers);
    ASSERT_TRUE(page->Locked());
    EXPECT_TRUE(NoControlHolds(main));
    ASSERT_TRUE(RunPageJob(*page));
    EXPECT_TRUE(main->Label_Connect()->text().endsWith(QStringLiteral(" is connected ...")))
        << main->Label_Connect()->text().toStdString();
    EXPECT_EQ(unitKit->ReInitialized, 1);
    EXPECT_EQ(unitKit->Unit().IdentityRequests, 1);
    EXPECT_TRUE(Holds(page->Btn_Connect));
  }
}

// Down held on MIDI IN chooses its port and passes the focus to MIDI OUT
// once: the repeats of the key, marked or not, never choose MIDI OUT's port,
// which the user has not reached yet; a fresh Down there does.
TEST_F(UnitPorts, ADownHeldOnMidiInChoosesNoPortOfMidiOut) {
  for (auto repeats : {KeyRepeats, UnmarkedKeyRepeats}) {
    SCOPED_TRACE(repeats == KeyRepeats ? "marked" : "unmarked");
    TearDown();
    SetUp();
    ASSERT_TRUE(ShowActive());
    ASSERT_TRUE(TabTo(page->Btn_Search));
    KeyStroke(Qt::Key_Space);
    ASSERT_TRUE(TabTo(page->PMenu_MidiIn));
    KeyDown(Qt::Key_Down);
    repeats(Qt::Key_Down, 5, {});
    KeyUp(Qt::Key_Down);
    EXPECT_EQ(page->PMenu_MidiIn->currentIndex(), 0);
    EXPECT_TRUE(Holds(page->PMenu_MidiOut));
    EXPECT_EQ(page->PMenu_MidiOut->currentIndex(), -1);
    EXPECT_FALSE(page->Btn_Connect->isEnabled());
    KeyStroke(Qt::Key_Down);
    EXPECT_EQ(page->PMenu_MidiOut->currentIndex(), 0);
    EXPECT_TRUE(page->Btn_Connect->isEnabled());
  }
}

// A port chosen by a click in the menu's list passes the focus on as well,
// to the other port and then to CONNECT, and the ring shows although no key
// has been used yet: the keys go there next, and the user sees where.
// Return then reaches the unit, with no second search.
TEST_F(UnitPorts, APortChosenWithTheMouseAlsoPassesTheFocusOnWithItsRing) {
  for (const bool inFirst : {true, false}) {
    SCOPED_TRACE(inFirst ? "MIDI IN first" : "MIDI OUT first");
    TearDown();
    SetUp();
    ASSERT_TRUE(ShowActive());
    ASSERT_FALSE(main->testAttribute(Qt::WA_KeyboardFocusChange));
    QComboBox* first = inFirst ? page->PMenu_MidiIn : page->PMenu_MidiOut;
    QComboBox* second = inFirst ? page->PMenu_MidiOut : page->PMenu_MidiIn;
    const struct {
      QComboBox* menu;
      QWidget* next;
    } picks[] = {{first, second}, {second, page->Btn_Connect}};
    for (const auto& p : picks) {
      SCOPED_TRACE(p.menu->objectName().toStdString());
      OpenList(p.menu, ListOpening::ArrowClick);
      ASSERT_TRUE(ListShown(p.menu));
      ClickListRow(p.menu, 0);
      EXPECT_FALSE(ListShown(p.menu));
      ASSERT_TRUE(BackFromList());
      EXPECT_FALSE(p.menu->isEnabled());
      EXPECT_TRUE(Holds(p.next));
      EXPECT_TRUE(RingShows(p.next));
    }
    KeyStroke(Qt::Key_Return);
    ASSERT_TRUE(RunPageJob(*page));
    EXPECT_TRUE(main->Label_Connect()->text().endsWith(QStringLiteral(" is connected ...")));
    EXPECT_EQ(unitKit->ReInitialized, 0);
    EXPECT_EQ(unitKit->Unit().IdentityRequests, 1);
  }
}

// On a screen narrower than the page (a portrait screen scaled to 150 %)
// CONNECT lies partly beyond the view's right edge while MIDI OUT is in
// view. MIDI OUT chosen by a key passes the focus to CONNECT and brings it
// into view, as Tab would; chosen by a click, the page stays under the
// pointer until a key acts on the focused control.
TEST_F(UnitPorts, OnASmallScreenOnlyAPortChosenByAKeyBringsTheNextControlIntoView) {
  struct KeptRoom {
    QSize size = AvailableScreenSize(nullptr);
    ~KeptRoom() { SetAvailableScreenSize(size); }
  } kept;
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "by Down" : "by a click");
    TearDown();
    SetAvailableScreenSize(QSize(533, 853));
    SetUp();
    ASSERT_TRUE(ShowActive());
    auto* view = main->findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    const auto inView = [view](QWidget* w) {
      return view->viewport()->rect().contains(QRect(w->mapTo(view->viewport(), QPoint(0, 0)), w->size()));
    };
    QScrollBar* across = view->horizontalScrollBar();
    Choose(page->PMenu_MidiIn, 0);
    ASSERT_EQ(across->value(), 0);
    ASSERT_TRUE(inView(page->PMenu_MidiOut));
    ASSERT_FALSE(inView(page->Btn_Connect));
    if (byKey) {
      ASSERT_TRUE(TabTo(page->PMenu_MidiOut));
      across->setValue(0);
      KeyStroke(Qt::Key_Down);
    } else {
      OpenList(page->PMenu_MidiOut, ListOpening::ArrowClick);
      ASSERT_TRUE(ListShown(page->PMenu_MidiOut));
      ClickListRow(page->PMenu_MidiOut, 0);
      ASSERT_TRUE(BackFromList());
    }
    QCoreApplication::processEvents();
    ASSERT_FALSE(page->PMenu_MidiOut->isEnabled());
    EXPECT_TRUE(Holds(page->Btn_Connect));
    EXPECT_TRUE(RingShows(page->Btn_Connect));
    if (byKey) {
      EXPECT_TRUE(inView(page->Btn_Connect));
      continue;
    }
    EXPECT_EQ(across->value(), 0);
    KeyStroke(Qt::Key_Shift);
    QCoreApplication::processEvents();
    EXPECT_EQ(across->value(), 0);
    KeyDown(Qt::Key_Space);
    EXPECT_TRUE(inView(page->Btn_Connect));
    KeyUp(Qt::Key_Space);
    ASSERT_TRUE(RunPageJob(*page));
    EXPECT_EQ(unitKit->Unit().IdentityRequests, 1);
  }
}

TEST_F(PortsFixture, SliderSetsTheTimerPeriod) {
  EXPECT_EQ(Module1.MidiSpeed, 10);  // start-up: the "Fast" end
  QTest::keyClick(page->Slider1, Qt::Key_Home);
  EXPECT_EQ(page->Slider1->value(), 0);
  EXPECT_EQ(Module1.MidiSpeed, 30);
  QTest::keyClick(page->Slider1, Qt::Key_Right);
  EXPECT_EQ(Module1.MidiSpeed, 29);
  QTest::keyClick(page->Slider1, Qt::Key_End);
  EXPECT_EQ(Module1.MidiSpeed, 10);
}

TEST(MidiPorts, SpeedAndRowLookups) {
  const struct {
    int value;
    std::int64_t speed;
  } speeds[] = {{0, 30}, {1, 29}, {10, 20}, {20, 10}, {-5, 30}, {100, 10}};
  for (const auto& s : speeds) EXPECT_EQ(MidiSpeedOf(s.value), s.speed) << s.value;

  const std::vector<std::int64_t> rows = {4, 7, 9};
  EXPECT_EQ(PortIdOfRow(rows, 2, 1), 7);
  EXPECT_EQ(PortIdOfRow(rows, 2, -1), std::nullopt);
  EXPECT_EQ(PortIdOfRow(rows, 2, 2), std::nullopt);  // beyond the menu's rows
  EXPECT_EQ(PortIdOfRow(rows, 5, 3), std::nullopt);  // beyond the table
}

}  // namespace

namespace {
// This machine's own PortMidi: whatever it finds (usually nothing), SEARCH
// must list it without a message or a crash, and run again safely.
class RealPortMidi : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override { return nullptr; }
};

TEST_F(RealPortMidi, SearchTwiceWithThisMachinesDevices) {
  ScriptedPrompts prompts;
  Page_Connect* page = main->Page_Connect1();
  QTest::mouseClick(page->Btn_Search, Qt::LeftButton);
  QTest::mouseClick(page->Btn_Search, Qt::LeftButton);
  EXPECT_TRUE(prompts.messages.isEmpty());
  EXPECT_EQ(page->PMenu_MidiIn->currentIndex(), -1);
  EXPECT_EQ(page->PMenu_MidiOut->currentIndex(), -1);
  EXPECT_FALSE(page->Btn_Connect->isEnabled());
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
  // A device id PortMidi does not have gives no stream and an error.
  int error = 0;
  EXPECT_FALSE(CurrentMidiKit().OpenInput(CurrentMidiKit().CountDevices() + 5, 1000, error));
  EXPECT_NE(error, 0);
  EXPECT_FALSE(CurrentMidiKit().DeviceInfo(-1));
}
}  // namespace
