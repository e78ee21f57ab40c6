// The COPY panel with its widgets: FROM and TO, the row rule, the three
// copies with their question and redraws, and the "Copying..." display with
// the status text that comes back after it.

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <memory>

#include "connect/Page_Connect.h"
#include "global/Page_Global.h"
#include "model/UnsavedEdits.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/ScriptedPrompts.h"

namespace {

// One tick of a running timer, delivered as the event loop would.
void Fire(QTimer* timer) {
  ASSERT_TRUE(timer->isActive());
  QTimerEvent tick(timer->timerId());
  QCoreApplication::sendEvent(timer, &tick);
}

class CopyPanel : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    page = main->Page_Global1();
    connectPage = main->Page_Connect1();
    connectPage->Btn_New_Action();  // default image, full refresh, "Initializing..."
    connectPage->Tmr_Disp_Action();  // status back to "Not Connected ..."
    main->Btn_Global_Action();  // the page the user types into
    main->OnDisplayStep = [this](const char* name) { steps << name; };
    // Every preset, song and set byte tells its record apart.
    for (int p = 0; p < Mem::PresetCount; ++p)
      for (int b = 0; b < Mem::PresetBytes; ++b) Module1.DataPreset[p][b] = static_cast<Byte>((p * 5 + b) % 128);
    for (int s = 0; s < Mem::SongCount; ++s) Module1.DataSong[s].fill(static_cast<Byte>(s % 128));
    for (int s = 0; s < Mem::SetCount; ++s) Module1.DataSet[s].fill(static_cast<Byte>(s));
    MarkImagesKnown();  // the starting point, as a file would give it
    // A copy is an edit: a NEW after one drops it.
    prompts.saveChangesAnswers = {Prompts::SaveAnswer::Discard, Prompts::SaveAnswer::Discard};
  }
  QComboBox* Copy(int j) const { return Module1.SelectCopy_CB[static_cast<std::size_t>(j)]; }
  QPushButton* Button(const char* name) const { return page->Control<QPushButton>(QString::fromLatin1(name)); }
  // Runs the animation's remaining ticks by its own handler.
  void RunTicks(int n) {
    for (int i = 0; i < n; ++i) page->Timer1_Action();
  }

  Page_Global* page = nullptr;
  Page_Connect* connectPage = nullptr;
  ScriptedPrompts prompts;
  QStringList steps;
};

TEST_F(CopyPanel, ToFollowsFrom) {
  EXPECT_EQ(Copy(3)->count(), 640);
  PickRow(Copy(2), 639);
  EXPECT_EQ(Copy(3)->count(), 1);
  EXPECT_EQ(Copy(3)->itemText(0), "PRESET 640");
  EXPECT_EQ(Copy(3)->currentIndex(), 0);

  PickRow(Copy(2), 9);
  EXPECT_EQ(Copy(3)->count(), 631);
  EXPECT_EQ(Copy(3)->currentText(), "PRESET 010");
  PickRow(Copy(3), 5);  // TO: preset 15
  EXPECT_EQ(Copy(3)->currentText(), "PRESET 015");

  TypeText(Copy(2), "PRESET 100");
  EXPECT_EQ(Copy(2)->currentIndex(), 99);
  EXPECT_EQ(Copy(3)->count(), 541);
  EXPECT_EQ(Copy(3)->currentIndex(), 0);

  PickRow(Copy(3), 4);
  TypeText(Copy(2), "nothing");  // no row: FROM and TO stay as they are
  EXPECT_EQ(Copy(2)->currentIndex(), 99);
  EXPECT_EQ(Copy(2)->currentText(), "PRESET 100");
  EXPECT_EQ(Copy(3)->count(), 541);
  EXPECT_EQ(Copy(3)->currentIndex(), 4);
  TypeText(Copy(2), "preset 020");
  EXPECT_EQ(Copy(2)->currentIndex(), 19);
  EXPECT_EQ(Copy(3)->count(), 621);
}

// Picking the FROM row already shown, as when the list is opened and
// closed on its own row, keeps the range that the user set in TO; so do a
// text that names it and a text that names no row.
TEST_F(CopyPanel, PickingTheShownFromRowKeepsTo) {
  PickRow(Copy(2), 9);
  PickRow(Copy(3), 5);  // TO: preset 15
  PickRow(Copy(2), 9);
  PickFromList(Copy(2), 9);
  EXPECT_EQ(Copy(3)->count(), 631);
  EXPECT_EQ(Copy(3)->currentText(), "PRESET 015");
  TypeText(Copy(2), "preset 010");
  EXPECT_EQ(Copy(3)->currentIndex(), 5);

  PickRow(Copy(2), 0);
  PickRow(Copy(3), 7);
  TypeText(Copy(2), "nothing");
  EXPECT_EQ(Copy(2)->currentText(), "PRESET 001");
  EXPECT_EQ(Copy(3)->count(), 640);
  EXPECT_EQ(Copy(3)->currentIndex(), 7);
}

