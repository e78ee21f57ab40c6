// Closing the main window: nothing is asked while the memory images match
// what lasts (a file, NEW, the unit); otherwise Save / Discard / Cancel.
// Edits are made through the pages' own controls, as the user makes them.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "connect/Page_Connect.h"
#include "form/Shapes.h"
#include "global/Page_Global.h"
#include "model/UnsavedEdits.h"
#include "preset/LoopOps.h"
#include "preset/Page_Preset.h"
#include "songset/Page_SongSet.h"
#include "support/AppFixture.h"
#include "support/ComboActions.h"
#include "support/MemoryImages.h"
#include "support/ScriptedPrompts.h"
#include "switch/Page_Switch.h"

namespace {

using Answer = Prompts::SaveAnswer;

const QString kUnsaved =
    QStringLiteral("The current edit has changes that are not saved.\nDo you want to save them before closing?");

class Closing : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    connect = main->Page_Connect1();
    Show();
  }
  void Show() {
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  // Asks the window to close, as its close button does; true when it closed.
  // A closed window is shown again, so that the test can go on.
  bool Close() {
    const bool closed = main->close();
    EXPECT_EQ(closed, main->isHidden());
    if (closed) Show();
    return closed;
  }
  // Answers the question a command that replaces the images asks: Discard
  // for edits not yet saved, else OK.
  void AnswerReplace() {
    if (HasUnsavedEdits())
      prompts.saveChangesAnswers.push_back(Answer::Discard);
    else if (Module1.ChkBitData == 1)
      prompts.confirmAnswers.push_back(true);
  }
  void New() {
    AnswerReplace();
    connect->Btn_New->click();
  }
  // The questions that closing asked, apart from those of OPEN and NEW.
  QStringList ClosingQuestions() const { return prompts.saveQuestions.filter(QStringLiteral("before closing?")); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Writes `bytes` as the file `name` and opens it through OPEN.
  void OpenFile(const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    AnswerReplace();
    prompts.openAnswers.push_back(Path(name));
    connect->Btn_Open->click();
  }

 public:
  // The user's own acts on the pages, one of each kind.
  void TypePresetTitle() {
    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    QLineEdit* field = main->Page_Preset1()->TF_PresetTitle();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "Lead");
  }
  void PickPresetTempo(int row) {
    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    PickRow(main->Page_Preset1()->CB_BpmPreset(), row);
  }
  void MoveLoopUp() {
    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    Page_Preset* p = main->Page_Preset1();
    QTest::mouseClick(p->CV_Loop(0, 8), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(p->OrderButton(static_cast<int>(Loop::Edit::Up)), Qt::LeftButton);
  }
  void PutPresetIntoSongSlot() {
    main->Btn_SongSet()->click();
    Page_SongSet* p = main->Page_SongSet1();
    ClickRow(p->LB_Songlist, 4);
    ClickRow(p->LB_PresetInSong, 2);
    ClickRow(p->LB_AvPreset, 299);
    QTest::mouseDClick(p->LB_AvPreset->viewport(), Qt::LeftButton, {}, RowPoint(p->LB_AvPreset, 299));
  }
  void PickSwitchType() {
    main->Btn_Switch()->click();
    PickRow(main->Page_Switch1()->Control<QComboBox>(QStringLiteral("ComboBox1")), 2);
  }
  void PickGlobalSetting() {
    main->Btn_Global()->click();
    PickRow(Module1.SelectGlobal_CB[1], 16);
  }
  void CopySong() {
    main->Btn_Global()->click();
    PickRow(Module1.SelectCopy_CB[4], 10);   // song 11
    PickRow(Module1.SelectCopy_CB[5], 479);  // onto song 480
    prompts.confirmAnswers.push_back(true);
    main->Page_Global1()->findChild<QPushButton*>(QStringLiteral("Btn_CopySong"))->click();
  }

  static QPoint RowPoint(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
  }
  static void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(list, row));
  }

 protected:
  Page_Connect* connect = nullptr;
  ScriptedPrompts prompts;
  QTemporaryDir dir;
};

