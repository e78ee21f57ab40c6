/*
 * Checks the main window as it stands right after start, the MIDI device menus and the switching
 * between pages. Three fixtures differ in the MIDI kit behind the window: the plain one, one with
 * a short mixed device list and one with 150 inputs. The tests read two kinds of result, the
 * widgets reached through main and the tables and flags in the global Module1. Some of them write
 * to Module1 or to a page first, while the start tests expect untouched values, so no test may
 * inherit what another left behind.
 */
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "form/Pictures.h"
#include "form/Shapes.h"
#include "connect/Page_Connect.h"
#include "connect/Window_Data.h"
#include "global/Page_Global.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/DeviceListKit.h"
#include "switch/Page_Switch.h"

namespace {

using StartState = AppFixture;

TEST_F(StartState, WindowFormAndStatusDisplay) {
  EXPECT_EQ(main->windowTitle(), "TAVRIN Editor v1.30");
  EXPECT_EQ(main->size(), QSize(1195, 800));
  // Equal minimum and maximum sizes leave the user nothing to resize; with the line above, both
  // must be 1195 by 800.
  EXPECT_EQ(main->minimumSize(), main->maximumSize());
  EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
  EXPECT_EQ(main->Label_Connect()->geometry(), QRect(550, 25, 213, 20));
  EXPECT_EQ(main->ProgressBar1()->geometry(), QRect(550, 53, 280, 10));
  EXPECT_EQ(main->ProgressBar1()->value(), 0);
  EXPECT_EQ(main->Label_Percent()->geometry(), QRect(784, 25, 43, 20));
  EXPECT_EQ(main->Label_Percent()->text(), "");  // the form's "0 %" is cleared at start
  EXPECT_EQ(main->Area_Logo()->geometry(), QRect(851, 23, 324, 40));
  EXPECT_NE(main->Area_Logo()->Backdrop(), nullptr);
  EXPECT_EQ(main->LabelS()->geometry(), QRect(695, 70, 133, 15));
  // isHidden reads the widget's own hidden state, while isVisible would also be false for a shown
  // child of a window that is not on screen. The strip and page checks below use it for the same
  // reason.
  EXPECT_TRUE(main->LabelS()->isHidden());
  EXPECT_EQ(main->LabelS()->text(), "");
}

// The five buttons stand side by side: each x is the one before plus the width of 100, so PRESET
// at 25 ends where SONG/SET begins at 125. Each strip lies directly under its button, at y 35 + 30
// = 65.
TEST_F(StartState, PageButtonsAndStrips) {
  const struct {
    QPushButton* button;
    RoundRectangle* bar;
    const char* caption;
    int x;
    // Serves twice, for the button's enabled state and for whether its strip shows; at start the
    // two agree in every row.
    bool enabled;
  } rows[] = {
      {main->Btn_Preset(), main->Bar_Preset(), "PRESET", 25, false},
      {main->Btn_SongSet(), main->Bar_SongSet(), "SONG/SET", 125, false},
      {main->Btn_Switch(), main->Bar_Switch(), "SWITCH", 225, false},
      {main->Btn_Global(), main->Bar_Global(), "GLOBAL", 325, false},
      {main->Btn_Option(), main->Bar_Option(), "OPTION", 425, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.caption);
    EXPECT_EQ(r.button->text(), r.caption);
    EXPECT_EQ(r.button->geometry(), QRect(r.x, 35, 100, 30));
    EXPECT_EQ(r.bar->geometry(), QRect(r.x, 65, 100, 5));
    EXPECT_EQ(r.button->isEnabled(), r.enabled);
    EXPECT_EQ(!r.bar->isHidden(), r.enabled);  // only the OPTION strip shows
    EXPECT_TRUE(r.button->font().bold());
    EXPECT_TRUE(r.button->font().italic());
  }
}

TEST_F(StartState, OnlyTheConnectPageShows) {
  EXPECT_FALSE(main->Page_Connect1()->isHidden());
  EXPECT_TRUE(main->Page_Preset1()->isHidden());
  EXPECT_TRUE(main->Page_SongSet1()->isHidden());
  EXPECT_TRUE(main->Page_Switch1()->isHidden());
  EXPECT_TRUE(main->Page_Global1()->isHidden());
  // The casts give the list one element type, which the loop needs to deduce it from five
  // different page classes. All pages share one rectangle, so they take turns in the same place.
  for (QWidget* page : {static_cast<QWidget*>(main->Page_Connect1()), static_cast<QWidget*>(main->Page_Preset1()),
                        static_cast<QWidget*>(main->Page_SongSet1()), static_cast<QWidget*>(main->Page_Switch1()),
                        static_cast<QWidget*>(main->Page_Global1())})
    EXPECT_EQ(page->geometry(), QRect(25, 100, 1150, 675)) << page->objectName().toStdString();
}

TEST_F(StartState, ConnectPageAndFlags) {
  Page_Connect* pc = main->Page_Connect1();
  for (QPushButton* b : {pc->Btn_Connect, pc->Btn_Dump, pc->Btn_Load, pc->Btn_Save, pc->Btn_Firmware, pc->Btn_Update})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  for (QPushButton* b : {pc->Btn_Search, pc->Btn_New, pc->Btn_Open, pc->Btn_Show})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  for (QTimer* t : {pc->Tmr_Tx, pc->Tmr_Rx, pc->Tmr_Err, pc->Tmr_Disp, main->Page_Global1()->Timer1})
    EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
  EXPECT_EQ(pc->Slider1->minimum(), 0);
  EXPECT_EQ(pc->Slider1->maximum(), 20);
  EXPECT_EQ(pc->Slider1->value(), 20);
  // Not the slider's own number: the slider stands at 20 while this is 10, so each is checked by
  // itself.
  EXPECT_EQ(Module1.MidiSpeed, 10);
  EXPECT_EQ(Module1.ChkBitConnect, 0);
  EXPECT_EQ(Module1.ChkBitData, 0);

  // Has to stop the test on failure, as the lines below index entries 0 to 2.
  ASSERT_EQ(Module1.SelectArea_CB.size(), 3u);
  QComboBox* area1 = Module1.SelectArea_CB[0];
  ASSERT_EQ(area1->count(), 6);
  // The leading spaces are part of the item texts and are compared too.
  const char* rows[] = {" ALL DATA", "  PRESET", "   SONG", "   SET", "  SWITCH", "  GLOBAL"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(area1->itemText(i), rows[i]);
  EXPECT_EQ(area1->currentIndex(), 0);
  EXPECT_EQ(Module1.SelectArea_CB[1]->count(), 0);
  EXPECT_EQ(Module1.SelectArea_CB[2]->count(), 0);
  for (QComboBox* cb : Module1.SelectArea_CB) EXPECT_FALSE(cb->isEnabled());
}

TEST_F(StartState, NoMidiDevicesLeavesBothMenusEmpty) {
  EXPECT_EQ(main->Page_Connect1()->PMenu_MidiIn->count(), 0);
  EXPECT_EQ(main->Page_Connect1()->PMenu_MidiOut->count(), 0);
  EXPECT_FALSE(main->Page_Connect1()->Btn_Connect->isEnabled());
}

// The entries are pointers, so these checks ask for the very picture object that the Pictures
// function returns, not for one that looks the same. A function that built a new picture on each
// call would fail them.
TEST_F(StartState, PictureTablesHoldTheCatalogue) {
  EXPECT_EQ(Module1.SelectLpN_IMG.size(), 17u);
  EXPECT_EQ(Module1.SelectLpP_IMG.size(), 14u);
  EXPECT_EQ(Module1.SelectLpC_IMG.size(), 14u);
  EXPECT_EQ(Module1.SelectLpCP_IMG.size(), 14u);
  EXPECT_EQ(Module1.SelectSg_IMG.size(), 17u);
  EXPECT_EQ(Module1.SelectSgP_IMG.size(), 17u);
  EXPECT_EQ(Module1.SelectLpN_IMG[0], Pictures::nL1());
  EXPECT_EQ(Module1.SelectLpN_IMG[16], Pictures::nEM());
  EXPECT_EQ(Module1.SelectLpCP_IMG[13], Pictures::cpVS());
  EXPECT_EQ(Module1.SelectSg_IMG[14], Pictures::sg14());
  EXPECT_EQ(Module1.SelectSgP_IMG[13], Pictures::SgP13());
  // Both joint tables are indexed by the recorded joint code, past the blank.
  EXPECT_EQ(Module1.SelectSg_IMG[7], Pictures::Sg07());
  EXPECT_EQ(Module1.SelectSg_IMG[15], Pictures::Sg15());
  EXPECT_EQ(Module1.SelectSg_IMG[16], Pictures::Sg16());
  EXPECT_EQ(Module1.SelectSgP_IMG[7], Pictures::SgP07());
  // Entry 14 is the same picture in both joint tables, while entries 7, 13, 15 and 16 are checked
  // here against pictures of this table's own.
  EXPECT_EQ(Module1.SelectSgP_IMG[14], Pictures::sg14());
  EXPECT_EQ(Module1.SelectSgP_IMG[15], Pictures::SgP15());
  EXPECT_EQ(Module1.SelectSgP_IMG[16], Pictures::SgP16());
  for (const auto* table : {&Module1.SelectLpN_IMG, &Module1.SelectLpP_IMG, &Module1.SelectLpC_IMG,
                            &Module1.SelectLpCP_IMG, &Module1.SelectSg_IMG, &Module1.SelectSgP_IMG})
    for (const QPixmap* p : *table) EXPECT_NE(p, nullptr);
}

TEST_F(StartState, AccessorReturnsTheSameWindow) { EXPECT_EQ(MainWindow::Main(), main); }

// Port listing with devices present.
class WithDevices : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    // A device's id is its position in this list, counted from 0, and the empty entry uses up id
    // 2. The inputs are therefore 0, 3 and 5 and the outputs 1, 4 and 5. "USB MIDI" appears once
    // for each direction, so a name alone does not tell which device is meant.
    return std::make_unique<DeviceListKit>(std::vector<std::optional<MidiDeviceInfo>>{
        MidiDeviceInfo{"Mapper In", true, false},
        MidiDeviceInfo{"Mapper Out", false, true},
        std::nullopt,  // a device with no description is skipped
        MidiDeviceInfo{"USB MIDI", true, false},
        MidiDeviceInfo{"USB MIDI", false, true},
        MidiDeviceInfo{"Both Ways", true, true},
    });
  }
};

