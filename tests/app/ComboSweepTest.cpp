// Every visible combo box of every data page, for several records, put
// through the gestures that choose nothing (opening the list after typing
// among them) and the gestures that choose the next row: the first leave every byte and every box as they were, the
// second store what picking that row from the list stores. Typing left
// unfinished when a click shows another switch stores into the switch it was
// typed for alone.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connect/Page_Connect.h"
#include "form/ListBoxRows.h"
#include "form/RowMatch.h"
#include "form/Shapes.h"
#include "global/Page_Global.h"
#include "model/Module1.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/MemoryImages.h"
#include "support/PageGestures.h"
#include "support/RowNumbers.h"
#include "support/ScriptedPrompts.h"
#include "switch/Page_Switch.h"

namespace {

// What every box of a page shows: a change to a box the user did not touch
// is as much a fault as a stray byte.
std::string Boxes(QWidget* page) {
  std::string s;
  for (QComboBox* b : page->findChildren<QComboBox*>())
    s += b->objectName().toStdString() + "=" + std::to_string(b->currentIndex()) + ":" +
         b->currentText().toStdString() + "/" + std::to_string(b->count()) + (b->isEnabled() ? "" : "-") +
         (b->isVisible() ? "" : "h") + ";";
  return s;
}

// The text of a row that the box does not show, as a user would type it.
QString OtherRowText(QComboBox* box) { return box->itemText(box->currentIndex() == 0 ? 1 : 0).trimmed(); }

class ComboSweep : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->Page_Connect1()->Btn_New->click();
    // Messages of every kind, OFF values and the pedal in use, so that the
    // grids' number and value boxes are enabled too.
    auto put = [](auto& rec, int at, std::initializer_list<int> bytes) {
      for (int b : bytes) rec[static_cast<std::size_t>(at++)] = static_cast<Byte>(b);
    };
    auto& preset = Module1.DataPreset[5];
    put(preset, 42, {1, 0x02, 11, 0, 127, 0});
    put(preset, 48, {1, 0x32, 5, 0, 0, 2, 0x24, 7, 64, 0, 3, 0x01, 60, 0, 100, 2, 0x00, 10, 127, 127, 1, 0x30, 0, 0, 0});
    preset[41] = 127;
    // A tempo without a row: the box shows none, and every pick stores.
    preset[110] = 0;
    preset[111] = 30;
    for (int sw = 0; sw < 4; ++sw)
      put(Module1.DataSwitch[static_cast<std::size_t>(sw)], 8,
          {1, 0x30, 5, 0, 0, 0, 0, 0, 2, 0x21, 7, 64, 0, 0, 0, 0, 3, 0x10, 60, 0, 100, 0, 0, 0, 2, 0, 1, 2, 3, 0, 0, 0});
    main->DisplayFull();
    saved = MemoryImages::Take();
  }

  struct View {
    std::string what;
    std::function<QWidget*()> show;  // shows the record, returns the page
  };

  std::vector<View> Views() {
    std::vector<View> v;
    // Tab 3 holds only NONE slots, as the lower rows of tab 2 do.
    for (int tab : {1, 2, 4})
      v.push_back({"preset 6 tab " + std::to_string(tab), [this, tab]() -> QWidget* {
                     main->Btn_Preset()->click();
                     ClickRow(main->Page_Preset1()->LB_PresetList(), 5);
                     main->Page_Preset1()->Btn_Midi(tab)->click();
                     return main->Page_Preset1();
                   }});
    v.push_back({"song 4 slot 2", [this]() -> QWidget* {
                   main->Btn_SongSet()->click();
                   Page_SongSet* page = main->Page_SongSet1();
                   ClickRow(page->LB_Songlist, 3);
                   ClickRow(page->LB_PresetInSong, 1);
                   return page;
                 }});
    // One switch of each layout that NEW and the messages above give.
    for (int sw : {1, 5, 6, 9})
      v.push_back({"switch " + std::to_string(sw), [this, sw]() -> QWidget* {
                     main->Btn_Switch()->click();
                     Page_Switch* page = main->Page_Switch1();
                     QTest::mouseClick(page->Control<Oval>("Sw" + QString::number(sw)), Qt::LeftButton);
                     return page;
                   }});
    v.push_back({"global", [this]() -> QWidget* {
                   main->Btn_Global()->click();
                   return main->Page_Global1();
                 }});
    v.push_back({"connect", [this]() -> QWidget* {
                   Page_Connect* page = main->Page_Connect1();
                   main->Btn_Option()->click();
                   page->CB_Area1->setEnabled(true);
                   // Through another area: the area shown again refills nothing.
                   PickFromList(page->CB_Area1, 0);
                   PickFromList(page->CB_Area1, 1);
                   if (page->CB_Area3->count() > 3) PickFromList(page->CB_Area3, 3);
                   return page;
                 }});
    return v;
  }

  void Reset() {
    MemoryImages::Put(saved);
    main->DisplayFull();
  }

  QComboBox* Find(QWidget* page, const QString& name) { return page->findChild<QComboBox*>(name); }

  // The names of the boxes of `page` that a user can reach now (the port
  // menus hold no data); with `withNext`, only those with a row after the
  // one shown.
  static QStringList Sweepable(QWidget* page, bool withNext) {
    QStringList names;
    for (QComboBox* b : page->findChildren<QComboBox*>())
      if (b->isVisible() && b->isEnabled() && !b->objectName().startsWith(QLatin1String("PMenu")) &&
          (!withNext || b->currentIndex() + 1 < b->count()))
        names << b->objectName();
    return names;
  }

  MemoryImages::Images saved;
  ScriptedPrompts prompts;
};

