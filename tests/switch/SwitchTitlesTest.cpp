// Switch and page titles: how they show and how the user's edits store them.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

#include "SwitchPageFixture.h"
#include "model/Module1.h"

namespace {

class SwitchTitles : public SwitchPageFixture {
 protected:
  void SetUp() override {
    SwitchPageFixture::SetUp();
    MakeNew();
    ShowSwitchPage();
  }
  static std::string Bytes(const Byte* from, int count) { return std::string(from, from + count); }
  static std::string SwitchTitleBytes(int absolute) { return Bytes(&Module1.DataSwitch[absolute][48], 12); }
  // Types into a field as the user does: the field has the focus.
  static void Type(QLineEdit* field, const QString& keys) {
    field->setFocus();
    for (const QChar ch : keys) {
      if (ch.unicode() < 128) {
        QTest::keyClick(field, ch.toLatin1());
      } else {  // no key code: the text alone, as an input method gives it
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }
  static void Empty(QLineEdit* field) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
  }
};

TEST_F(SwitchTitles, TypingStoresEachEditRightAlignedAndChoosesTheSwitch) {
  Inc()->click();  // PAGE 2
  QTest::mouseClick(Sw(5), Qt::LeftButton);
  const auto before = Module1.DataSwitch;
  Empty(SwTitle(1));
  EXPECT_EQ(SwitchTitleBytes(10), std::string(12, ' '));
  EXPECT_EQ(BlueOval(), 1);  // the edited switch is chosen
  EXPECT_EQ(Module1.SwitchSelectedSw, 0);

  const char* stored[] = {"           A", "          AB", "         ABC"};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(SwTitle(1), static_cast<char>('A' + i));
    EXPECT_EQ(SwitchTitleBytes(10), stored[i]);
  }
  // No other byte of any record changed.
  auto after = Module1.DataSwitch;
  std::memcpy(&after[10][48], &before[10][48], 12);
  EXPECT_TRUE(after == before);
  EXPECT_EQ(SwTitle(1)->text(), "ABC");
}

TEST_F(SwitchTitles, StoredFormsOfTypedTexts) {
  const struct {
    const char* typed;  // UTF-8
    const char* bytes;
    const char* shownAgain;
  } cases[] = {
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},  // twelve: no leading blank
      {"AB ", "         AB ", "AB"},                   // a typed trailing blank is stored
      {" A B", "         A B", "A B"},
      {"Caf\xC3\xA9", "        Caf ", "Caf"},           // beyond ASCII: a blank
      {"x~y", "         x y", "x y"},                   // the tilde (126) too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Empty(SwTitle(4));
    Type(SwTitle(4), QString::fromUtf8(c.typed));
    EXPECT_EQ(SwitchTitleBytes(3), c.bytes);
    EXPECT_EQ(SwTitle(4)->text(), QString::fromUtf8(c.typed));  // the field keeps what was typed
    Inc()->click();
    Dec()->click();  // titles shown again
    EXPECT_EQ(SwTitle(4)->text(), c.shownAgain);
  }
}

TEST_F(SwitchTitles, DeletingTheLastCharacterStoresTwelveBlanks) {
  Empty(SwTitle(2));
  Type(SwTitle(2), "Q");
  QTest::keyClick(SwTitle(2), Qt::Key_Backspace);
  EXPECT_EQ(SwitchTitleBytes(1), std::string(12, ' '));
  main->DisplayFull();
  EXPECT_EQ(SwTitle(2)->text(), "");
}

TEST_F(SwitchTitles, PageTitleStoresIntoItsSlotOnly) {
  Inc()->click();
  Inc()->click();  // PAGE 3: slot bytes 32 to 47
  QTest::mouseClick(Sw(4), Qt::LeftButton);
  std::memcpy(&Module1.DataPageTitle[44], "wxyz", 4);  // not part of the title
  const auto before = Module1.DataPageTitle;
  const auto switches = Module1.DataSwitch;

  Empty(PgTitle());
  Type(PgTitle(), "Live set");
  EXPECT_EQ(Bytes(&Module1.DataPageTitle[32], 16), "    Live setwxyz");
  auto after = Module1.DataPageTitle;
  std::memcpy(&after[32], &before[32], 12);
  EXPECT_TRUE(after == before);
  EXPECT_TRUE(Module1.DataSwitch == switches);
  EXPECT_EQ(BlueOval(), 4);  // no switch chosen by the page title
  EXPECT_EQ(Module1.SwitchSelectedSw, 3);
}

TEST_F(SwitchTitles, StoredBytesOutsideThePrintableRangeShowAsBlanks) {
  const Byte raw[12] = {0, 'A', 127, 'B', 31, 126, 'C', ' ', 0, 0, 127, 126};
  std::memcpy(&Module1.DataSwitch[0][48], raw, 12);
  const Byte left[12] = {'P', 'g', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::memcpy(&Module1.DataPageTitle[0], left, 12);
  const auto switches = Module1.DataSwitch;
  const auto titles = Module1.DataPageTitle;
  main->DisplayFull();
  EXPECT_EQ(SwTitle(1)->text(), "A B  C");
  EXPECT_EQ(PgTitle()->text(), "Pg");
  EXPECT_TRUE(Module1.DataSwitch == switches);  // showing rewrites nothing
  EXPECT_TRUE(Module1.DataPageTitle == titles);
}

// Keys that change no text store nothing: a title that a file delivered
// left-aligned or with unprintable codes stays as it came.
TEST_F(SwitchTitles, KeysThatChangeNoTextStoreNothing) {
  const Byte raw[12] = {'A', 'B', 1, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 127};
  std::memcpy(&Module1.DataSwitch[6][48], raw, 12);
  std::memcpy(&Module1.DataPageTitle[0], raw, 12);
  const auto switches = Module1.DataSwitch;
  const auto titles = Module1.DataPageTitle;
  main->DisplayFull();
  for (QLineEdit* field : {SwTitle(7), PgTitle()}) {
    field->setFocus();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Shift})
      QTest::keyClick(field, key);
  }
  QTest::keyClick(SwTitle(7), Qt::Key_Tab);
  EXPECT_TRUE(Module1.DataSwitch == switches);
  EXPECT_TRUE(Module1.DataPageTitle == titles);
}

TEST_F(SwitchTitles, PasteCutAndUndoStoreTheirText) {
  QGuiApplication::clipboard()->setText("Lead");
  Empty(SwTitle(9));
  QTest::keyClick(SwTitle(9), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(SwitchTitleBytes(8), "        Lead");
  EXPECT_EQ(BlueOval(), 9);

  SwTitle(9)->setSelection(0, 2);
  QTest::keyClick(SwTitle(9), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(SwitchTitleBytes(8), "          ad");

  QTest::keyClick(SwTitle(9), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SwitchTitleBytes(8), "        Lead");
}

}  // namespace