TEST_F(WithDevices, MenusListDevicesInIdOrderWithTheirIds) {
  QComboBox* in = main->Page_Connect1()->PMenu_MidiIn;
  QComboBox* out = main->Page_Connect1()->PMenu_MidiOut;
  ASSERT_EQ(in->count(), 3);
  ASSERT_EQ(out->count(), 3);
  EXPECT_EQ(in->itemText(0), "Mapper In");
  EXPECT_EQ(in->itemText(1), "USB MIDI");
  EXPECT_EQ(in->itemText(2), "Both Ways");
  EXPECT_EQ(out->itemText(1), "USB MIDI");
  // The tables turn a menu row into a device id. Row 1 of the inputs is id 3, because id 1 is only
  // an output and id 2 has no description.
  EXPECT_EQ(Module1.MidiInCnt[0], 0);
  EXPECT_EQ(Module1.MidiInCnt[1], 3);
  EXPECT_EQ(Module1.MidiInCnt[2], 5);
  EXPECT_EQ(Module1.MidiOutCnt[0], 1);
  EXPECT_EQ(Module1.MidiOutCnt[1], 4);
  EXPECT_EQ(Module1.MidiOutCnt[2], 5);
  // A combo box selects its first item by itself when it is filled from empty, so -1 holds only if
  // the selection is cleared after filling.
  EXPECT_EQ(in->currentIndex(), -1);
  EXPECT_EQ(out->currentIndex(), -1);
}