TEST_F(ComboSweep, GesturesThatChooseNothingChangeNothing) {
  Reset();
  ASSERT_EQ(Views()[0].show()->findChild<QComboBox*>(QStringLiteral("CB_BpmPreset"))->currentIndex(), -1);
  for (const View& view : Views()) {
    SCOPED_TRACE(view.what);
    Reset();
    QWidget* page = view.show();
    const QStringList names = Sweepable(page, false);
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      const std::function<void(QComboBox*)> gestures[] = {
          [](QComboBox* box) {
            if (box->currentIndex() >= 0) PickFromList(box, box->currentIndex());
          },
          [](QComboBox* box) {
            box->setFocus();
            if (box->lineEdit() == nullptr) return;
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), "1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            Leave();
          },
          [](QComboBox* box) {
            box->setFocus();
            if (box->lineEdit() == nullptr) return;
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), "2");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Leave();
          },
          [](QComboBox* box) {
            box->setFocus();
            if (box->lineEdit() == nullptr) return;
            TypeText(box, box->currentText().trimmed().toLower());
            Leave();
          },
          [](QComboBox* box) {
            box->setFocus();
            if (box->lineEdit() == nullptr) return;
            TypeText(box, "zzq");
            Leave();
          },
          [](QComboBox* box) {
            box->setFocus();
            if (box->lineEdit() == nullptr) return;
            TypeText(box, RowNumbers::NumberNamingNone(RowTexts(box)));
            Leave();
          },
          [](QComboBox* box) {  // the wheel without the focus
            Leave();
            Wheel(box, 1);
            Wheel(box, -1);
          },
          [](QComboBox* box) {
            if (box->lineEdit() == nullptr || box->count() < 2) return;
            TypeOver(box, OtherRowText(box));
            OpenList(box, ListOpening::AltDown);
            PressKey(Qt::Key_Escape);
            Leave();
          },
          [](QComboBox* box) {
            if (box->lineEdit() == nullptr || box->count() < 2) return;
            TypeOver(box, OtherRowText(box));
            OpenList(box, ListOpening::ArrowClick);
            ClickBesideList(box);
            Leave();
          },
      };
      const char* names[] = {"pick shown",      "type Escape leave", "type Escape Return",    "type shown",
                             "nonsense",        "number of no row",  "wheel unfocused",       "type open Escape",
                             "type open click outside"};
      static_assert(std::size(names) == std::size(gestures));
      for (std::size_t g = 0; g < std::size(gestures); ++g) {
        SCOPED_TRACE(names[g]);
        Reset();
        page = view.show();
        QComboBox* box = Find(page, name);
        const std::vector<Byte> before = MemoryImages::Snapshot();
        const std::string boxes = Boxes(page);
        gestures[g](box);
        const std::vector<Byte> after = MemoryImages::Snapshot();
        EXPECT_TRUE(after == before) << MemoryImages::FirstDifference(before, after);
        EXPECT_EQ(Boxes(page), boxes);
      }
    }
  }
}