TEST_F(CopyPanel, TheOtherBoxesOnlySnapToARow) {
  const std::vector<Byte> before(Module1.DataSong[0].begin(), Module1.DataSong[0].end());
  TypeText(Copy(4), " SONG 007");
  EXPECT_EQ(Copy(4)->currentIndex(), 6);
  TypeText(Copy(7), "SET 5");
  EXPECT_EQ(Copy(7)->currentIndex(), 0);
  EXPECT_EQ(Copy(7)->currentText(), "  SET 01");
  TypeText(Copy(1), "  midi");
  EXPECT_EQ(Copy(1)->currentIndex(), 2);
  EXPECT_EQ(Copy(3)->count(), 640);  // only FROM rebuilds TO
  EXPECT_TRUE(steps.isEmpty());
  EXPECT_FALSE(page->Timer1->isActive());
}

TEST_F(CopyPanel, PresetCopyOfAnAreaOverARangeWithTheSourceInside) {
  const auto before = Module1.DataPreset;
  PickRow(Copy(0), 2);  // source preset 3
  PickRow(Copy(1), 2);  // MIDI: bytes 42 to 111
  PickRow(Copy(2), 0);  // FROM preset 1
  PickRow(Copy(3), 4);  // TO preset 5
  prompts.confirmAnswers.push_back(true);
  Button("Btn_CopyPreset")->click();
  EXPECT_EQ(prompts.confirms, QStringList{" Do you want to continue?"});
  for (int p = 0; p < Mem::PresetCount; ++p)
    for (int b = 0; b < Mem::PresetBytes; ++b) {
      const bool copied = p <= 4 && p != 2 && b >= 42 && b <= 111;
      ASSERT_EQ(Module1.DataPreset[p][b], copied ? before[2][b] : before[p][b]) << p << " " << b;
    }
  EXPECT_EQ(steps, (QStringList{"IniDisplayPreset", "IniDisplaySongSet"}));
  EXPECT_EQ(main->Label_Connect()->text(), "Copying...");
  EXPECT_TRUE(page->Timer1->isActive());
}

TEST_F(CopyPanel, SongAndSetCopiesRedrawTheSongSetPage) {
  PickRow(Copy(4), 10);
  PickRow(Copy(5), 479);
  prompts.confirmAnswers = {true, true, true};
  Button("Btn_CopySong")->click();
  EXPECT_EQ(Module1.DataSong[479], Module1.DataSong[10]);
  EXPECT_EQ(Module1.DataSong[478][0], 478 % 128);
  EXPECT_EQ(steps, QStringList{"IniDisplaySongSet"});

  PickRow(Copy(6), 59);
  PickRow(Copy(7), 0);
  Button("Btn_CopySet")->click();
  EXPECT_EQ(Module1.DataSet[0], Module1.DataSet[59]);
  EXPECT_EQ(Module1.DataSet[1][0], 1);

  // Same source and destination: nothing copied, still shown and redrawn.
  steps.clear();
  const auto songs = Module1.DataSong;
  PickRow(Copy(5), 10);
  Button("Btn_CopySong")->click();
  EXPECT_EQ(Module1.DataSong, songs);
  EXPECT_EQ(steps, QStringList{"IniDisplaySongSet"});
  EXPECT_EQ(main->Label_Connect()->text(), "Copying...");
}