class ManyDevices : public AppFixture {
 protected:
  std::unique_ptr<MidiKit> MakeKit() override {
    std::vector<std::optional<MidiDeviceInfo>> devices;
    // Inputs only and none skipped, so row and id are the same number throughout.
    for (int i = 0; i < 150; ++i) devices.push_back(MidiDeviceInfo{"In " + std::to_string(i), true, false});
    return std::make_unique<DeviceListKit>(devices);
  }
};

TEST_F(ManyDevices, RowTablesGrowPastTheirFirstSize) {
  EXPECT_EQ(main->Page_Connect1()->PMenu_MidiIn->count(), 150);
  // The table may be longer than the menu, hence "at least"; the check also guards the access to
  // entry 149 below.
  ASSERT_GE(Module1.MidiInCnt.size(), 150u);
  EXPECT_EQ(Module1.MidiInCnt[149], 149);
}

using Navigation = AppFixture;

TEST_F(Navigation, EachButtonShowsExactlyItsPageAndStrip) {
  struct Row {
    QPushButton* button;
    QWidget* page;
    RoundRectangle* bar;
  };
  const Row rows[] = {
      {main->Btn_Preset(), main->Page_Preset1(), main->Bar_Preset()},
      {main->Btn_SongSet(), main->Page_SongSet1(), main->Bar_SongSet()},
      {main->Btn_Switch(), main->Page_Switch1(), main->Bar_Switch()},
      {main->Btn_Global(), main->Page_Global1(), main->Bar_Global()},
      {main->Btn_Option(), main->Page_Connect1(), main->Bar_Option()},
  };
  // Four of the five buttons are disabled at start, and a click on a disabled button would change
  // no page.
  for (const auto& r : rows) r.button->setEnabled(true);
  // Each button twice, also when its page is already shown.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& pressed : rows) {
      QTest::mouseClick(pressed.button, Qt::LeftButton);
      for (const auto& r : rows) {
        // Compares addresses, so both loops must take their rows by reference; with copies no row
        // would ever count as its own.
        const bool own = &r == &pressed;
        EXPECT_EQ(!r.page->isHidden(), own) << pressed.button->objectName().toStdString() << " / "
                                            << r.page->objectName().toStdString();
        EXPECT_EQ(!r.bar->isHidden(), own) << pressed.button->objectName().toStdString() << " / "
                                           << r.bar->objectName().toStdString();
      }
    }
}