// Down on a focused closed box, the wheel over a focused box, and the next
// row typed and then picked where the open list marks it, choose the next
// row: they store exactly what picking it from the list stores.
TEST_F(ComboSweep, KeysAndTheFocusedWheelStoreTheRowMovedTo) {
  int numbers = 0;
  int numbersAlone = 0;
  for (const View& view : Views()) {
    SCOPED_TRACE(view.what);
    Reset();
    QWidget* page = view.show();
    const QStringList names = Sweepable(page, true);
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      Reset();
      page = view.show();
      QComboBox* box = Find(page, name);
      const int next = box->currentIndex() + 1;
      const std::vector<Byte> before = MemoryImages::Snapshot();
      PickFromList(box, next);
      const std::vector<Byte> picked = MemoryImages::Snapshot();
      // Every box outside the copy panel and the dump area stores its row.
      const bool choosesOnly = name.startsWith(QLatin1String("CB_Copy")) || name.startsWith(QLatin1String("CB_Area"));
      EXPECT_NE(picked == before, !choosesOnly) << "picked";
      const std::string pickedBoxes = Boxes(page);

      Reset();
      page = view.show();
      box = Find(page, name);
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Down);
      EXPECT_TRUE(MemoryImages::Snapshot() == picked) << "Down " << MemoryImages::FirstDifference(picked, MemoryImages::Snapshot());
      EXPECT_EQ(Boxes(page), pickedBoxes) << "Down";

      Reset();
      page = view.show();
      box = Find(page, name);
      box->setFocus();
      Wheel(box, 1);
      EXPECT_TRUE(MemoryImages::Snapshot() == picked) << "wheel " << MemoryImages::FirstDifference(picked, MemoryImages::Snapshot());
      EXPECT_EQ(Boxes(page), pickedBoxes) << "wheel";

      // Typed, then picked from the open list where it marks the typed row.
      Reset();
      page = view.show();
      box = Find(page, name);
      if (box->lineEdit() == nullptr) continue;
      TypeOver(box, box->itemText(next).trimmed());
      OpenList(box, ListOpening::F4);
      PressKey(Qt::Key_Return);
      EXPECT_TRUE(MemoryImages::Snapshot() == picked) << "typed, open, Return " << MemoryImages::FirstDifference(picked, MemoryImages::Snapshot());
      EXPECT_EQ(Boxes(page), pickedBoxes) << "typed, open, Return";

      // The number the next row shows, typed without its unit, where no
      // other row shows it first.
      const QString number = RowNumbers::NumberNaming(RowTexts(box), next);
      if (number.isEmpty()) continue;
      ++numbers;
      if (RowMatch::Key(number) != RowMatch::Key(box->itemText(next))) ++numbersAlone;
      Reset();
      page = view.show();
      box = Find(page, name);
      box->setFocus();
      TypeText(box, number);
      EXPECT_TRUE(MemoryImages::Snapshot() == picked) << "number " << number.toStdString() << " " << MemoryImages::FirstDifference(picked, MemoryImages::Snapshot());
      EXPECT_EQ(Boxes(page), pickedBoxes) << "number " << number.toStdString();
    }
  }
  // Numbers typed in many boxes, in some of them a number that only the
  // rule for numbers typed alone reads as a row.
  EXPECT_GT(numbers, 20);
  EXPECT_GT(numbersAlone, 5);
}

// Typing left unfinished when a click on another switch (which takes no
// focus) shows it is finished by that click before it acts: it stores into
// the switch it was typed for what Return would have stored there, and into
// the switch shown next nothing, also where that switch disables the box.
TEST_F(ComboSweep, TypingLeftWhenAnotherRecordIsShownStoresIntoTheRecordTypedFor) {
  struct Case {
    int from, to;
    const char* box;
    const char* typed;
  };
  const Case cases[] = {
      {1, 9, "ComboBox2", "red"},  {1, 5, "ComboBox24", "9"}, {1, 5, "ComboBox15", "cc"},
      {6, 1, "ComboBox7", "loop2"}, {1, 6, "ComboBox3", "preset 3"}, {6, 9, "ComboBox11", "normal"},
      {1, 2, "ComboBox1", "tap"}, {1, 2, "ComboBox2", "purple"},
  };
  Page_Switch* page = main->Page_Switch1();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed + " to " + std::to_string(c.to));
    QComboBox* box = page->Control<QComboBox>(QString::fromLatin1(c.box));
    const auto typeOnSwitch = [&] {
      Reset();
      main->Btn_Switch()->click();
      QTest::mouseClick(page->Control<Oval>("Sw" + QString::number(c.from)), Qt::LeftButton);
      ASSERT_TRUE(box->isEnabled());
      box->setFocus();
      box->lineEdit()->selectAll();
      QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
    };
    Reset();
    const std::vector<Byte> before = MemoryImages::Snapshot();
    typeOnSwitch();
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    const std::vector<Byte> returned = MemoryImages::Snapshot();
    EXPECT_FALSE(returned == before);  // the case stores something
    typeOnSwitch();
    QTest::mouseClick(page->Control<Oval>("Sw" + QString::number(c.to)), Qt::LeftButton);
    Leave();
    const std::vector<Byte> after = MemoryImages::Snapshot();
    EXPECT_TRUE(after == returned) << MemoryImages::FirstDifference(returned, after);
  }
}
}  // namespace

namespace {
// A click in the preset list or on another MIDI tab takes the focus first,
// a click on the PRESET button of the page shown takes none: typing finished
// either way stores into the slot it was typed for, and only there.
TEST_F(ComboSweep, TypingFinishedByShowingAnotherPresetStoresIntoTheOneTyped) {
  Page_Preset* page = main->Page_Preset1();
  enum Click { List, Tab, PageButton };
  for (const Click click : {List, Tab, PageButton}) {
    SCOPED_TRACE(click == List ? "list" : click == Tab ? "tab" : "page button");
    Reset();
    main->Btn_Preset()->click();
    ClickRow(page->LB_PresetList(), 5);
    QComboBox* kind = page->PsM_CB(1);
    ASSERT_EQ(kind->currentIndex(), 1);  // PC
    PickFromList(kind, 2);  // CC
    const auto expected = Module1.DataPreset;
    Reset();
    main->Btn_Preset()->click();
    ClickRow(page->LB_PresetList(), 5);
    kind->setFocus();
    kind->lineEdit()->selectAll();
    QTest::keyClicks(kind->lineEdit(), "cc");
    if (click == Tab)
      QTest::mouseClick(page->Btn_Midi(2), Qt::LeftButton);
    else if (click == List)
      ClickRow(page->LB_PresetList(), 6);
    else
      QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    EXPECT_TRUE(Module1.DataPreset == expected);
  }
}
}  // namespace