TEST_F(CopyPanel, CancelChangesNothing) {
  const auto presets = Module1.DataPreset;
  const auto songs = Module1.DataSong;
  const auto sets = Module1.DataSet;
  PickRow(Copy(2), 5);
  PickRow(Copy(5), 3);
  PickRow(Copy(7), 3);
  for (const char* b : {"Btn_CopyPreset", "Btn_CopySong", "Btn_CopySet"}) {
    prompts.confirmAnswers.push_back(false);
    Button(b)->click();
  }
  EXPECT_EQ(prompts.confirms.size(), 3);
  EXPECT_EQ(Module1.DataPreset, presets);
  EXPECT_EQ(Module1.DataSong, songs);
  EXPECT_EQ(Module1.DataSet, sets);
  EXPECT_TRUE(steps.isEmpty());
  EXPECT_FALSE(page->Timer1->isActive());
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

TEST_F(CopyPanel, WithoutDataTheCopyRunsWithoutAsking) {
  Module1.ChkBitData = 0;
  PickRow(Copy(5), 1);
  Button("Btn_CopySong")->click();
  EXPECT_TRUE(prompts.confirms.isEmpty());
  EXPECT_EQ(Module1.DataSong[1], Module1.DataSong[0]);
}

TEST_F(CopyPanel, AnimationTimeline) {
  main->Label_Connect()->setText("Ready");
  prompts.confirmAnswers.push_back(true);
  Button("Btn_CopySet")->click();
  EXPECT_EQ(page->Counter, 0);
  EXPECT_EQ(page->Timer1->interval(), 100);
  EXPECT_EQ(main->Label_Connect()->text(), "Copying...");
  EXPECT_EQ(main->Label_Percent()->text(), "0 %");
  for (int tick = 1; tick <= 19; ++tick) {
    Fire(page->Timer1);
    SCOPED_TRACE(tick);
    EXPECT_EQ(page->Counter, 10 * tick);
    EXPECT_EQ(main->Label_Percent()->text(), tick <= 10 ? "0 %" : "100 %");
    EXPECT_EQ(main->ProgressBar1()->value(), tick <= 10 ? 0 : 100);
    EXPECT_EQ(main->Label_Connect()->text(), "Copying...");
    EXPECT_TRUE(page->Timer1->isActive());
  }
  Fire(page->Timer1);
  EXPECT_FALSE(page->Timer1->isActive());
  EXPECT_EQ(main->Label_Connect()->text(), "Ready");
  EXPECT_EQ(main->Label_Percent()->text(), "");
  EXPECT_EQ(main->ProgressBar1()->value(), 0);
}

TEST_F(CopyPanel, TwoCopiesInARowBringTheRealStatusBack) {
  main->Label_Connect()->setText("Ready");
  prompts.confirmAnswers = {true, true};
  Button("Btn_CopySong")->click();
  RunTicks(5);
  Button("Btn_CopySet")->click();  // the label shows "Copying..." now
  EXPECT_EQ(page->Counter, 0);
  RunTicks(20);
  EXPECT_FALSE(page->Timer1->isActive());
  EXPECT_EQ(main->Label_Connect()->text(), "Ready");
}

TEST_F(CopyPanel, CopyDuringTheConnectPagesStatusReset) {
  prompts.confirmAnswers = {true, true};
  connectPage->Btn_New_Action();  // "Initializing...", reset pending
  ASSERT_TRUE(connectPage->Tmr_Disp->isActive());
  Button("Btn_CopyPreset")->click();
  connectPage->Tmr_Disp_Action();
  RunTicks(20);
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

TEST_F(CopyPanel, ConnectOperationDuringTheAnimation) {
  prompts.confirmAnswers = {true, true};
  Button("Btn_CopyPreset")->click();
  RunTicks(3);
  connectPage->Btn_New_Action();  // saves nothing over the real status
  RunTicks(17);
  connectPage->Tmr_Disp_Action();
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

// An operation of the Connect page begun during the animation owns the
// status display from then on: the animation stops drawing over it and
// does not end its status text early.
TEST_F(CopyPanel, AnimationYieldsTheStatusToALaterOperation) {
  prompts.confirmAnswers = {true, true};
  Button("Btn_CopySong")->click();
  RunTicks(3);
  connectPage->Btn_New_Action();
  ASSERT_EQ(main->Label_Connect()->text(), "Initializing...");
  main->ProgressBar1()->setValue(40);  // as a transfer's progress would stand
  main->Label_Percent()->setText("40 %");
  for (int tick = 0; tick < 20 && page->Timer1->isActive(); ++tick) Fire(page->Timer1);
  EXPECT_FALSE(page->Timer1->isActive());
  EXPECT_EQ(main->Label_Connect()->text(), "Initializing...");
  EXPECT_EQ(main->ProgressBar1()->value(), 40);
  EXPECT_EQ(main->Label_Percent()->text(), "40 %");
  connectPage->Tmr_Disp_Action();
  EXPECT_EQ(main->Label_Connect()->text(), "Not Connected ...");
}

// A full refresh puts every copy box back on row 0 and TO on all rows.
TEST_F(CopyPanel, FullRefreshResetsThePanel) {
  PickRow(Copy(2), 600);
  PickRow(Copy(6), 9);
  main->DisplayFull();
  for (int j = 0; j < 8; ++j) EXPECT_EQ(Copy(j)->currentIndex(), 0) << j;
  EXPECT_EQ(Copy(3)->count(), 640);
  EXPECT_EQ(Copy(1)->currentText(), "   ALL");
}

}  // namespace
