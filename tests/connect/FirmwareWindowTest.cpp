// DETAILS and the firmware procedure window.

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "connect/Page_Connect.h"
#include "connect/Window_Firmware.h"
#include "support/AppFixture.h"

namespace {

// Drives the firmware procedure window only through the Connect page's DETAILS button and reads
// the result back through Window_Firmware::Existing(), which gives the one open window or null.
// The tests pin its fixed contents, that a page lock leaves it open, and that closing it by code
// or by Escape clears Existing() so the next click builds a new one. A test may end with the
// window still open, so TearDown deletes whatever is left before the base fixture takes down the
// application.
class FirmwareWindow : public AppFixture {
 protected:
  void TearDown() override {
    if (auto* w = Window_Firmware::Existing()) delete w;
    AppFixture::TearDown();
  }
};

TEST_F(FirmwareWindow, DetailsOpensOneWindowWithTheSevenTexts) {
  Page_Connect* page = main->Page_Connect1();
  page->Btn_Show->click();
  Window_Firmware* w = Window_Firmware::Existing();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  // A second click while the window is open must reuse it, so the pointer stays the same.
  page->Btn_Show->click();
  EXPECT_EQ(Window_Firmware::Existing(), w);

  EXPECT_EQ(w->windowTitle(), "Firmware Update Procedure");
  EXPECT_EQ(w->size(), QSize(800, 300));
  // Equal minimum and maximum sizes are what keep the user from resizing it.
  EXPECT_EQ(w->minimumSize(), QSize(800, 300));
  EXPECT_EQ(w->maximumSize(), QSize(800, 300));
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);

  struct Line {
    const char* name;
    QRect geometry;
    const char* text;
  };
  // Texts are compared character for character, double spaces included. Each rectangle is x, y,
  // width, height within the 800 by 300 window: Lb16 ends at 43 + 750 = 793 across, and Lb20 at
  // 238 + 23 = 261 down.
  const Line lines[] = {
      {"Lb13", {43, 33, 735, 20},
       "1. Click the ' SEARCH ' button. Select your MIDI interface name in the ' MIDI IN ' and ' MIDI OUT ' boxes."},
      {"Lb15", {43, 63, 706, 23}, "2. Click the ' FIRMWARE ' button to load the new firmware file."},
      {"Lb16", {43, 93, 750, 23},
       "3. Plug in power while holding the ' PAGE ', ' BANK DOWN ' and ' BANK UP ' switches down."},
      {"Lb17", {43, 123, 750, 23},
       "4. Connect the INPUT and OUTPUT of the MIDI interface to the MIDI OUT and MIDI IN of the TAVRIN."},
      {"Lb18", {43, 153, 750, 23}, "5. Click the ' UPDATE ' button to start updating."},
      {"Lb19", {43, 208, 549, 23}, "*  Be carefule not to let your PC or MAC go to ' SLEEP '."},
      {"Lb20", {43, 238, 574, 23}, "*  MIDI data is sent slowly to avoid errors.  It takes about 5 minutes."},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.name);
    QLabel* label = w->Label(l.name);
    // Ends the whole test on a missing label, since the checks below dereference it.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), l.text);
    EXPECT_EQ(label->geometry(), l.geometry);
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_EQ(label->font().pixelSize(), 14);
    EXPECT_TRUE(label->font().bold());
  }
  // The names skip 14, and an unknown name gives null. The count below catches a label the table
  // does not list.
  EXPECT_EQ(w->Label("Lb14"), nullptr);
  EXPECT_EQ(w->findChildren<QLabel*>().size(), 7);
}

TEST_F(FirmwareWindow, StaysOpenWhileATransferLocksDetails) {
  Page_Connect* page = main->Page_Connect1();
  page->Btn_Show->click();
  Window_Firmware* w = Window_Firmware::Existing();
  // Locks the page's controls directly, with no job running; EnabledRecall() below undoes it.
  page->EnabledStore();
  EXPECT_FALSE(page->Btn_Show->isEnabled());
  EXPECT_TRUE(w->isVisible());
  page->EnabledRecall();
  EXPECT_TRUE(page->Btn_Show->isEnabled());
  EXPECT_EQ(Window_Firmware::Existing(), w);
}

TEST_F(FirmwareWindow, AfterClosingDetailsBuildsItAgain) {
  main->Page_Connect1()->Btn_Show->click();
  Window_Firmware::Existing()->close();
  // Must hold as soon as close() returns, with no event loop turn in between.
  EXPECT_EQ(Window_Firmware::Existing(), nullptr);
  main->Page_Connect1()->Btn_Show->click();
  ASSERT_NE(Window_Firmware::Existing(), nullptr);
  EXPECT_TRUE(Window_Firmware::Existing()->isVisible());
}

// Escape, as the window system delivers it to the window (it has no control
// to focus), closes it as its close button does; DETAILS builds it again.
TEST_F(FirmwareWindow, EscapeClosesItAsItsCloseButtonDoes) {
  main->Page_Connect1()->Btn_Show->click();
  Window_Firmware* w = Window_Firmware::Existing();
  ASSERT_NE(w, nullptr);
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(Window_Firmware::Existing(), nullptr);
  // Runs any deletion still pending from the close before the next click, so a late one cannot
  // disturb the new window. From here on w must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  main->Page_Connect1()->Btn_Show->click();
  ASSERT_NE(Window_Firmware::Existing(), nullptr);
  EXPECT_TRUE(Window_Firmware::Existing()->isVisible());
}

}  // namespace