TEST_F(Navigation, PresetButtonClearsALoopGridSelection) {
  main->Btn_Preset()->setEnabled(true);
  // Set to 0 first, so that the 1 found afterwards can only come from the click.
  main->Page_Preset1()->PresetChange = 0;
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  EXPECT_EQ(main->Page_Preset1()->PresetChange, 1);
}

// Relies on PRESET being disabled at start, and so does not enable it as the tests above do.
TEST_F(Navigation, DisabledButtonsDoNothing) {
  QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
  EXPECT_TRUE(main->Page_Preset1()->isHidden());
  EXPECT_FALSE(main->Page_Connect1()->isHidden());
}

TEST_F(Navigation, DisplayFullRunsThePageOperationsInOrderAndKeepsThePage) {
  std::vector<std::string> steps;
  // Each name is copied into a string, so the comparison below goes by text and order, and an
  // extra or repeated step fails it as well.
  main->OnDisplayStep = [&](const char* name) { steps.emplace_back(name); };
  main->DisplayFull();
  const std::vector<std::string> want = {"FillGlobalControls", "IniDisplayGlobalCB", "IniDisplaySwitch",
                                         "IniDisplaySongSet", "IniDisplayPreset"};
  EXPECT_EQ(steps, want);
  EXPECT_FALSE(main->Page_Connect1()->isHidden());
  EXPECT_TRUE(main->Page_Preset1()->isHidden());
  // Refreshing the displays does not unlock the page buttons; they keep the state they had.
  EXPECT_FALSE(main->Btn_Preset()->isEnabled());
}

TEST_F(Navigation, LogoDoubleClickWithoutDataDoesNothing) {
  QTest::mouseDClick(main->Area_Logo(), Qt::LeftButton);
  EXPECT_EQ(Window_Data::Existing(), nullptr);
}

TEST_F(Navigation, LogoDoubleClickWithDataOpensOneDataWindow) {
  // The flag alone stands in for loaded data here; with it at 0, as in the test before, the same
  // double click opens nothing.
  Module1.ChkBitData = 1;
  QTest::mouseDClick(main->Area_Logo(), Qt::LeftButton);
  Window_Data* first = Window_Data::Existing();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  QTest::mouseDClick(main->Area_Logo(), Qt::LeftButton);
  // The same pointer as before means that the second double click kept the open window instead of
  // replacing it.
  EXPECT_EQ(Window_Data::Existing(), first);
}

}  // namespace