TEST_F(Closing, NothingIsAskedWhileTheImagesMatchAFileOrNew) {
  EXPECT_TRUE(Close());  // no memory image at all

  New();
  EXPECT_TRUE(Close());

  // SAVE after an edit: the file now holds the edit.
  PickGlobalSetting();
  prompts.saveAnswers.push_back(Path("saved.syx"));
  connect->Btn_Save->click();
  EXPECT_TRUE(Close());

  // OPEN of a file other than the image shown.
  PickPresetTempo(81);
  const QByteArray edited = MemoryImages::EncodedImage();
  New();
  OpenFile("edited.syx", edited);
  ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
  EXPECT_EQ(MemoryImages::EncodedImage(), edited);
  EXPECT_TRUE(Close());

  EXPECT_TRUE(ClosingQuestions().isEmpty()) << prompts.saveQuestions.join('|').toStdString();
}

TEST_F(Closing, AnEditOfEachKindIsAskedAboutAndCancelKeepsIt) {
  const struct {
    const char* what;
    std::function<void(Closing&)> edit;
  } edits[] = {
      {"preset title", [](Closing& t) { t.TypePresetTitle(); }},
      {"preset tempo", [](Closing& t) { t.PickPresetTempo(81); }},
      {"loop order", [](Closing& t) { t.MoveLoopUp(); }},
      {"song slot", [](Closing& t) { t.PutPresetIntoSongSlot(); }},
      {"switch type", [](Closing& t) { t.PickSwitchType(); }},
      {"global setting", [](Closing& t) { t.PickGlobalSetting(); }},
      {"song copy", [](Closing& t) { t.CopySong(); }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.what);
    New();
    const auto made = MemoryImages::Snapshot();
    e.edit(*this);
    const auto edited = MemoryImages::Snapshot();
    ASSERT_NE(edited, made);

    prompts.saveQuestions.clear();
    prompts.saveChangesAnswers = {Answer::Cancel};
    EXPECT_FALSE(Close());
    EXPECT_EQ(prompts.saveQuestions, QStringList{kUnsaved});
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(MemoryImages::Snapshot(), edited);
  }
}

