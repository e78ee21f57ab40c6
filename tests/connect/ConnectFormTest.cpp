// The Connect page as a form: controls, look, timers, properties, bindings.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "form/Shapes.h"
#include "connect/Page_Connect.h"
#include "support/AppFixture.h"

namespace {

// Holds the Connect page to a table of its controls and to the state it has once the main window
// is built. The first test walks kWidgets, finds each control by object name and compares parent,
// place, text and font; the others go through the page's members or findChildren to check
// behaviour, Tab order, start values and signal bindings. `main` comes from the fixture, fresh for
// each test, so a test may move the focus or break bindings without harming the next. A control
// that is added, moved or renamed has to be changed in the table, and often in the counts and
// lists further down as well.
struct Expected {
  const char* name;
  // The direct parent, compared by name; a control nested one level deeper fails.
  const char* parent;  // object name of the parent
  // nullptr: not checked. Compared for buttons and labels only.
  const char* text;
  // In the page's coordinates, not the parent's: Btn_Search at (428, 52) lies in a frame at (0,
  // 25), so its own position is (428, 27).
  QRect pageGeometry;
  const char* family;  // nullptr: not checked (system font)
  int pixelSize;       // 0: not checked
  // Bold and italic are compared only in rows that give a family or a pixel size; in the others,
  // such as Lb20, false says nothing.
  bool bold;
  bool italic;
};

// The parents named in the table. The four frames are rows of it themselves, with the page as
// their parent.
const char* const kPage = "Page_Connect1";
const char* const kMidi = "RoundRectangle1";
const char* const kIn = "RoundRectangle2";
const char* const kOut = "RoundRectangle3";
const char* const kFw = "RoundRectangle4";

// The order of the rows has no meaning, since each control is looked up by name; the Tab order is
// checked in KeyboardOrder.
const Expected kWidgets[] = {
    {"RoundRectangle1", kPage, nullptr, {0, 25, 558, 180}, nullptr, 0, false, false},
    {"RoundRectangle2", kPage, nullptr, {592, 25, 558, 180}, nullptr, 0, false, false},
    {"RoundRectangle3", kPage, nullptr, {592, 255, 558, 180}, nullptr, 0, false, false},
    {"RoundRectangle4", kPage, nullptr, {0, 255, 558, 180}, nullptr, 0, false, false},
    {"PMenu_MidiIn", kMidi, nullptr, {130, 52, 250, 22}, "Consolas", 14, false, false},
    {"PMenu_MidiOut", kMidi, nullptr, {130, 102, 250, 22}, "Consolas", 14, false, false},
    {"Btn_Search", kMidi, "SEARCH", {428, 52, 90, 28}, "Arial", 12, true, true},
    {"Btn_Connect", kMidi, "CONNECT", {428, 102, 90, 28}, "Arial", 12, true, true},
    {"Lb04", kMidi, "MIDI IN", {50, 55, 68, 20}, "Arial", 14, true, false},
    {"Lb05", kMidi, "MIDI OUT", {50, 105, 68, 20}, "Arial", 14, true, false},
    {"Slider1", kMidi, nullptr, {205, 153, 143, 24}, nullptr, 0, false, false},
    {"Lb17", kMidi, "MIDI SPEED", {50, 155, 108, 20}, "Arial", 14, true, false},
    {"Lb18", kMidi, "Slow", {170, 152, 35, 20}, nullptr, 13, false, false},
    {"Lb19", kMidi, "Fast", {345, 152, 35, 20}, nullptr, 13, false, false},
    {"Btn_Open", kIn, "OPEN", {1020, 102, 90, 28}, "Arial", 12, true, true},
    {"Btn_New", kIn, "NEW", {1020, 52, 90, 28}, "Arial", 12, true, true},
    {"Lb08", kIn, "Start a new edit with default setting.", {672, 55, 280, 20}, "Arial", 14, true, false},
    {"Lb09", kIn, "Open an existing file.", {672, 105, 280, 20}, "Arial", 14, true, false},
    {"Btn_Load", kIn, "LOAD", {1020, 152, 90, 28}, "Arial", 12, true, true},
    {"Lb06", kIn, "Load all data from TAVRIN", {672, 155, 280, 22}, "Arial", 14, true, false},
    {"Btn_Save", kOut, "SAVE", {1020, 287, 90, 28}, "Arial", 12, true, true},
    {"Lb10", kOut, "Save the current edit to a file.", {672, 290, 280, 20}, "Arial", 14, true, false},
    {"Btn_Dump", kOut, "DUMP", {1020, 377, 90, 28}, "Arial", 12, true, true},
    {"Lb07", kOut, "Dump data to TAVRIN", {672, 337, 280, 20}, "Arial", 14, true, false},
    {"CB_Area1", kOut, nullptr, {625, 380, 110, 22}, "Consolas", 14, false, false},
    {"CB_Area2", kOut, nullptr, {755, 380, 110, 22}, "Consolas", 14, false, false},
    {"CB_Area3", kOut, nullptr, {881, 380, 110, 22}, "Consolas", 14, false, false},
    {"Lb20", kOut, "DUMP AREA", {625, 360, 100, 20}, nullptr, 0, false, false},
    {"Lb21", kOut, "FROM", {749, 360, 100, 20}, nullptr, 0, false, false},
    {"Lb22", kOut, "TO", {881, 360, 100, 20}, nullptr, 0, false, false},
    {"Label1", kOut, "~", {865, 381, 17, 20}, nullptr, 14, true, false},
    {"Lb01", kPage, "MIDI", {30, 0, 68, 20}, "Arial", 18, true, false},
    {"Lb11", kPage, "DATA IN", {622, 0, 68, 20}, "Arial", 18, true, false},
    {"Lb12", kPage, "DATA OUT", {622, 230, 188, 20}, "Arial", 18, true, false},
    {"Btn_Show", kFw, "DETAILS", {428, 282, 90, 28}, "Arial", 12, true, true},
    {"Btn_Firmware", kFw, "FIRMWARE", {428, 332, 90, 28}, "Arial", 12, true, true},
    {"Btn_Update", kFw, "UPDATE", {428, 382, 90, 28}, "Arial", 12, true, true},
    {"Lb13", kFw, "Show the procedure", {80, 285, 280, 20}, "Arial", 14, true, false},
    {"Lb14", kFw, "Open the new firmware file.", {80, 335, 280, 20}, "Arial", 14, true, false},
    {"Lb15", kFw, "Start updating.", {80, 385, 280, 20}, "Arial", 14, true, false},
    {"Lb16", kPage, "FIRMWARE UPDATE", {30, 230, 188, 20}, "Arial", 18, true, false},
};

using ConnectForm = AppFixture;

TEST_F(ConnectForm, EveryControlAtItsPageCoordinatesWithItsLook) {
  Page_Connect* page = main->Page_Connect1();
  // Rows with kPage as parent compare against this name, so a renamed page stops the test here
  // instead of failing row by row.
  ASSERT_EQ(page->objectName(), "Page_Connect1");
  for (const Expected& e : kWidgets) {
    SCOPED_TRACE(e.name);
    auto* w = page->Control<QWidget>(QString::fromLatin1(e.name));
    // Ends the whole test, not just this row: everything below dereferences `w`.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), e.parent);
    // mapTo adds up the offsets of the parents between, which makes controls inside a frame
    // comparable with those directly on the page.
    EXPECT_EQ(QRect(w->mapTo(page, QPoint(0, 0)), w->size()), e.pageGeometry);
    // Asks for the control's own hidden flag; isVisible would also need the window to be on
    // screen.
    EXPECT_FALSE(w->isHidden());
    if (e.text != nullptr) {
      if (auto* b = qobject_cast<QPushButton*>(w)) {
        EXPECT_EQ(b->text(), e.text);
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(l->text(), e.text);
      }
    }
    // QFont gives back the family that was asked for, not the one found, so this passes on a
    // machine without Consolas or Arial.
    if (e.family != nullptr) {
      EXPECT_EQ(w->font().family(), e.family);
    }
    // A font sized in points reports -1 here, so a match also proves that the size was set in
    // pixels.
    if (e.pixelSize != 0) {
      EXPECT_EQ(w->font().pixelSize(), e.pixelSize);
    }
    if (e.family != nullptr || e.pixelSize != 0) {
      EXPECT_EQ(w->font().bold(), e.bold);
      EXPECT_EQ(w->font().italic(), e.italic);
    }
  }
  // The table has 21 labels, 10 buttons and 4 frames. Equal counts show that the page holds none
  // beyond the rows, which the loop alone would not notice.
  EXPECT_EQ(page->findChildren<QLabel*>().size(), 21);
  EXPECT_EQ(page->findChildren<QPushButton*>().size(), 10);
  EXPECT_EQ(page->findChildren<RoundRectangle*>().size(), 4);
  // Direct children only, so that a timer belonging to a control inside the page is not counted.
  EXPECT_EQ(page->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size(), 4);
}

TEST_F(ConnectForm, LabelsAlignmentAndButtonsDefaultMark) {
  Page_Connect* page = main->Page_Connect1();
  // The seven left-aligned labels; the next list names the other 14 of the 21. Only the horizontal
  // flag is tested, so the vertical alignment is free.
  for (const char* name : {"Lb01", "Lb11", "Lb12", "Lb16", "Lb04", "Lb05", "Lb17"})
    EXPECT_TRUE(page->Control<QLabel>(name)->alignment() & Qt::AlignLeft) << name;
  for (const char* name : {"Lb18", "Lb19", "Lb08", "Lb09", "Lb06", "Lb10", "Lb07", "Lb20", "Lb21", "Lb22", "Label1",
                           "Lb13", "Lb14", "Lb15"})
    EXPECT_TRUE(page->Control<QLabel>(name)->alignment() & Qt::AlignHCenter) << name;
  for (QLabel* l : page->findChildren<QLabel*>()) {
    EXPECT_EQ(l->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_FALSE(l->wordWrap());
  }
  for (QPushButton* b : page->findChildren<QPushButton*>()) EXPECT_TRUE(b->isDefault()) << b->objectName().toStdString();
  // The right-hand frames end exactly at the page's edge: 592 + 558 = 1150.
  EXPECT_EQ(page->size(), QSize(1150, 675));
  EXPECT_FALSE(page->autoFillBackground());
  EXPECT_EQ(page->focusPolicy(), Qt::NoFocus);
}

// Every button carries the default mark, so the focus needs a look of its
// own: Tab from OPEN to NEW changes what both buttons show.
TEST_F(ConnectForm, TabBetweenTwoButtonsChangesBoth) {
  Page_Connect* page = main->Page_Connect1();
  main->show();
  main->activateWindow();
  // A widget has the focus only in the active window; without this wait the hasFocus checks could
  // fail by timing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  // Btn_Open follows Slider1 in the Tab order, so the focus reaches it by a real Tab. A style may
  // draw its focus mark only after keyboard use, which setFocus on the button would not count as.
  page->Slider1->setFocus();
  QTest::keyClick(page->Slider1, Qt::Key_Tab);
  ASSERT_TRUE(page->Btn_Open->hasFocus());
  const QImage open = page->Btn_Open->grab().toImage();
  // Both pictures are taken while OPEN has the focus and NEW has not. Each button is later
  // compared with its own picture, as their texts differ anyway.
  const QImage unfocusedNew = page->Btn_New->grab().toImage();
  QTest::keyClick(page->Btn_Open, Qt::Key_Tab);
  ASSERT_TRUE(page->Btn_New->hasFocus());
  EXPECT_NE(page->Btn_Open->grab().toImage(), open);
  EXPECT_NE(page->Btn_New->grab().toImage(), unfocusedNew);
}

TEST_F(ConnectForm, ListsSliderAndTimers) {
  Page_Connect* page = main->Page_Connect1();
  for (QComboBox* cb : {page->CB_Area1, page->CB_Area2, page->CB_Area3}) {
    EXPECT_TRUE(cb->isEditable());
    // Return on typed text must not add it as a new row, or the list of areas would grow.
    EXPECT_EQ(cb->insertPolicy(), QComboBox::NoInsert);
    // An editable combo box gets a completer by default, which would finish the user's typing with
    // a row's text.
    EXPECT_EQ(cb->completer(), nullptr);
  }
  for (QComboBox* menu : {page->PMenu_MidiIn, page->PMenu_MidiOut}) EXPECT_FALSE(menu->isEditable());
  EXPECT_EQ(page->Slider1->singleStep(), 1);
  // The slider runs from 0 to 20, so one page step crosses all of it.
  EXPECT_EQ(page->Slider1->pageStep(), 20);
  EXPECT_EQ(page->Slider1->tickPosition(), QSlider::NoTicks);
  // Without tracking, a drag emits valueChanged once, on release, instead of at each step.
  EXPECT_FALSE(page->Slider1->hasTracking());
  EXPECT_EQ(page->Slider1->orientation(), Qt::Horizontal);
  // Periods in milliseconds. The timers are set up but idle, and once started they repeat until
  // stopped.
  const std::pair<QTimer*, int> timers[] = {
      {page->Tmr_Disp, 2000}, {page->Tmr_Rx, 10}, {page->Tmr_Tx, 10}, {page->Tmr_Err, 1000}};
  for (auto [timer, period] : timers) {
    EXPECT_EQ(timer->interval(), period) << timer->objectName().toStdString();
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());
  }
}

TEST_F(ConnectForm, KeyboardOrder) {
  Page_Connect* page = main->Page_Connect1();
  // Not the order seen on the page: both menus come before SEARCH, and OPEN comes before NEW
  // although it lies below it.
  const char* order[] = {"PMenu_MidiIn", "PMenu_MidiOut", "Btn_Search", "Btn_Connect", "Slider1",  "Btn_Open",
                         "Btn_New",      "Btn_Load",      "Btn_Save",   "Btn_Dump",    "CB_Area1", "CB_Area2",
                         "CB_Area3",     "Btn_Show",      "Btn_Firmware", "Btn_Update"};
  // The 16 names give 15 pairs; what follows Btn_Update is not checked.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    QWidget* from = page->Control<QWidget>(order[i]);
    // The chain holds every widget of the window, also disabled ones. The loop below does not skip
    // those, so controls that start disabled, such as Btn_Connect, are checked in their place too.
    QWidget* next = from->nextInFocusChain();
    // An editable combo box's own line edit sits in the chain behind it.
    // and labels and frames take no focus.
    while (next != nullptr && (next->parentWidget() == from || !(next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, page->Control<QWidget>(order[i + 1])) << order[i];
  }
}

TEST_F(ConnectForm, StartStateAfterTheMainWindowOpens) {
  Page_Connect* page = main->Page_Connect1();
  EXPECT_FALSE(page->isHidden());
  // SEARCH, NEW, OPEN and DETAILS are the only buttons usable at the start.
  const std::pair<QPushButton*, bool> buttons[] = {
      {page->Btn_Search, true},   {page->Btn_Connect, false}, {page->Btn_New, true},       {page->Btn_Open, true},
      {page->Btn_Load, false},    {page->Btn_Show, true},     {page->Btn_Firmware, false}, {page->Btn_Update, false},
      {page->Btn_Save, false},    {page->Btn_Dump, false}};
  for (auto [button, enabled] : buttons) EXPECT_EQ(button->isEnabled(), enabled) << button->objectName().toStdString();
  for (QTimer* t : {page->Tmr_Disp, page->Tmr_Rx, page->Tmr_Tx, page->Tmr_Err}) EXPECT_FALSE(t->isActive());
  EXPECT_EQ(page->Slider1->maximum(), 20);
  // The right end, "Fast", which stands for the shortest MIDI period.
  EXPECT_EQ(page->Slider1->value(), 20);
  EXPECT_TRUE(page->Slider1->isEnabled());
  // The leading space is part of the row's text.
  EXPECT_EQ(page->CB_Area1->currentText(), " ALL DATA");
  EXPECT_EQ(page->CB_Area1->count(), 6);
  // CB_Area1 has its six rows already but cannot be used yet; the other two are both empty and
  // disabled.
  for (QComboBox* cb : {page->CB_Area1, page->CB_Area2, page->CB_Area3}) EXPECT_FALSE(cb->isEnabled());
  EXPECT_EQ(page->CB_Area2->count(), 0);
  EXPECT_EQ(page->CB_Area3->count(), 0);
  for (QComboBox* menu : {page->PMenu_MidiIn, page->PMenu_MidiOut}) {
    EXPECT_TRUE(menu->isEnabled());
    // The menus are filled at start-up without a SEARCH, so no rows here means that the fixture's
    // MIDI kit lists no devices.
    EXPECT_EQ(menu->count(), 0);
  }
  EXPECT_FALSE(page->Locked());
}

TEST_F(ConnectForm, PagePropertiesStartValues) {
  Page_Connect* page = main->Page_Connect1();
  EXPECT_EQ(page->TxParameter, 0);
  for (auto v : page->ErrorAddress) EXPECT_EQ(v, 0);
  EXPECT_TRUE(page->ErrorString.isEmpty());
  // Stops before the indexing below, which would read past the end of a shorter buffer. Size 10001
  // makes 10000 the last valid row, and 51 makes 50 the last place in it.
  ASSERT_EQ(page->FirmwareBuffer.size(), 10001u);
  EXPECT_EQ(page->FirmwareBuffer[10000].size(), 51u);
  EXPECT_EQ(page->FirmwareBuffer[10000][50], 0);
  ASSERT_EQ(page->FirmwareRow.size(), 10001u);
  EXPECT_EQ(page->FirmwareLine, 0);
  EXPECT_EQ(page->FirmwareCnt, 0);
  for (bool b : page->ControlEnabled) EXPECT_FALSE(b);
  for (auto v : page->Add) EXPECT_EQ(v, 0);
}

TEST_F(ConnectForm, EveryHandledControlIsBoundToThePage) {
  // Disconnecting reports whether there was a binding to break (the fixture
  // builds a fresh window for the next test).
  Page_Connect* page = main->Page_Connect1();
  // A null slot stands for whatever is connected from this signal to the page, so the check does
  // not depend on the handler's name. It returns false when nothing was connected.
  for (QPushButton* b : page->findChildren<QPushButton*>())
    EXPECT_TRUE(QObject::disconnect(b, &QPushButton::clicked, page, nullptr)) << b->objectName().toStdString();
  for (QTimer* t : {page->Tmr_Disp, page->Tmr_Rx, page->Tmr_Tx, page->Tmr_Err})
    EXPECT_TRUE(QObject::disconnect(t, &QTimer::timeout, page, nullptr)) << t->objectName().toStdString();
  for (QComboBox* cb : {page->PMenu_MidiIn, page->PMenu_MidiOut, page->CB_Area1, page->CB_Area2, page->CB_Area3})
    EXPECT_TRUE(QObject::disconnect(cb, &QComboBox::activated, page, nullptr)) << cb->objectName().toStdString();
  // Typed text that picks no row emits no activated signal, so the area boxes need this second
  // binding, on their line edits, which fires on Return or when the focus leaves.
  for (QComboBox* cb : {page->CB_Area1, page->CB_Area2, page->CB_Area3})
    EXPECT_TRUE(QObject::disconnect(cb->lineEdit(), &QLineEdit::editingFinished, page, nullptr));
  EXPECT_TRUE(QObject::disconnect(page->Slider1, &QSlider::valueChanged, page, nullptr));
}

}  // namespace