TEST_F(Closing, DiscardClosesAndSaveWritesTheFileThenCloses) {
  New();
  TypePresetTitle();
  prompts.saveChangesAnswers = {Answer::Discard};
  EXPECT_TRUE(Close());
  EXPECT_EQ(prompts.saveQuestions.size(), 1);
  EXPECT_TRUE(prompts.fileTypes.isEmpty());  // no save dialog

  // Discard saved nothing: the edit is still unsaved.
  prompts.saveChangesAnswers = {Answer::Save};
  prompts.saveAnswers.push_back(Path("kept"));
  const QByteArray image = MemoryImages::EncodedImage();
  EXPECT_TRUE(Close());
  EXPECT_EQ(prompts.saveQuestions.size(), 2);
  QFile f(Path("kept.syx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), image);
  // The saved image is nothing to lose any more.
  EXPECT_TRUE(Close());
  EXPECT_EQ(prompts.saveQuestions.size(), 2);
}

TEST_F(Closing, ASaveThatDoesNotWriteKeepsTheWindowOpen) {
  New();
  PickSwitchType();
  const auto edited = MemoryImages::Snapshot();

  prompts.saveChangesAnswers = {Answer::Save};  // then the dialog is cancelled
  EXPECT_FALSE(Close());
  EXPECT_EQ(prompts.fileTypes, QStringList{"Syx File (*.syx)"});

  prompts.saveChangesAnswers = {Answer::Save};
  prompts.saveAnswers.push_back(Path("no/such/folder/x.syx"));
  EXPECT_FALSE(Close());
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(prompts.messages[0].startsWith("Can Not Save The File !!!"));

  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(MemoryImages::Snapshot(), edited);
  EXPECT_TRUE(HasUnsavedEdits());
}

// An OPEN that fails leaves the image shown, edits and all: they are still
// unsaved, whatever the refused file held.
TEST_F(Closing, AFailedOpenLeavesTheEditsUnsaved) {
  New();
  PickPresetTempo(81);
  const auto edited = MemoryImages::Snapshot();
  const QByteArray image = MemoryImages::EncodedImage();
  QByteArray badChecksum = image;
  badChecksum[42] = static_cast<char>(badChecksum[42] ^ 1);  // the last data byte of the first block
  const struct {
    const char* name;
    QByteArray bytes;
    const char* says;
  } files[] = {{"short.syx", image.left(image.size() - 1), "Invalid Data !!!"},
               {"checksum.syx", badChecksum, "Invalid - Checksum !!!"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    prompts.messages.clear();
    OpenFile(f.name, f.bytes);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(QLatin1String(f.says))) << prompts.messages[0].toStdString();
    EXPECT_EQ(MemoryImages::Snapshot(), edited);
    prompts.saveQuestions.clear();
    EXPECT_FALSE(Close());
    EXPECT_EQ(prompts.saveQuestions, QStringList{kUnsaved});
  }
}

TEST_F(Closing, AnEditUndoneByHandLeavesNothingToSave) {
  New();
  const int shown = main->Page_Preset1()->CB_BpmPreset()->currentIndex();
  PickPresetTempo(81);
  ASSERT_TRUE(HasUnsavedEdits());
  PickPresetTempo(shown);
  EXPECT_TRUE(Close());
  EXPECT_TRUE(prompts.saveQuestions.isEmpty());
}

// Looking is not editing: a file of arbitrary bytes opened, then every page
// shown and every list and switch clicked through, leaves nothing to save.
TEST_F(Closing, BrowsingEveryPageOfAnOpenedFileLeavesNothingToSave) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    New();
    MemoryImages::FillRandom(seed);
    OpenFile("arbitrary.syx", MemoryImages::EncodedImage());
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    const auto opened = MemoryImages::Snapshot();

    QTest::mouseClick(main->Btn_Preset(), Qt::LeftButton);
    Page_Preset* preset = main->Page_Preset1();
    for (int row : {1, 77, 639, 640, 0}) {
      ClickRow(preset->LB_PresetList(), row);
      for (int tab = 1; tab <= 4; ++tab) QTest::mouseClick(preset->Btn_Midi(tab), Qt::LeftButton);
      for (int step = 0; step < 3; ++step) QTest::mouseClick(preset->Btn_Inc(), Qt::LeftButton);
      QTest::mouseClick(preset->Btn_Dec(), Qt::LeftButton);
    }

    QTest::mouseClick(main->Btn_SongSet(), Qt::LeftButton);
    Page_SongSet* songSet = main->Page_SongSet1();
    for (int row : {3, 479, 0}) {
      ClickRow(songSet->LB_Songlist, row);
      for (int slot = 0; slot < songSet->LB_PresetInSong->count(); ++slot) ClickRow(songSet->LB_PresetInSong, slot);
    }
    for (int row : {7, 59, 0}) {
      ClickRow(songSet->LB_Setlist, row);
      for (int slot : {0, 23, 47}) ClickRow(songSet->LB_SongInSet, slot);
    }

    QTest::mouseClick(main->Btn_Switch(), Qt::LeftButton);
    Page_Switch* sw = main->Page_Switch1();
    for (int page = 0; page < 6; ++page) {
      for (int k = 1; k <= 10; ++k)
        QTest::mouseClick(sw->Control<Oval>(QStringLiteral("Sw%1").arg(k)), Qt::LeftButton);
      QTest::mouseClick(sw->Control<QPushButton>(QStringLiteral("Btn_Inc")), Qt::LeftButton);
    }
    ASSERT_EQ(Module1.SwitchPgNr, 5);

    QTest::mouseClick(main->Btn_Global(), Qt::LeftButton);
    QTest::mouseClick(main->Btn_Option(), Qt::LeftButton);

    EXPECT_EQ(MemoryImages::Snapshot(), opened);
    EXPECT_FALSE(HasUnsavedEdits());
    EXPECT_TRUE(Close());
    EXPECT_TRUE(ClosingQuestions().isEmpty());
  }
}

}  // namespace
